// A second account logs in after the first in the same process, as a relogin does: every manager that
// keeps the player's own state (lines, friends, messages, boxes, pages, floors, lists, draws, shelves,
// progress, goods and opened grids, formations, heroes, raiding monsters, stages, the role's attributes,
// the talent screen's unit,
// the home screen's hints) holds nothing of the first account any more. The world boss's module keeps nothing: it sends no request and hears no message.

#include "FriendWorld.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameFriend/LeaveMsgClientVo.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "GameModule/GameRanking/RankManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "support/ChatScript.h"
#include "support/DefaultScript.h"
#include "support/FriendScript.h"
#include "support/Hex.h"
#include "support/LoopbackNet.h"
#include "support/ScriptedReplies.h"
#include "support/TowerScript.h"

namespace {

// What a manager holds of an account, as "what: count" pieces; empty when it holds nothing.
class Held
{
public:
    Held& count(const char* pszWhat, long long llCount)
    {
        if (llCount != 0) m_strText += std::string(m_strText.empty() ? "" : ", ") + pszWhat + ": " + std::to_string(llCount);
        return *this;
    }
    Held& text(const char* pszWhat, const std::string& strText)
    {
        if (!strText.empty()) m_strText += std::string(m_strText.empty() ? "" : ", ") + pszWhat + ": " + strText;
        return *this;
    }
    operator std::string() const { return m_strText; }

private:
    std::string m_strText;
};

template <class Manager>
Manager* manager()
{
    return Singleton<Manager>::instance();
}

ChatProtocol::ChatInfo privateLine()
{
    ChatProtocol::ChatInfo info;
    info.present = 1;
    info.chatType = 3;
    info.content = testsupport::chatLineText({20001, "Brann", "meet me at the gate"});
    info.senderId = 20001;
    info.senderName = "Brann";
    return info;
}

int rowsWithProgress(const std::vector<TaskConfig*>& tasks)
{
    int nRows = 0;
    for (TaskConfig* pTask : tasks) nRows += pTask->getDoneNum() != 0 || pTask->getState() != 0;
    return nRows;
}

// Stages of the campaign with stars or fights.
long long stagesWithProgress()
{
    long long llStages = 0;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(manager<MapManager>()->getAllPositioninfo(), pElement)
    {
        auto* pStage = dynamic_cast<PositionElementVo*>(pElement->getObject());
        llStages += pStage && (pStage->m_nStar > 0 || pStage->m_nChallengeCount > 0);
    }
    return llStages;
}

struct AccountState
{
    const char* pszManager;
    // Asks for the account's state as the screens do (the scripted server answers), or takes it in as
    // the server pushes it.
    std::function<void()> fill;
    std::function<std::string()> held;
};

const std::vector<AccountState>& accountStates()
{
    static const std::vector<AccountState> states = {
        {"chat",
         [] {
             manager<ChatManager>()->reqWorldChatOpen();
             manager<ChatManager>()->addChatInfoType(privateLine(), kChatPrivate);
             manager<ChatManager>()->takeLine(privateLine());
         },
         [] {
             std::deque<ChatProtocol::ChatInfo> world;
             std::deque<ChatProtocol::ChatInfo> secret;
             manager<ChatManager>()->getMsgCacheListByType(world, kChatWorld);
             manager<ChatManager>()->getMsgCacheListByType(secret, kChatPrivate);
             return Held()
                 .count("world lines", static_cast<long long>(world.size()))
                 .count("private lines", static_cast<long long>(secret.size()))
                 .count("cached lines", static_cast<long long>(manager<ChatManager>()->getCachedCount()));
         }},
        {"friends",
         [] {
             manager<FriendManager>()->reqSendFriendList();
             manager<FriendManager>()->reqSendApplyList();
             manager<FriendManager>()->reqGetPlayerLeaveMsgsVo(10001);
         },
         [] {
             std::vector<long long> friendIds;
             std::vector<long long> applicantIds;
             std::vector<LeaveMsgClientVo*> messages;
             manager<FriendManager>()->getFriendDataSourceByType(FriendManager::kListFriends, friendIds);
             manager<FriendManager>()->getFriendDataSourceByType(FriendManager::kListApplications, applicantIds);
             manager<FriendManager>()->getMyMsgList(messages);
             return Held()
                 .count("friends", static_cast<long long>(friendIds.size()))
                 .count("applicants", static_cast<long long>(applicantIds.size()))
                 .count("own leave messages", static_cast<long long>(messages.size()))
                 .count("new application", manager<FriendManager>()->getNewApply());
         }},
        {"mail",
         [] {
             manager<MailManager>()->reqMailListByTypeId(MailManager::kSystemMail);
         },
         [] {
             std::vector<long long> system;
             std::vector<long long> personal;
             manager<MailManager>()->getCCTableViewDataSourceByMailType(MailManager::kSystemMail, system);
             manager<MailManager>()->getCCTableViewDataSourceByMailType(MailManager::kPrivateMail, personal);
             return Held()
                 .count("system mails", static_cast<long long>(system.size()))
                 .count("private mails", static_cast<long long>(personal.size()));
         }},
        {"achievements",
         [] {
             manager<AchievementManager>()->reqSendGetPetAchievements();
         },
         [] {
             return Held().count("pet achievements",
                                 static_cast<long long>(manager<AchievementManager>()->getPetAchievements().size()));
         }},
        {"arena",
         [] {
             manager<ArenaManager>()->reqArenaPage();
         },
         [] {
             ArenaManager* pArena = manager<ArenaManager>();
             return Held()
                 .count("opponents", static_cast<long long>(pArena->getArenaPlayer().size()))
                 .count("rank", pArena->getRank())
                 .count("fights", pArena->getFightNum())
                 .count("daily tasks", static_cast<long long>(pArena->getDailyTask().size()))
                 .text("slogan", pArena->getSlogan());
         }},
        {"towers",
         [] {
             manager<EquipTowerManager>()->reqEquipTowerEnter();
         },
         [] {
             EquipTowerManager* pTower = manager<EquipTowerManager>();
             long long llFriends = 0;
             for (const testsupport::ScriptedTowerFriend& tower : testsupport::kScriptedTowerFriends)
                 llFriends += pTower->getFriendDataByTargetId(tower.playerId) != nullptr;
             return Held()
                 .count("floor", pTower->getMyEquipTowerLayer())
                 .count("resets", pTower->getResetCount())
                 .count("friends", llFriends);
         }},
        {"ranking",
         [] {
             manager<RankManager>()->settabId(RankManager::kTabFightCapacity);
         },
         [] {
             std::vector<int> ranks;
             manager<RankManager>()->getRankDataSourceByTab(RankManager::kTabFightCapacity, ranks);
             return Held()
                 .count("ranked players", static_cast<long long>(ranks.size()))
                 .count("own rank", manager<RankManager>()->getMyMapRankVo(RankManager::kTabFightCapacity));
         }},
        {"lottery",
         [] {
             manager<LuckDrawManager>()->reqSendGetLotteryInfo();
         },
         [] {
             return Held().count("lottery modules",
                                 static_cast<long long>(manager<LuckDrawManager>()->getLotteryInfoVO().modules.size()));
         }},
        {"shops",
         [] {
             manager<MallShopManager>()->reqShopMstByType(MallShopManager::kDarkShop);
             manager<ChargeManager>()->reqBuyBargainState();
         },
         [] {
             std::vector<int> offers;
             manager<MallShopManager>()->getShopMstGoodsIdList(MallShopManager::kDarkShop, offers);
             return Held()
                 .count("offers", static_cast<long long>(offers.size()))
                 .count("bargains bought", manager<ChargeManager>()->getBuyBargainCount());
         }},
        {"tasks",
         [] {
             manager<TaskManager>()->reqAllTaskUnitVo(kTaskDaily);
             manager<TaskManager>()->reqAllTaskUnitVo(kTaskWeekLogin);
         },
         [] {
             std::vector<TaskConfig*> daily;
             std::vector<TaskConfig*> week;
             manager<TaskManager>()->getActivityTask(daily);
             manager<TaskManager>()->getWeekLoginTaskList(week);
             return Held()
                 .count("daily tasks listed", static_cast<long long>(daily.size()))
                 .count("rows with progress", rowsWithProgress(daily) + rowsWithProgress(week));
         }},
        {"backpack",
         [] {
             // The login's load step, which opens the role's 60 grids, and a new piece that marks the home
             // screen's backpack.
             manager<RoleManager>()->updateAttributes({KeyValue(KeyValue::IntKey(RoleKey::kGridCount), 60)});
             manager<BackpackManager>()->getLoadTasks()->startTask(nullptr);
             manager<BackpackManager>()->setIsHasNew(true);
         },
         [] {
             BackpackManager* pBackpack = manager<BackpackManager>();
             long long llGoods = 0;
             long long llOpened = 0;
             for (int nType = 0; nType < BackpackManager::kPackageSlots; ++nType) {
                 GridBackpack* pPackage = pBackpack->getPackage(nType);
                 if (!pPackage) continue;
                 llGoods += static_cast<long long>(pPackage->getGoodsMap().size());
                 for (int nGrid = 0; nGrid < pPackage->getGridCount(); ++nGrid)
                     llOpened += pPackage->getGridByIndex(nGrid)->getState() == GridBackpack::kGridOpened;
             }
             return Held()
                 .count("goods", llGoods)
                 .count("opened grids", llOpened)
                 .count("new-goods mark", pBackpack->getIsHasNew())
                 .count("first list done", !pBackpack->getIsFirstList());
         }},
        {"team",
         [] {
             manager<FormationManager>()->getLoadTasks()->startTask(nullptr);
             manager<PetEnlistManager>()->getLoadTasks()->startTask(nullptr);
         },
         [] {
             FormationManager* pFormations = manager<FormationManager>();
             return Held()
                 .count("formation level", pFormations->getUserFormationLevel())
                 .count("heroes", static_cast<long long>(manager<PetEnlistManager>()->getAllPetsRecruited().size()));
         }},
        {"gold monster",
         [] {
             // The raiding monster leaving last, as the server announces it.
             GoldMstProtocol::EvilMstDesktopNoticeVO notice;
             notice.present = 1;
             notice.evilMstId = 70002;
             // An hour ahead of the game's clock, which the countdown reads.
             notice.endTime = (Singleton<Clock>::instance()->getServerUtcTimeNow() + 3600) * 1000LL;
             manager<GoldMstManager>()->repsSendGetLatestEndMst(notice);
         },
         [] {
             GoldMstManager* pGold = manager<GoldMstManager>();
             return Held()
                 .count("raiding monster mark", pGold->getHasEvilMonster())
                 .count("countdown", pGold->isTicking())
                 .count("end time", pGold->getLatestEndTime());
         }},
        {"role",
         [] {
             // Gold as a fight's reward brings it, and the hero the attribute screen showed.
             manager<RoleManager>()->updateAttributes({KeyValue(KeyValue::IntKey(RoleKey::kGold), 5000)});
             manager<RoleManager>()->setCurrentPlayerId(2000001);
         },
         [] {
             RoleManager* pRole = manager<RoleManager>();
             return Held()
                 .count("attributes", static_cast<long long>(pRole->getHero()->getKeyValueMap().size()))
                 .count("owner", pRole->getHero()->getOwnerId())
                 .count("hero shown", pRole->getCurrentPlayerId());
         }},
        {"talents",
         [] {
             // The hero the talent screen trains, as its list selects it.
             PotentialManager* pTalents = manager<PotentialManager>();
             pTalents->setPlayerId(2000001);
             pTalents->setPetDetail(manager<PetEnlistManager>()->getAllPetsRecruited().empty()
                                        ? nullptr
                                        : manager<PetEnlistManager>()->getAllPetsRecruited().front());
             pTalents->getTalentTypeList().assign({1, 2, 3});
         },
         [] {
             PotentialManager* pTalents = manager<PotentialManager>();
             return Held()
                 .count("unit trained", pTalents->getPlayerId())
                 .count("hero selected", pTalents->getPetDetail() != nullptr)
                 .count("talents listed", static_cast<long long>(pTalents->getTalentTypeList().size()));
         }},
        {"home screen hints",
         [] {
             manager<MainUITipManager>()->changeTipValue(MainUITipManager::kTipDailyTask, true);
         },
         [] {
             std::map<int, bool> tips;
             manager<MainUITipManager>()->getMainUITipsMap(tips);
             long long llOn = 0;
             for (const auto& tip : tips) llOn += tip.second;
             return Held().count("hints on", llOn);
         }},
        {"dungeons",
         [] {
             manager<MapManager>()->reqSendPlayerPositon(kPositionNormal);
             manager<MapManager>()->getWorldMapAreaStarInfo();
             manager<TimeDungeonManager>()->reqSendListCustoms(1);
         },
         [] {
             MapManager* pMap = manager<MapManager>();
             return Held()
                 .count("last stage", pMap->getLastPositionId())
                 .count("stages with progress", stagesWithProgress())
                 .count("time-dungeon stages", static_cast<long long>(manager<TimeDungeonManager>()->getCustoms().size()));
         }},
    };
    return states;
}

class ReloginTest : public FriendWorld
{
protected:
    ReloginTest()
    {
        auto keep = [](testsupport::ScriptedGameServer::Responder responder) { return responder; };
        testsupport::installDefaultScript(m_server, 30, true, keep);
        testsupport::scriptFriends(m_server, keep);
        testsupport::scriptChat(m_server, keep);
        testsupport::scriptEquipTower(m_server);
        // Every manager of the table is made before the modules start, as the game makes them all.
        for (const AccountState& state : accountStates()) state.held();
        game()->loadAllModule();
        game()->startAllModule();
    }
    ~ReloginTest() override
    {
        game()->unloadAllModule();
        game()->stopAllModule();
    }

    static GameController* game() { return Singleton<GameController>::instance(); }

    // Until the boards the replies opened have loaded and what they asked for on opening is answered: a
    // board still loading at the log-out would ask during the next login, and the same scripted server
    // would answer the second account alike.
    bool settleWithBoards()
    {
        UIController* pBoards = Singleton<UIController>::instance();
        for (int nRound = 0; nRound < 100; ++nRound) {
            if (!settle()) return false;
            if (!pBoards->getDelayUIBoard() && pBoards->getWaitingBoards().empty() && m_ctrl.getRequestCount() == 0)
                return true;
            m_harness.step(1);
        }
        return false;
    }

    // The way back to the login scene when the player switches accounts: the modules stop, the scene's
    // boards close and the connection is closed.
    void logOut()
    {
        game()->unloadAllModule();
        game()->stopAllModule();
        Singleton<UIController>::instance()->closeAllBoard();
        m_ctrl.closeNet();
        ASSERT_TRUE(m_server.waitForClientClosed());
        ASSERT_TRUE(runUntilNet([this]() { return !m_ctrl.isConnected(); }));
    }

    // The other account's login.
    void logInAs(const std::string& strAccount)
    {
        m_ctrl.resetNet(true);
        m_ctrl.setLoginInfo(strAccount, "secret");
        ASSERT_TRUE(testsupport::logInOverNet(m_ctrl, [this]() { m_harness.step(1); }));
        game()->loadAllModule();
        game()->startAllModule();
    }

    void reloginAs(const std::string& strAccount)
    {
        logOut();
        logInAs(strAccount);
    }
};

TEST_F(ReloginTest, TheNextAccountFindsNothingOfTheLast)
{
    for (const AccountState& state : accountStates()) state.fill();
    ASSERT_TRUE(settleWithBoards());
    for (const AccountState& state : accountStates())
        EXPECT_NE(state.held(), "") << state.pszManager << " holds something of the first account";

    // Looked at before any reply to the second account comes: the same scripted server would answer it.
    reloginAs("second");
    for (const AccountState& state : accountStates())
        EXPECT_EQ(state.held(), "") << state.pszManager << " kept it for the second account";
}

// A reply the last account asked for, read from the socket before the log-out and handled only after it:
// the frames of the switch run between the close and the next login.
TEST_F(ReloginTest, AReplyReadBeforeTheLogOutReachesNothingAfterIt)
{
    // One friend on floor 3: count, then present, king 1, player 30001, floor 3, quality 1, 2 stars.
    m_server.once(Module_EquipTower, 6,
                  testsupport::ScriptedGameServer::replyWith(testsupport::fromHex("01  01 01 B1EA01 03 01 02")));
    // What the modules asked for on starting is answered first.
    ASSERT_TRUE(settle());
    EquipTowerManager* pTower = manager<EquipTowerManager>();
    pTower->reqFriendsRecords();
    // Read by the network thread; no frame has handled it.
    ASSERT_TRUE(testsupport::runUntilNet(m_ctrl, [this]() { return m_ctrl.getReceivedCount() > 0; }, [] {}));

    logOut();
    m_harness.captureLog().clear();
    ASSERT_TRUE(runUntilNet([this]() { return m_ctrl.getReceivedCount() == 0; }));
    EXPECT_EQ(pTower->getFriendDataByTargetId(30001), nullptr) << "the reply reached the stopped tower";
    EXPECT_TRUE(m_harness.captureLog().contains("message 6 of module 19 came on a connection closed since; dropped"))
        << m_harness.captureLog().joined();

    logInAs("second");
    EXPECT_EQ(pTower->getFriendDataByTargetId(30001), nullptr) << "the reply reached the second account's tower";
}

}  // namespace
