/*
 * Keeps the gold-monster module's account state and tells the screens when an evil monster comes
 * or goes. A notice stores the end time and starts a one-second tick; the helper forwards the tick
 * to updateLeftTime(), which stops it once the server clock reaches the end. Interaction replies
 * pass straight to the listeners. The account's data sits in one struct so that stopRun() can drop
 * it whole, while the seat table stays.
 */
#include "GameModule/GameGoldMonster/GoldMstManager.h"

#include <cstdlib>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "cocos2d.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/TableNames.h"
#include "GameModule/GameGoldMonster/GoldMstEventSkins.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/RecordLookup.h"

USING_NS_CC;

namespace {
namespace GAME_UNITY_ID {
const float kTickSeconds = 1.0f;
}  // namespace GAME_UNITY_ID

CCScheduler* scheduler()
{
    return CCDirector::sharedDirector()->getScheduler();
}
}  // namespace

GoldMstManager::GoldMstManager() : m_pHelper(new GoldMstMgrHelper(this)), m_pLoadTask(new TaskGoldMstLoad())
{
}

GoldMstManager::~GoldMstManager()
{
    // Called apart from stopRun(), which returns early when the module is not running. The helper
    // holds a plain pointer to this manager, so the tick must end before the manager goes.
    stopTick();
    stopRun();
    m_pHelper->release();
    m_pLoadTask->release();
}

CCTask* GoldMstManager::getLoadTasks()
{
    return m_pLoadTask;
}

void GoldMstManager::startRun()
{
    m_bRunning = true;
    buildSeatTable();
}

void GoldMstManager::stopRun()
{
    if (!m_bRunning) return;
    forgetAccount();
    m_bRunning = false;
}

void GoldMstManager::forgetAccount()
{
    // The raiding monster the home screen marks and counts down to, the one fought last, the tower's
    // handbook and its choices were the account's.
    stopTick();
    // A fresh struct restores the defaults, among them 1 for nDrawLeftTimes. The seats lie outside
    // it and stay.
    m_account = AccountState();
}

void GoldMstManager::buildSeatTable()
{
    CCDictionary* pSeats = gameTableRecords(MstSitConfig);
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pSeats, pElement)
    {
        MstSitVo* pSeat = dynamic_cast<MstSitVo*>(pElement->getObject());
        if (!pSeat) continue;
        const char* pszKey = pElement->getStrKey();
        // Rows may have text or integer keys: the text key "12" gives seat 12, and an empty text
        // key falls back on the integer one.
        const int nSitId = pszKey && *pszKey ? std::atoi(pszKey) : static_cast<int>(pElement->getIntKey());
        pSeat->m_nSitId = nSitId;
        // The first row of a seat id keeps it.
        m_seats.emplace(nSitId, pSeat);
    }
}

MstSitVo* GoldMstManager::getMstSitVo(int nSitId) const
{
    auto found = m_seats.find(nSitId);
    return found == m_seats.end() ? nullptr : found->second;
}

void GoldMstManager::reqGetMstInteractInfo()
{
    GoldMstProtocol::SendGetMstInteractInfo().send(protocol::replyTo(&GoldMstManager::backMstInteractInfo));
}

void GoldMstManager::backMstInteractInfo(const GoldMstProtocol::MstInteractInfoVO& info)
{
    m_goldMstEvents.notifyInterface([&info](IUpdateGoldMstData* pListener) { pListener->backMstInteractInfo(info); });
}

bool GoldMstManager::getMstStoresByRace(int nRace, std::vector<MstStoreVo>& out)
{
    m_account.nCollectCount = static_cast<int>(m_account.storedMonsters.size());
    m_account.nTotalCount = 0;
    bool bAppended = false;
    forEachGameRecord<MonsterVo>(MonsterConfig, [&](MonsterVo* pMonster) {
        if (!pMonster->getBook()) return;
        // Counted before the race filter, so the total covers every race while out receives only
        // the one asked for.
        ++m_account.nTotalCount;
        if (pMonster->getRace() != nRace) return;
        MstStoreVo entry;
        entry.m_nMonsterId = pMonster->getId();
        entry.m_nHide = pMonster->getHide() ? 1 : 0;
        entry.m_nRace = pMonster->getRace();
        auto stored = m_account.storedMonsters.find(entry.m_nMonsterId);
        if (stored != m_account.storedMonsters.end()) {
            entry.m_bStoredA = stored->second.m_bStoredA;
            entry.m_nStoredValue = stored->second.m_nStoredValue;
            entry.m_bStoredB = stored->second.m_bStoredB;
            entry.m_bCollected = true;
        }
        out.push_back(entry);
        bAppended = true;
    });
    return !bAppended;
}

void GoldMstManager::resetFightFightEvilVo()
{
    GoldMstProtocol::EvilMstVO& monster = m_account.fightMst.evilMst;
    monster.monsterId = 0;
    monster.hp = 0;
    monster.maxHp = 0;
    monster.evilMstId = 0;
}

void GoldMstManager::repsSendGetLatestEndMst(const GoldMstProtocol::EvilMstDesktopNoticeVO& notice)
{
    // Stopped first, so a notice that arrives while a tick runs starts from an unscheduled
    // selector.
    stopTick();
    if (notice.evilMstId <= 0) {
        m_account.bHasEvilMonster = false;
        tellShowGoldMst(false);
        return;
    }
    // The monster leaving last is the one the tick waits for.
    if (m_account.endTimes.empty() || m_account.endTimes.begin()->second < notice.endTime) {
        // The map holds at most one entry. With 5000 held, a notice of 8000 replaces it and one of
        // 3000 leaves it.
        m_account.endTimes.clear();
        m_account.endTimes.emplace(notice.evilMstId, notice.endTime);
    }
    scheduler()->scheduleSelector(schedule_selector(GoldMstMgrHelper::updateTime), m_pHelper, GAME_UNITY_ID::kTickSeconds, false);
    m_bTicking = true;
    m_account.bHasEvilMonster = true;
    tellShowGoldMst(true);
}

void GoldMstManager::updateLeftTime(float)
{
    if (m_account.endTimes.empty()) return;
    // End times are in milliseconds and compared in seconds. The division drops the remainder, so
    // 90500 becomes 90 and the monster goes at the first tick that finds the clock at 90 or more.
    const long long llEndSeconds = m_account.endTimes.begin()->second / 1000;
    if (Singleton<Clock>::instance()->getServerUtcTimeNow() < llEndSeconds) return;
    // The state is settled before the listeners are told, so one that asks getHasEvilMonster() or
    // isTicking() already gets false.
    stopTick();
    m_account.endTimes.clear();
    m_account.bHasEvilMonster = false;
    tellShowGoldMst(false);
}

void GoldMstManager::stopTick()
{
    if (!m_bTicking) return;
    m_bTicking = false;
    if (CCDirector* pDirector = CCDirector::sharedDirector())
        pDirector->getScheduler()->unscheduleSelector(schedule_selector(GoldMstMgrHelper::updateTime), m_pHelper);
}

void GoldMstManager::tellShowGoldMst(bool bShow)
{
    m_goldMstEvents.notifyInterface([bShow](IUpdateGoldMstData* pListener) { pListener->showGoldMst(bShow); });
}
