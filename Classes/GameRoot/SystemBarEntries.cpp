// The features behind the system bar's buttons, dots and markers, and the news the bar hears from them.

#include <map>
#include <memory>
#include <vector>

#include "Common/Singleton.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameArena/View/ArenaPanel.h"
#include "GameModule/GameBackpack/View/BackPackPanel.h"
#include "GameModule/GameEquip/View/EquipCtrl.h"
#include "GameModule/GameEquip/View/EquipSynthesis.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameFriend/View/FriendPanel.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameMstKing/View/MstKing.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameModule/GameWorldMap/GameWorldMapEvent.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameUI/Component/GameSystemBar.h"
#include "GameUI/Component/SystemBarSource.h"

namespace {

// The arena's first visit is a step of the guide.
const int kArenaGuideId = 1001;
// The story tasks and, of the seven-day tasks, these two the task board shows beside them.
const int kAppointTaskType = 3;
// pressButton takes the length from the array itself, so another id can be added here without a
// change there.
const int kAppointTaskIds[] = {2, 3};

// The usual way to open a full board: it hides what lies below, shows the loading display and
// loads in the next frame. Boards that need another layering or no loading display call
// pushUIBoard themselves.
void pushBoard(UIBoard* pBoard)
{
    pBoard->pushUIBoard(Push::kHideBelow, NULL, Push::kShowLoading, Push::kLoadNextFrame);
}

// One bar's ear on the features: it hands what they report to the bar's handlers.
class BarListener : public IUpdateMainUITipsEvent,
                    public IGameWorldMapEvent,
                    public IArenaUpdate,
                    public IUpdateTaskServeData
{
public:
    // The bar is neither owned nor checked for null before a call, so it must outlive its
    // listener's place in the features' lists.
    explicit BarListener(GameSystemBar* pBar) : m_pBar(pBar) {}

    // Whether it hears the arena and the tasks, as a shown bar does.
    bool m_bShown = false;

    void updateMainUITips() override { m_pBar->updateMainUITips(); }
    void onLastPosition() override { m_pBar->onLastPosition(); }
    void onPlayerEnter(long long llPositionId, bool bFlag) override { m_pBar->onPlayerEnter(llPositionId, bFlag); }
    void backArenaMainPage() override { m_pBar->backArenaMainPage(); }
    void backActivityTask() override { m_pBar->backActivityTask(); }

private:
    GameSystemBar* m_pBar;
};

// Stands between the system bar and the features in both directions. Presses go out through
// pressButton and the open methods, and news comes back through one BarListener for each bar. A
// bar has two spans of listening: watch and unwatch frame the whole time it follows the features,
// while watchShown and unwatchShown frame the time it is on screen.
class FeatureSystemBarSource : public ISystemBarSource
{
public:
    // Starts the longer span, with the main screen's tips and the world map. The arena and the
    // tasks are left to watchShown.
    void watch(GameSystemBar* pBar) override
    {
        BarListener* pListener = listenerOf(pBar);
        Singleton<MainUITipManager>::instance()->m_tipEvents.addNotifyInterface(pListener);
        Singleton<MapManager>::instance()->m_mapEvents.addNotifyInterface(pListener);
    }

    // Ends both spans and drops the listener. A bar that was never watched, or has already left,
    // is not found and nothing happens.
    void unwatch(GameSystemBar* pBar) override
    {
        auto found = m_listeners.find(pBar);
        if (found == m_listeners.end()) return;
        BarListener* pListener = found->second.get();
        // Peeking does not create a manager just to leave it. A bar may leave at exit, when the
        // manager is already gone and there is no list to be removed from.
        if (MainUITipManager* pTips = Singleton<MainUITipManager>::peekInstance())
            pTips->m_tipEvents.removeNotifyInterface(pListener);
        if (MapManager* pMap = Singleton<MapManager>::peekInstance())
            pMap->m_mapEvents.removeNotifyInterface(pListener);
        // Must come before the erase. unwatchShown finds the listener through the map, and the
        // erase destroys an object that the arena's and the tasks' lists might still point to.
        unwatchShown(pBar);
        m_listeners.erase(found);
    }

    void watchShown(GameSystemBar* pBar) override
    {
        // The listener is made here if watch has not done so, so this call does not depend on an
        // earlier one.
        BarListener* pListener = listenerOf(pBar);
        pListener->m_bShown = true;
        Singleton<ArenaManager>::instance()->getArenaNotify().addNotifyInterface(pListener);
        Singleton<TaskManager>::instance()->m_taskListeners.addNotifyInterface(pListener);
    }

    void unwatchShown(GameSystemBar* pBar) override
    {
        auto found = m_listeners.find(pBar);
        // The flag makes a second call do nothing. unwatch relies on this, since it calls here
        // whether the bar is on screen or not.
        if (found == m_listeners.end() || !found->second->m_bShown) return;
        BarListener* pListener = found->second.get();
        pListener->m_bShown = false;
        if (ArenaManager* pArena = Singleton<ArenaManager>::peekInstance())
            pArena->getArenaNotify().removeNotifyInterface(pListener);
        if (TaskManager* pTask = Singleton<TaskManager>::peekInstance())
            pTask->m_taskListeners.removeNotifyInterface(pListener);
    }

    void mainScreenTips(std::map<int, bool>& tips) override
    {
        Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
    }

    void clearDailyTaskTip() override
    {
        Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipDailyTask, false);
    }

    bool kingCanRiseStar(int nKingId, int nStar) override
    {
        // The check answers with a number, and 0 is the one value that counts as a yes.
        return Singleton<MstKingManager>::instance()->checkCanUpgradeMst(nKingId, nStar) == 0;
    }

    bool heroCanBeSummoned() override { return Singleton<PetEnlistManager>::instance()->checkSummonPet(); }

    bool dailyTaskRewardWaiting() override { return Singleton<TaskManager>::instance()->checkDailyTaskReward(); }

    void requestNextStage() override { Singleton<MapManager>::instance()->reqSendPlayerPositon(kPositionNormal); }

    // On false the string is left as it was, so the caller has to look at the result before using
    // it.
    bool nextStageNumber(std::string& strNumber) override
    {
        MapManager* pMap = Singleton<MapManager>::instance();
        PositionVo* pPosition = pMap->getPositionById(pMap->nextChallengePositionId());
        if (!pPosition) return false;
        strNumber = pPosition->getNum();
        return true;
    }

    // Some buttons push their board at once. Others, such as the map, the arena, the relic and the
    // task button, just send a request here and push nothing. For the arena, the map and the daily
    // tasks, the boards have their own open methods below, which are called separately.
    void pressButton(int nButton) override
    {
        switch (nButton) {
            case GameSystemBar::kBtnDevils:
                pushBoard(Singleton<MstKing>::instanceInit());
                // The world map's hero figure takes the king's look when the map shows again.
                Singleton<Map>::instanceInit()->setIsOpenMstKing(true);
                break;
            case GameSystemBar::kBtnMap:
                Singleton<MapManager>::instance()->reqSendPlayerEnter(false, kPositionNormal);
                Singleton<LoginManager>::instance()->setCreateRoleLogin(false);
                break;
            case GameSystemBar::kBtnGoldMonster: {
                GoldMonst* pGold = Singleton<GoldMonst>::instanceInit();
                // The type is set before the push so that the board already has it when it opens.
                pGold->setOpenType(0);
                pGold->pushUIBoard(Push::kHideBelow, NULL);
                break;
            }
            case GameSystemBar::kBtnDiary:
                Singleton<TaskManager>::instance()->reqAllTaskUnitVo(kTaskDaily);
                break;
            case GameSystemBar::kBtnArena:
                // Sent at each press, without a look at whether the arena was visited before.
                Singleton<LoginManager>::instance()->reqSendSetGuideState(kArenaGuideId);
                Singleton<ArenaManager>::instance()->reqArenaPage();
                break;
            case GameSystemBar::kBtnSynthesis:
                pushBoard(Singleton<EquipSynthesis>::instanceInit());
                break;
            case GameSystemBar::kBtnForge: {
                EquipCtrl* pEquip = Singleton<EquipCtrl>::instanceInit();
                // As with the gold monster board, the type comes before the push. This board keeps
                // what lies below it visible, which is why it does not go through pushBoard.
                pEquip->setEnterType(1);
                pEquip->pushUIBoard(Push::kKeepBelow, NULL, Push::kShowLoading, Push::kLoadNextFrame);
                break;
            }
            case GameSystemBar::kBtnRelic:
                Singleton<EquipTowerManager>::instance()->reqEquipTowerEnter();
                break;
            case GameSystemBar::kBtnBackpack:
                BackPackPanel::openFromMainScreen();
                break;
            case GameSystemBar::kBtnTeam: {
                // The window is prepared although it is not pushed here. The request that follows
                // carries the current position type, where the map button sends the normal one.
                Singleton<Team>::instanceInit()->setEnterType(1);
                MapManager* pMap = Singleton<MapManager>::instance();
                pMap->reqSendPlayerEnter(true, pMap->getMapCurPositionType());
                break;
            }
            case GameSystemBar::kBtnTask: {
                TaskManager* pTask = Singleton<TaskManager>::instance();
                // Two requests make up the task board's content: first the seven-day tasks with
                // ids 2 and 3 of type 3, then the whole set of story tasks.
                pTask->reqSendGetAppointTaskUnitVOs(
                    kTaskWeekLogin, kAppointTaskType,
                    std::vector<int>(std::begin(kAppointTaskIds), std::end(kAppointTaskIds)));
                pTask->reqAllTaskUnitVo(kTaskStory);
                break;
            }
            case GameSystemBar::kBtnContact:
                pushBoard(Singleton<FriendPanel>::instanceInit());
                break;
            default:
                // A button without a case leaves a line in the log and has no other effect, so a
                // new button needs its case above.
                cocos2d::CCLog("GameSystemBar: button %d reaches no feature", nButton);
                break;
        }
    }

    void openArena() override { pushBoard(Singleton<ArenaPanel>::instanceInit()); }

    void openMap() override { pushBoard(Singleton<Map>::instanceInit()); }

    // Keeps the screen below visible, unlike the boards opened through pushBoard.
    void openDailyTasks() override
    {
        Singleton<DailyTaskBoard>::instanceInit()->pushUIBoard(Push::kKeepBelow, NULL, Push::kShowLoading,
                                                               Push::kLoadNextFrame);
    }

private:
    // Indexing the map adds an empty entry for a new bar, which is then filled. Later calls return
    // the same object, and the removals depend on that: they must pass the very pointer that was
    // added.
    BarListener* listenerOf(GameSystemBar* pBar)
    {
        std::unique_ptr<BarListener>& pListener = m_listeners[pBar];
        if (!pListener) pListener.reset(new BarListener(pBar));
        return pListener.get();
    }

    // Owns the listeners, keyed by the bar's address. An entry left behind by a destroyed bar
    // would hold a dangling pointer, and a new bar at the same address would be given that old
    // listener.
    std::map<GameSystemBar*, std::unique_ptr<BarListener>> m_listeners;
};

}  // namespace

// Never destroyed: bars owned by singletons that end at exit, after the statics of this file, still
// leave it from their destructors.
ISystemBarSource& systemBarSource()
{
    static FeatureSystemBarSource* s_pSource = new FeatureSystemBarSource();
    return *s_pSource;
}
