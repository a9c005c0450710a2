// Applying attributes records to the role record, the values derived from them, and regeneration.

#include <algorithm>
#include "CCLogDetail.h"

#include "CCConsole.h"
#include "Common/Units/Time.h"
#include "CoreData/KeyValue.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameLuaExport/FormulaModel.h"
#include "SharedModule/FormulaNumber.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/RecordLookup.h"

namespace {

// A record with fewer values during the first login is a push that came before the full reply.
const std::size_t kFullRecordValues = 11;
// The story task asked for at the end of a first login.
const int kLastTaskType = 4;

const int kCapFormula2017 = 1047;
const int kCapFormula1806 = 1050;
// Formulas the first login needs besides the two caps.
const int kFirstLoginFormula = 1017;

}  // namespace

// Asks the server for the given attribute keys of a player. afterReply runs once the values are
// stored and gets the owner's id; onFailure, when given, replaces the network's own failure
// handling for an unreadable reply.
void LoginManager::reqSendAttributes(long long llPlayerId, const std::vector<int>& vecKeys,
                                     const std::function<void(long long)>& afterReply,
                                     const std::function<void()>& onFailure)
{
    UserProtocol::SendAttributes request;
    request.playerId = llPlayerId;
    request.keys = vecKeys;
    // Sent at the first login, the reply is what the login waits for: one that does not complete it
    // (absent, cut short, of another role) is the network's failure, never a login that stays up.
    const bool bFirstLogin = m_bFirstLogin;
    request.send(protocol::replyTo(&LoginManager::respAttributesOfRequest, bFirstLogin, afterReply),
                 protocol::replyTo(&LoginManager::respAttributesUnreadable, onFailure));
}

void LoginManager::respAttributesOfRequest(bool bFirstLogin, const std::function<void(long long)>& afterReply,
                                           const UserProtocol::AttributesVO& attributes)
{
    respSendAttributes(attributes);
    // Both flags are needed: the first says that the request was sent during a first login, the
    // second that respSendAttributes has not ended it. finishFirstLogin clears m_bFirstLogin, so a
    // complete reply passes by here.
    if (bFirstLogin && m_bFirstLogin) {
        cocos2d::CCLog("LoginManager: the attributes reply does not complete the first login");
        UserProtocol::SendAttributes::fail();
    }
    if (afterReply) afterReply(attributes.target.targetId);
}

void LoginManager::respAttributesUnreadable(const std::function<void()>& onFailure)
{
    if (onFailure)
        onFailure();
    else
        UserProtocol::SendAttributes::fail();
}

// Picks the record a reply is written to. The own role takes records of target type 0: any owner
// during the first login, since the reply itself then supplies the id, and later only its own id.
// A viewed player with the same id and a loaded hero takes precedence. Null means that the reply
// concerns neither and is dropped.
RoleDataEntry* LoginManager::chooseAttributesTarget(const UserProtocol::AttributesVO& attributes) const
{
    const long long llOwner = attributes.target.targetId;
    RoleDataEntry* pTarget = nullptr;
    RoleDataEntry* pOwn = ownRole();
    if (attributes.target.targetType == 0 && (m_bFirstLogin || llOwner == pOwn->getOwnerId())) pTarget = pOwn;
    ViewOtherPlayerManager* pViewer = Singleton<ViewOtherPlayerManager>::instance();
    if (pViewer->getPlayerIdViewing() == llOwner && pViewer->getOtherPlayerHero())
        pTarget = pViewer->getOtherPlayerHero();
    return pTarget;
}

// Stores a reply or a server push, then reacts to it. The values go in first because the
// listeners, finishFirstLogin and handlerLevelUpdate all read them back from the role record, not
// from the message.
void LoginManager::respSendAttributes(const UserProtocol::AttributesVO& attributes)
{
    if (attributes.present == 0) {
        cocos2d::CCLog("LoginManager: the attributes reply holds no record; nothing changes");
        return;
    }
    RoleDataEntry* pTarget = chooseAttributesTarget(attributes);
    if (!pTarget) return;

    const long long llOwner = attributes.target.targetId;
    // On a first login this gives the own role its id, which the own-role test further down relies
    // on.
    pTarget->setOwnerId(llOwner);
    pTarget->setOwnerValue(attributes.target.targetType);
    for (const UserProtocol::IkIvVO& cell : attributes.intAttributes) {
        // The value is stored before setRoleJob runs, because that method reads the king id back
        // from the role record.
        pTarget->addKeyValue(KeyValue(KeyValue::IntKey(cell.key), cell.value));
        setRoleJob(cell.key);
    }
    for (const UserProtocol::IkLvVO& cell : attributes.longAttributes) {
        pTarget->addKeyValue(KeyValue(KeyValue::IntKey(cell.key), cell.value));
        setRoleJob(cell.key);
    }
    for (const UserProtocol::IkSvVO& cell : attributes.stringAttributes)
        pTarget->addKeyValue(KeyValue(KeyValue::IntKey(cell.key), cell.value));

    DataAnalysisManager* pAnalysis = Singleton<DataAnalysisManager>::instance();
    if (m_bFirstLogin) {
        const std::size_t nValues = attributes.intAttributes.size() + attributes.longAttributes.size() +
                                    attributes.stringAttributes.size();
        // Three int, two long and one string value make 6, below 11: they stay stored, but the
        // login remains open and no listener is told. After a push that is all; after the login's
        // own request, respAttributesOfRequest then reports the failure.
        if (nValues < kFullRecordValues) return;
        cocos2d::CCLogDetail("LoginManager: player info for analytics");
        pAnalysis->trackPlayerInfo();
        // Clearing the flag keeps the role selection from being tracked again by a later login.
        if (m_bNeedCreate) {
            pAnalysis->trackSelectRole(m_strRoleName);
            m_bNeedCreate = false;
        }
    }

    RoleDataEntry* pOwn = ownRole();
    if (attributes.target.targetType == 0 && llOwner == pOwn->getOwnerId()) {
        if (m_nFirstLoginLevel < pOwn->getIntAttribute(RoleKey::kLevel)) pAnalysis->trackUpdatePlayerInfo();
        Singleton<RoleManager>::instance()->m_attributeEvents.notifyInterface(
            [](IUpdateAttribute* pListener) { pListener->updateAttribuite(); });
    }
    ViewOtherPlayerManager* pViewer = Singleton<ViewOtherPlayerManager>::instance();
    if (pViewer->getPlayerIdViewing() == llOwner) pViewer->respAttributesFromOther(true);

    if (m_bFirstLogin) finishFirstLogin();
    handlerLevelUpdate();
}

// Ends the first login once a full record is stored. The reply to the task request sent here,
// respSendGetLastTaskUnitVO, settles the tutorial and chooses between the opening battle and the
// main scene.
void LoginManager::finishFirstLogin()
{
    m_bFirstLogin = false;
    // Logged by the registry when missing; the login goes on without them.
    FormulaTable* pFormulas = FormulaTable::sharedTable();
    for (int nFormulaId : {kCapFormula1806, kCapFormula2017, kFirstLoginFormula}) pFormulas->indexFormulaVoByBaseId(nFormulaId);
    RoleDataEntry* pOwn = ownRole();
    // Must be set before the request goes out: its reply handler compares this level with the
    // limits of the guide and the opening battle.
    m_nFirstLoginLevel = pOwn->getIntAttribute(RoleKey::kLevel);
    m_nLoginVIPLevel = pOwn->getIntAttribute(RoleKey::kVipLevel);
    TaskProtocol::SendGetLastTaskUnitVO request;
    request.taskType = kLastTaskType;
    request.send(protocol::replyTo(&LoginManager::respSendGetLastTaskUnitVO));
}

// Keeps the role's job in step with its king id. Other keys are ignored, and a king without a
// record leaves the former job in place.
void LoginManager::setRoleJob(int nKey)
{
    if (nKey != RoleKey::kKingId) return;
    RoleDataEntry* pOwn = ownRole();
    const int nKingId = pOwn->getIntAttribute(RoleKey::kKingId);
    MstKingVo* pKing = MstKingLookup::getMstKingVoByKingId(nKingId);
    if (!pKing) return;
    pOwn->addKeyValue(KeyValue(KeyValue::IntKey(RoleKey::kJob), pKing->getJob()));
}

// Reacts to a rise of the level. m_nMyLevelLastUpdate holds the last level handled, so the many
// records that leave the level alone cost nothing, and a jump from 10 to 12 in one record sends a
// single round of requests.
void LoginManager::handlerLevelUpdate()
{
    const int nLevel = ownRole()->getIntAttribute(RoleKey::kLevel);
    if (nLevel <= m_nMyLevelLastUpdate) return;
    Singleton<PetEnlistManager>::instance()->reqUpgradeAllPetRecruited();
    // A remembered level below 1 means that no level has been handled yet; the loop tasks are then
    // not requested here.
    if (checkSystemOpenById(SystemId::kLoopTask) && m_nMyLevelLastUpdate >= 1) {
        TaskManager* pTask = Singleton<TaskManager>::instance();
        pTask->reqLoopTaskClient();
        pTask->reqSendGetLoopTaskInfo();
    }
    m_nMyLevelLastUpdate = nLevel;
}

// Finds the cap up to which a value regenerates. False means that the cap cannot be read. A key
// without a rule gives true and a cap of 0, so the caller adds nothing to a value of 0 or more but
// still moves its time on.
bool LoginManager::getRecoverCap(int nValueKey, int& nCap) const
{
    nCap = 0;
    if (nValueKey == RoleKey::kStamina) {
        const int nLevel = ownRole()->getIntAttribute(RoleKey::kLevel);
        UpgradeConfigVo* pLevel = findGameRecord<UpgradeConfigVo>(UpgradeConfig, nLevel);
        if (!pLevel) return false;
        nCap = pLevel->getConsValueUpperLimit();
        return true;
    }
    if (nValueKey == RoleKey::kVigour) return FormulaNumber::readInt(kCapFormula2017, nCap);
    if (nValueKey == RoleKey::kInteractPoints) return FormulaNumber::readInt(kCapFormula1806, nCap);
    return true;
}

// Credits one point for each whole period since the stored time. With a period of 300 s, a stored
// time of 1000000 ms and now at 1950 s, 950 / 300 gives 3 periods: a value of 8 with a cap of 10
// becomes 10, and the time becomes 1900000 ms.
void LoginManager::updateCountDownCallback(int nValueKey, int nTimeKey, int nPeriod)
{
    // A period of 0 would divide by zero below. The listeners are still told at the end.
    if (nPeriod < 1) {
        cocos2d::CCLog("LoginManager: regeneration of %d with a period of %d s is skipped", nValueKey, nPeriod);
    } else {
        RoleDataEntry* pOwn = ownRole();
        const long long llNow = Singleton<Clock>::instance()->getServerUtcTimeNow();
        const long long llStored = pOwn->getLongAttribute(nTimeKey);
        const int nValue = pOwn->getIntAttribute(nValueKey);
        // 64-bit throughout: an absent time (0) puts billions of seconds between the two.
        const long long llPeriods = (llNow - llStored / 1000) / nPeriod;
        int nCap = 0;
        // When the cap cannot be read, neither value nor time changes, so the elapsed periods can
        // still be credited by a later call.
        if (llPeriods > 0 && getRecoverCap(nValueKey, nCap)) {
            // A value already at or above its cap stays where it is.
            if (nValue < nCap) {
                const long long llGrown = std::min<long long>(static_cast<long long>(nValue) + llPeriods, nCap);
                pOwn->addKeyValue(KeyValue(KeyValue::IntKey(nValueKey), static_cast<int>(llGrown)));
            }
            // The time moves by whole periods, not to the present, so the started one (50 s in the
            // example) counts towards the next point. It also moves while the value is full;
            // otherwise the time spent at the cap would be paid out at once after the value drops.
            pOwn->addKeyValue(
                KeyValue(KeyValue::IntKey(nTimeKey), llStored + static_cast<long long>(nPeriod) * llPeriods * 1000));
        }
    }
    Singleton<RoleManager>::instance()->m_attributeEvents.notifyInterface(
        [](IUpdateAttribute* pListener) { pListener->updateAutoRecoverAttrs(); });
}
