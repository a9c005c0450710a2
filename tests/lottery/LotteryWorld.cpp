/*
 * Runs the lottery module against a recording request sink and plays the server's part in bytes.
 * The constructor starts the world, fixes the clock and hooks up the recorders before a test
 * begins; the destructor unhooks them while the fixture's members still exist. A test lets the
 * module send a request, builds an answer with infoReply or drawReply, and hands it to reply,
 * which delivers it through the sink. takeRequests reads the same sink through a cursor, so
 * reading requests does not stop them from being answered later.
 */
#include "LotteryWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "CoreUI/UIBoard.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "support/BoardSteps.h"
#include "support/FeatureWorld.h"
#include "support/Hex.h"
#include "support/ScriptedReplies.h"
#include "TestPaths.h"

USING_NS_CC;

namespace {
const int kChestKey = 21006;
}  // namespace

LotteryWorld::LotteryWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, kOwnId);
    Singleton<Clock>::instance()->adjustServerTime(kNow);
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    setOwnAttribute(RoleKey::kKingId, 1);
    lottery()->startRun();
    lottery()->m_luckDrawEvents.addNotifyInterface(&m_events);
    // Startup may log lines of its own; clearing them leaves a test that searches the log with
    // only what it caused.
    m_harness.captureLog().clear();
}

LotteryWorld::~LotteryWorld()
{
    closeAll();
    // peekInstance may give null, in which case there is nothing to unhook. Otherwise m_events, a
    // member of this fixture, has to leave the listener list before it is destroyed.
    if (LuckDrawManager* pLottery = Singleton<LuckDrawManager>::peekInstance()) {
        pLottery->m_luckDrawEvents.removeNotifyInterface(&m_events);
        pLottery->stopRun();
    }
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
}

LuckDrawManager* LotteryWorld::lottery()
{
    return Singleton<LuckDrawManager>::instance();
}

std::vector<unsigned char> LotteryWorld::infoReply(int nCode, const std::vector<ModuleRow>& modules)
{
    // The order of the writes is the wire format. A module {1, {{0, 1, 3, 0}}} becomes a presence
    // byte, id 1 and count 1, then a presence byte, free count 0, group 1, type 3, a 64-bit time 0
    // and a closing 0. The byte put in front at the end is 1 here and 2 in drawReply, the same as
    // the method each one answers.
    testsupport::ReplyBody body;
    body.int8(1).int32(0).int32(nCode).count(modules.size());
    for (const ModuleRow& module : modules) {
        body.int8(1).int32(module.nModuleId).count(module.states.size());
        for (const StateRow& state : module.states)
            body.int8(1).int32(state.nFreeCount).int32(state.nGroup).int32(state.nTypeId).int64(state.llFreeTime).int32(0);
    }
    testsupport::Bytes message = body.bytes();
    message.insert(message.begin(), 1);
    return message;
}

std::vector<unsigned char> LotteryWorld::drawReply(int nCode, int nFreeCount, long long llFreeTime, int nLastValue,
                                                   const std::vector<RewardRow>& rewards)
{
    // The wire order differs from the parameter order: the rewards follow the free count, and the
    // code comes after the free time. Owned flag and source go out as single bytes, so they must
    // fit a signed char. No field names the drawn type.
    testsupport::ReplyBody body;
    body.int8(1).int32(nFreeCount).count(rewards.size());
    for (const RewardRow& reward : rewards)
        body.int8(1)
            .int8(static_cast<signed char>(reward.nOwned))
            .int32(reward.nCount)
            .int32(reward.nRowId)
            .int8(static_cast<signed char>(reward.nSource));
    body.int32(0).int64(llFreeTime).int32(nCode).int32(nLastValue);
    testsupport::Bytes message = body.bytes();
    message.insert(message.begin(), 2);
    return message;
}

std::vector<ModuleRow> LotteryWorld::sampleModules()
{
    // Free times are in milliseconds while kNow is in seconds, hence the factor: one hour ahead is
    // (1772409600 + 3600) * 1000 = 1772413200000.
    const long long llLater = (kNow + 3600) * 1000;
    return {{1, {{1, 1, 1, 0}, {0, 1, 3, 0}, {0, 1, 2, 0}}},
            {2, {{0, 2, 4, llLater}, {0, 2, 5, 0}, {0, 2, 6, 0}}},
            {3, {{0, 201, 7, llLater}, {0, 201, 8, 0}, {0, 201, 9, 0}, {0, 201, 10, 0}}}};
}

void LotteryWorld::storeInfo(const std::vector<ModuleRow>& modules)
{
    // This request stores the answer without telling the listeners, so m_events stays empty. The
    // closing takeRequests drops the request itself, and a test then sees only its own.
    lottery()->reqGetLotteryInfo();
    reply(26, 1, infoReply(0, modules));
    takeRequests();
}

void LotteryWorld::reply(int nModule, int nMethod, const std::vector<unsigned char>& message)
{
    const std::vector<testsupport::RecordedRequest>& requests = m_sink.requests();
    // Walks from the newest request to the oldest. The test comes before the decrement, so index 0
    // is still visited and an empty list ends at once despite the unsigned type. Requests already
    // answered are not skipped; to answer an older one, a test calls deliverReply with its index.
    for (std::size_t i = requests.size(); i-- > 0;) {
        if (requests[i].module != nModule || requests[i].method != nMethod) continue;
        m_sink.deliverReply(i, message);
        return;
    }
    ADD_FAILURE() << "no request " << nModule << "." << nMethod << " to answer";
}

std::vector<std::string> LotteryWorld::takeRequests()
{
    std::vector<std::string> sent;
    const std::vector<testsupport::RecordedRequest>& requests = m_sink.requests();
    // m_nSeen stays where the last call stopped, so each request is returned once. A draw of type
    // 1 reads "26.2 01"; a request without a body reads just "26.1".
    for (; m_nSeen < requests.size(); ++m_nSeen) {
        const testsupport::RecordedRequest& request = requests[m_nSeen];
        const std::string strBody = testsupport::toHex(request.body());
        sent.push_back(std::to_string(request.module) + "." + std::to_string(request.method) +
                       (strBody.empty() ? "" : " " + strBody));
    }
    return sent;
}

void LotteryWorld::ownKeys(int nCount)
{
    ItemMo* pKeys = ItemMo::create(kChestKey);
    // A failed ASSERT leaves only this function, and the calling test goes on without keys.
    ASSERT_NE(pKeys, nullptr);
    pKeys->setId(9001);
    pKeys->setCount(nCount);
    Singleton<BackpackManager>::instance()->getPackage(0)->addGoods(pKeys);
}

void LotteryWorld::push(UIBoard* pBoard)
{
    ASSERT_TRUE(testsupport::pushBoardAndWait(m_harness, pBoard));
}

void LotteryWorld::closeAll()
{
    testsupport::closeShownBoards(m_harness);
}

bool LotteryWorld::tap(CCNode* pWidget)
{
    // False means only that the widget was null; a tap that nothing reacts to still returns true.
    if (!pWidget) return false;
    const CCSize size = pWidget->getContentSize();
    const CCPoint world = pWidget->convertToWorldSpace(ccp(size.width / 2, size.height / 2));
    m_touches.tap(world);
    m_harness.step(2);
    return true;
}
