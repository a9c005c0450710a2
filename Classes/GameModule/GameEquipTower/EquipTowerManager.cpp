/*
 * Runs the tower's exchange with the server and owns the state that the replies fill. Each request
 * names its reply handler; a handler rejects failed replies first, then stores the data and only
 * then notifies the listeners or opens the board, so screens read finished state. startRun has to
 * come before the floors can be looked up, and stopRun drops what belongs to the account.
 * Formations, hit point records and friends are owned here and freed when replaced, while the
 * floor records are only borrowed from the game tables.
 */
#include "GameModule/GameEquipTower/EquipTowerManager.h"

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/TableNames.h"
#include "GameModule/GameEquipTower/EquipTowerHpClass.h"
#include "GameModule/GameEquipTower/EquipTowerMgrEventSkin.h"
#include "GameModule/GameEquipTower/EquipTowerModel.h"
#include "GameModule/GameEquipTower/FriendTowerData.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameShop/VipModel.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"

using namespace EquipTowerProtocol;

namespace {
const int kDeadInFormationCode = 102;
const int kNoRewardsTodayCode = 104;
const int kNoResetLeftCode = -10002;

void showTowerTip(int nCode)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_EquipTower, nCode, -1);
}
}  // namespace

// Establishes the rule the rest relies on: both formation pointers are set from here on, so they
// are used without null checks.
EquipTowerManager::EquipTowerManager()
    : m_pMyFormation(new FormatElementVoForEquipTower()), m_pEnemyFormation(new FormatElementVoForEquipTower())
{
}

EquipTowerManager::~EquipTowerManager()
{
    // Must precede the deletes, because stopRun puts new empty formations in place of the old ones
    // and these still have to be freed.
    stopRun();
    delete m_pMyFormation;
    delete m_pEnemyFormation;
    releaseFriends();
}

void EquipTowerManager::startRun()
{
    // Guards against a second start without a stop, which would register the listener twice. The
    // data below is rebuilt on every start.
    if (!m_bRunning) msgContainer().addNotifyInterface(&EquipTowerMgrEventSkin::shared(), false);
    m_bRunning = true;
    initExchangeShopMap();
    m_positions.clear();
    // The map borrows the table's records and never releases them; clearing it drops only the
    // pointers. Of two floors with the same id the first is kept.
    forEachGameRecord<EquipTowerPositionBaseVo>(EquipTowerPositionConfig, [this](EquipTowerPositionBaseVo* pFloor) {
        m_positions.emplace(pFloor->getId(), pFloor);
    });
    setMyFormatElementTower(nullptr);
    setEnemyFormatTower(nullptr);
    // Only these two account values are reset; the floor and the used resets are set by the enter
    // reply.
    m_account.bReset = false;
    m_account.nJadeLastCostCount = 0;
}

void EquipTowerManager::stopRun()
{
    clearExchangeShopData();
    m_positions.clear();
    // The screens and the formation code read the formations at any time: empty ones stay behind.
    setMyFormatElementTower(nullptr);
    releaseRecords(m_myHps);
    setEnemyFormatTower(nullptr);
    releaseRecords(m_enemyHps);
    // The climb and the friends' records are the account's.
    releaseFriends();
    // Replaces the whole account state, the jade name included. The chosen exchange tab and shop
    // type lie outside it and keep their values.
    m_account = AccountState();
    // Pairs with the guard in startRun, so a stop without a start, as in the destructor of a
    // manager that never ran, removes nothing.
    if (m_bRunning) msgContainer().removeNotifyInterface(&EquipTowerMgrEventSkin::shared());
    m_bRunning = false;
}

void EquipTowerManager::setMyFormatElementTower(FormatElementVoForEquipTower* pFormation)
{
    // Handing in the formation already held must change nothing; without this test it would be
    // deleted and then stored again as a dangling pointer.
    if (pFormation && pFormation == m_pMyFormation) return;
    // Pointers obtained earlier from getMyFormatElementTower end here, so callers should fetch the
    // formation anew instead of keeping it.
    delete m_pMyFormation;
    m_pMyFormation = pFormation ? pFormation : new FormatElementVoForEquipTower();
}

void EquipTowerManager::setEnemyFormatTower(FormatElementVoForEquipTower* pFormation)
{
    if (pFormation && pFormation == m_pEnemyFormation) return;
    delete m_pEnemyFormation;
    m_pEnemyFormation = pFormation ? pFormation : new FormatElementVoForEquipTower();
}

void EquipTowerManager::reqEquipTowerEnter()
{
    SendEnter().send(protocol::replyTo(&EquipTowerManager::respEquipTowerEnter));
}

void EquipTowerManager::reqEquipTowerPositionInfo(int nFloorId)
{
    SendGetPositionInfo request;
    request.layer = nFloorId;
    request.send(protocol::replyTo(&EquipTowerManager::respEquipTowerPositionInfo));
}

void EquipTowerManager::reqEquipTowerChallenge(int nFloorId, const std::string& strFormationState)
{
    // The check looks at the formation held here, while the text sent comes from the caller. Both
    // have to describe the same placement for the refusal to mean anything.
    if (checkTowerFormatPetDead()) {
        Singleton<TipsManager>::instance()->showTipsByModuleAndResultCode(Module_EquipTower, kDeadInFormationCode, -1);
        return;
    }
    SendChallenge request;
    request.layer = nFloorId;
    request.formation = strFormationState;
    request.send(protocol::replyTo(&EquipTowerManager::respEquipTowerChallenge));
}

void EquipTowerManager::reqEquipTowerReset()
{
    SendReset().send(protocol::replyTo(&EquipTowerManager::respEquipTowerReset));
}

void EquipTowerManager::reqFriendsRecords()
{
    SendGetFriendsInfo().send(protocol::replyTo(&EquipTowerManager::respFriendRecords));
}

void EquipTowerManager::reqGetTotalRewards()
{
    SendGetTotalRewards().send(protocol::replyTo(&EquipTowerManager::respGetTotalRewards));
}

void EquipTowerManager::respEquipTowerEnter(const EquipTowerVO& reply)
{
    // Tested before the result code, since a reply without a record has no code worth showing.
    if (!reply.present) {
        cocos2d::CCLog("EquipTowerManager: the tower's enter reply holds no record; the tower stays closed");
        return;
    }
    showTowerTip(reply.result);
    if (reply.result != 0) return;
    m_account.nResetCount = reply.resetCount;
    m_account.nMyLayer = reply.layer;
    // Friends and account values are stored before the board opens, so it finds them on its first
    // read.
    parseFriendTowerDataList(reply.friends);
    BoardRoutes::open(routes::EquipTower{});
}

// A failed reply returns before any parsing, so the previous floor's formations and hit points
// stay as they were.
void EquipTowerManager::respEquipTowerPositionInfo(const EquipTowerLayerInfoVO& info)
{
    if (!info.present) {
        cocos2d::CCLog("EquipTowerManager: a floor reply holds no record; the floor is not shown");
        return;
    }
    showTowerTip(info.result);
    if (info.result != 0) return;
    parseMyFormation(info);
    parseEnemyFormation(info);
    keepMyHpRecords(info);
    // Comes last because the listeners may read both formations together with the hit points of
    // both sides.
    notify([](IGameEquipTowerEvent* pListener) { pListener->onViewEquipTowerCurLayer(); });
}

void EquipTowerManager::parseMyFormation(const EquipTowerLayerInfoVO& info)
{
    m_pMyFormation->setId(info.formationId);
    m_pMyFormation->setLevel(info.formationLevel);
    // ":state" has no combinations; a text without ':' is a state alone.
    const std::string& strText = info.formation;
    // Only the first colon separates: "a:b:c" gives combinations "a" and state "b:c", ":b" gives
    // no combinations and state "b", and "b" alone is a state.
    const std::size_t nColon = strText.find(':');
    const std::string strCombinations = nColon == std::string::npos ? "" : strText.substr(0, nColon);
    const std::string strState = nColon == std::string::npos ? strText : strText.substr(nColon + 1);
    // Has to come before the new state is parsed, as it reads the units that are about to be
    // replaced.
    unloadFormatPetList();
    m_pMyFormation->parseFormationStateStr(strState);
    m_pMyFormation->parseFormatCombinationIdList(strCombinations);
    m_pMyFormation->makeupFormatPetData();
    m_pMyFormation->updateTargetsIsList();
    Singleton<FormationManager>::instance()->refreshTowerSelfSpeedHelper();
}

void EquipTowerManager::parseEnemyFormation(const EquipTowerLayerInfoVO& info)
{
    // Enemy units are added one at a time, so a new empty formation is needed to keep those of the
    // previous floor out. The player's formation is parsed into the existing object instead.
    setEnemyFormatTower(nullptr);
    for (const FormationUnitWithHpVO& unit : info.enemyUnits) m_pEnemyFormation->addFormatUnitVoFromTower(unit.unit);
    keepEnemyHpRecords(info.enemyUnits);
    m_pEnemyFormation->updateTargetsIsList();
    m_pEnemyFormation->setCombinationIdList(info.enemyCombinationIds);
    Singleton<FormationManager>::instance()->refreshTowerEnemySpeedHelper();
}

void EquipTowerManager::respEquipTowerChallenge(int nCode)
{
    showTowerTip(nCode);
    if (nCode != 0) return;
    // Reports only that the challenge was accepted; the floor changes later, through
    // TowerFightResult.
    notify([](IGameEquipTowerEvent* pListener) { pListener->onEquipTowerChanllenge(0); });
}

// Mirrors the reset locally instead of asking the server again. With 3 resets allowed and 1 used,
// the count goes to 2 and getCanResetCount gives 1. Kept hit points are not touched here; the next
// floor reply replaces them.
void EquipTowerManager::respEquipTowerReset(int nCode)
{
    showTowerTip(nCode);
    if (nCode != 0) return;
    setMyEquipTowerLayer(0);
    setResetCount(getResetCount() + 1);
    // Set before the notification, so a listener refreshing its view already sees the flag.
    setEquipTowerReset(true);
    notify([](IGameEquipTowerEvent* pListener) { pListener->onUpdateEquipTowerMainView(); });
}

void EquipTowerManager::respFriendRecords(const std::vector<EquipTowerFriendVO>& friends)
{
    parseFriendTowerDataList(friends);
    notify([](IGameEquipTowerEvent* pListener) { pListener->onUpdateEquipTowerMainView(); });
}

void EquipTowerManager::respGetTotalRewards(const std::vector<RewardVO>& rewards)
{
    // An empty list means there is nothing to show: the player gets a tip and the listeners are
    // not called.
    if (rewards.empty()) {
        Singleton<TipsManager>::instance()->showTipsByModuleAndResultCode(Module_EquipTower, kNoRewardsTodayCode, -1);
        return;
    }
    // This copy lives until the method returns, so a listener that needs the rewards later must
    // keep its own.
    const std::vector<RewardVO> copy = rewards;
    notify([&copy](IGameEquipTowerEvent* pListener) { pListener->onViewTowerAllRwdToday(copy); });
}

void EquipTowerManager::releaseFriends()
{
    for (auto& entry : m_friends) entry.second->release();
    m_friends.clear();
}

void EquipTowerManager::parseFriendTowerDataList(const std::vector<EquipTowerFriendVO>& friends)
{
    // The reply is a full list, not an update: friends missing from it disappear.
    releaseFriends();
    for (const EquipTowerFriendVO& record : friends) {
        // The first record of a player wins, and the test comes before the allocation so that a
        // duplicate leaks nothing. The map holds the one reference of each record until
        // releaseFriends.
        if (m_friends.count(record.playerId)) continue;
        FriendTowerData* pFriend = new FriendTowerData();
        pFriend->setFriendId(record.playerId);
        pFriend->setHeroId(record.heroId);
        pFriend->setQualityId(record.qualityId);
        pFriend->setStarCount(record.star);
        pFriend->setTowerLayer(record.layer);
        m_friends.emplace(record.playerId, pFriend);
    }
}

long long EquipTowerManager::getFirstFriendWithLayer(int nFloor) const
{
    // The map is ordered by friend id, so the first match is the smallest: with friends 12 and 40
    // both on floor 5, the result is 12.
    for (const auto& entry : m_friends)
        if (entry.second->getTowerLayer() == nFloor) return entry.first;
    return 0;
}

FriendTowerData* EquipTowerManager::getFriendDataByTargetId(long long llFriendId) const
{
    auto found = m_friends.find(llFriendId);
    return found == m_friends.end() ? nullptr : found->second;
}

void EquipTowerManager::reqViewFriendDetail(long long llFriendId)
{
    Singleton<ViewOtherPlayerManager>::instance()->startReqPlayerInfo(llFriendId, true, true);
}

int EquipTowerManager::getCanResetCount() const
{
    const int nVip = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kVipLevel);
    VipConfigVo* pVip = findVipConfig(nVip);
    // A VIP level without a configuration allows no resets. With 3 allowed, 1 used leaves 2, and 4
    // used gives 0 instead of -1.
    const int nAllowed = pVip ? pVip->getEquipTowerResetCnt() : 0;
    return nAllowed > m_account.nResetCount ? nAllowed - m_account.nResetCount : 0;
}

void EquipTowerManager::showResetErrorTips()
{
    Singleton<TipsManager>::instance()->showTipsByModuleAndResultCode(Module_EquipTower, kNoResetLeftCode, -1);
}
