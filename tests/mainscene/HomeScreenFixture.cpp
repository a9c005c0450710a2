/*
 * Brings the game's shared managers to a known state, a role with a king, two heroes and a
 * formation, and then enters the main scene on a manual clock. The constructor works in order:
 * tables first, then the view's flags and the clock, then the role, its heroes and the formation,
 * and last the task and arena managers. enterHome() builds the view from that state, so a test
 * sets attributes before it or refreshes the view afterwards. Requests gather in m_sink until
 * takeRequests() hands them over and empties it.
 */
#include "HomeScreenFixture.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "GameCache/UnitSkinCache.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameClientConfig/view/ClientSetConfig.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameRanking/RankManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"

USING_NS_CC;

HomeScreenTest::HomeScreenTest(const std::string& strTablesFolder)
{
    // The roster and the task engine hold rows of the tables they start on.
    if (!strTablesFolder.empty()) useFixtureTables(strTablesFolder);
    // These are static and outlive a test. Without the reset, what one test left in them would
    // decide how the next one's view behaves.
    MainUIView::isOnLine = true;
    MainUIView::checkOnce = true;
    MainUIView::g_lastPlayEffectTime = 0;
    // The manual clock is set first, because syncServerClock() copies its current time.
    m_harness.clock().set(kMorning);
    syncServerClock();
    testsupport::updateOwnAttributes({{2020, 10101}, {2021, 1}, {1030, 1}});
    Singleton<RoleManager>::instance()->getHero()->addKeyValue("1002", "Ava");
    // The roster is started before the heroes are handed to it on the next line, and the heroes
    // come before the formation, whose state holds the second one's id, 10002.
    Singleton<PetEnlistManager>::instance()->startRun();
    ownSampleHeroes();
    setFormation("22_10002_0");
    Singleton<TaskManager>::instance()->startRun();
    Singleton<ArenaManager>::instance()->startRun();
}

void HomeScreenTest::TearDown()
{
    // The scene is taken down first, and only then are the managers stopped.
    MainSceneTest::TearDown();
    Singleton<MapManager>::instance()->stopRun();
    Singleton<PetEnlistManager>::instance()->stopRun();
}

void HomeScreenTest::ownSampleHeroes()
{
    // The loop gives base and model 10001, server id 2000001 and star 2, then 10002, 2000002 and
    // star 3.
    std::vector<PetProtocol::PetVO> pets(2);
    for (int i = 0; i < 2; ++i) {
        pets[i].present = 1;
        pets[i].baseId = 10001 + i;
        pets[i].petId = 2000001 + i;
        pets[i].modelId = 10001 + i;
        pets[i].qualityIdentity = 2;
        pets[i].star = 2 + i;
    }
    // The heroes enter through the handler of the recruited-heroes reply, so the roster is filled
    // by its own code and not written to directly.
    Singleton<PetEnlistManager>::instance()->respUpgradeAllPetRecruited(pets);
}

void HomeScreenTest::setFormation(const std::string& strState)
{
    FormationManager* pFormation = Singleton<FormationManager>::instance();
    pFormation->getFormationDetailById(pFormation->getUserFormationId())->parseFormationStateStr(strState);
    // Marks the list of models as changed, so that the home screen does not keep those of the
    // earlier formation.
    Singleton<MainUIPanel>::instanceInit()->setModelListChanged(true);
}

void HomeScreenTest::syncServerClock()
{
    // The cast drops a fraction of a second, so server time is set in whole seconds.
    Singleton<Clock>::instance()->adjustServerTime(static_cast<long>(m_harness.clock().now()));
}

MainUIView* HomeScreenTest::enterHome()
{
    enterMainScene();
    m_harness.step(6);
    return Singleton<MainUIPanel>::instance()->getMainView();
}

std::vector<std::string> HomeScreenTest::takeRequests()
{
    // Copied before the sink is cleared, so each call returns only what was sent since the one
    // before.
    std::vector<std::string> sent = m_sink.sentRequests();
    m_sink.clear();
    // The requests taken here are never answered: the task engine stops waiting for them, as after a reset.
    if (TaskManager* pTask = Singleton<TaskManager>::peekInstance()) pTask->onNetReset();
    return sent;
}

bool HomeScreenTest::tip(int nId)
{
    std::map<int, bool> tips;
    Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
    // Indexing the map adds a missing id as false, so a hint that was not reported counts as off.
    return tips[nId];
}

ui::Widget* HomeScreenTest::widget(MainUIView* pView, const char* pszName)
{
    return UIHelperX::seekWidgetByName(pView->getRootUIWidget(), pszName);
}
