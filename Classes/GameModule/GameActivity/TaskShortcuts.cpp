/*
 * Maps a task's goto number to a board to open or a request to send. go plays the click, tries the
 * table both cells share, then handles 9, which depends on the owner, and last the numbers of the
 * loop cell alone. Nothing is returned, so a number without a shortcut gives only the sound.
 */
#include "GameModule/GameActivity/TaskShortcuts.h"

#include "Common/Singleton.h"
#include "CoreUI/BoardRoutes.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameWorldMap/MapManager.h"

namespace TaskShortcuts {

namespace {
const int kBuyGold = 0;
const int kBuyStamina = 1;
const int kNormalStages = 0;
const int kEliteStages = 1;
const int kHellStages = 2;
// The tutorial's last step before the campaign is the player's own.
const int kLastGuideStep = 6017;
const int kGuideStage = 1090;

void enterStages(bool bFlag, int nKind)
{
    Singleton<MapManager>::instance()->reqSendPlayerEnter(bFlag, nKind);
}

void openEquipment(int nEnterType)
{
    BoardRoutes::open(routes::Equipment{nEnterType});
}

void askLottery(int nEnterType)
{
    // The request takes no type, so the type is left on the manager before it is sent.
    LuckDrawManager* pLottery = Singleton<LuckDrawManager>::instance();
    pLottery->setEnterLotteryType(nEnterType);
    pLottery->reqSendGetLotteryInfo();
}

void guidedCampaign()
{
    // Steps past 6017 enter the normal stages directly; 6017 itself and lower ones still get the
    // guide's notification and the stage map.
    if (Singleton<GameGuider>::instance()->getGuiderCurrentTaskId() > kLastGuideStep) {
        enterStages(false, kNormalStages);
        return;
    }
    GameNotify::postNotification(GuideEvent::DialyTaskCell_onButton_ButtonGo, nullptr, nullptr);
    BoardRoutes::open(routes::StageMap{kGuideStage});
}

// The shortcuts both cells share; false for a value they do not share.
bool goShared(int nGoto)
{
    switch (nGoto) {
    case 1: Singleton<LoginManager>::instance()->reqSendGetNowBuyCount(kBuyGold); return true;
    case 2:
    case 4: BoardRoutes::open(routes::GoldMonster{routes::GoldMonster::kAgain}); return true;
    case 3: Singleton<EquipTowerManager>::instance()->reqEquipTowerEnter(); return true;
    case 5: BoardRoutes::open(routes::Arena{routes::Arena::kAgain}); return true;
    case 6: BoardRoutes::open(routes::Charge{routes::Charge::kAgain}); return true;
    case 7: openEquipment(1); return true;
    case 8: enterStages(false, kEliteStages); return true;
    case 10: enterStages(false, kHellStages); return true;
    case 11: BoardRoutes::open(routes::LimitActivity{}); return true;
    case 12: openEquipment(3); return true;
    case 13: askLottery(3); return true;
    case 14: askLottery(2); return true;
    case 15: askLottery(1); return true;
    case 16: BoardRoutes::open(routes::TeamFromTasks{}); return true;
    case 17: Singleton<LoginManager>::instance()->reqSendGetNowBuyCount(kBuyStamina); return true;
    case 18: openEquipment(4); return true;
    case 19: BoardRoutes::open(routes::ShopExchange{2, 5}); return true;
    // 9 and 20 to 22 land here too; go handles them after this returns false.
    default: return false;
    }
}
}  // namespace

void go(int nGoto, Owner owner)
{
    Sound::playClick();
    if (goShared(nGoto)) return;
    if (nGoto == 9) {
        if (owner == kDailyCell) {
            guidedCampaign();
        } else {
            enterStages(false, kNormalStages);
        }
        return;
    }
    // The daily cell stops here, so 20 to 22 give it nothing but the click.
    if (owner != kLoopCell) return;
    switch (nGoto) {
    case 20: BoardRoutes::open(routes::Friends{}); break;
    case 21: BoardRoutes::open(routes::Chat{routes::Chat::kHomeScreen}); break;
    // openDailyTaskPage treats every number but 2 as the daily page, so 1 leads from the loop page
    // to the daily one.
    case 22: Singleton<DailyTaskBoard>::instanceInit()->openDailyTaskPage(1); break;
    default: break;
    }
}

}  // namespace TaskShortcuts
