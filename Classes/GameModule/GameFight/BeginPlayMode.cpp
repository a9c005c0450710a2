/*
 * Plays the opening battle from a served record and then enters the main scene. The reply is
 * stored and the battle scene entered; the load task fills the field and queues the record, and
 * the field's entry starts a script keyed on the manager's round number. Round 0 shows a dialogue
 * whose closing starts the battle, while rounds 1 and 2 pause it for a dialogue and resume it
 * afterwards. When the trees have played out, the manager's finish leads back here and on to the
 * main scene. A reply that cannot be played goes to the main scene directly.
 */
#include "GameModule/GameFight/BeginPlayMode.h"

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "CoreUI/BoardRoutes.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/PlayModeSteps.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/HudWidgets.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "UIWidget.h"

USING_NS_CC;

namespace {

const int kOpeningMusic = 7;
const int kOpeningSpeed = 2;
// The first ordinary battle starts at the normal speed.
const int kSpeedAfterOpening = 1;
// The guide image the tutorial step points at for the skill tap.
const int kSkillGuideImage = 3;



}  // namespace

BeginPlayModeHelper* BeginPlayModeHelper::shared()
{
    // Never freed: an action may still hold it while the process ends.
    static BeginPlayModeHelper* s_pHelper = new BeginPlayModeHelper();
    return s_pHelper;
}

void BeginPlayModeHelper::onOpenMainSence()
{
    // The mode is looked up when the action fires, so the action holds only the helper and never
    // the mode itself.
    Singleton<BeginPlayMode>::instance()->openMainSence();
}

BeginPlayMode::BeginPlayMode() = default;

BeginPlayMode::~BeginPlayMode()
{
    // A manager still pointing here would forward its next event to a destroyed mode. The
    // comparison keeps a different mode, set in the meantime, in place.
    if (FightManager* pManager = Singleton<FightManager>::peekInstance())
        if (pManager->getPlayMode() == this) pManager->setPlayMode(nullptr);
}

void BeginPlayMode::startPlay()
{
    FightProtocol::SendStartGameFight().send(protocol::replyTo(&BeginPlayMode::respStartGameFight),
                                             protocol::replyTo(&BeginPlayMode::respStartUnreadable));
}

void BeginPlayMode::respStartUnreadable()
{
    CCLog("BeginPlayMode: the opening battle's record could not be read; on to the main scene");
    openMainSence();
}

void BeginPlayMode::respStartGameFight(const FightProtocol::FightPlaybackVO& reply)
{
    // A battle that cannot play, or whose end would never come, must not hold a new player: the main
    // scene opens as after the battle.
    if (reply.present != 1 || reply.startFight.present != 1 || reply.startFight.result != 0 ||
        PlayModeSteps::isEmptyRecord(reply)) {
        CCLog("BeginPlayMode: no opening battle to play (code %d); on to the main scene", reply.startFight.result);
        openMainSence();
        return;
    }
    // Kept as a copy because loadFight reads it later, from the battle scene's load task, when the
    // reply passed in here may be gone.
    m_record = reply;
    PlayModeSteps::enterBattle(this, FightManager::FightTypeOpening);
}

void BeginPlayMode::onStateFightTask()
{
    // The order matters: the map first, then the units and trees that belong on it, and the
    // completion report to the scene last, once everything is in place.
    Singleton<FightLayer>::instance()->loadFightLayer(std::to_string(kMapId));
    loadFight();
    Singleton<FightManager>::instance()->completeTask();
}

void BeginPlayMode::loadFight()
{
    FightManager* pManager = Singleton<FightManager>::instance();
    // finishFight reads this flag to keep a lost opening battle from playing the defeat sound. It
    // must therefore stay set until finishFight is through, and openMainSence, run on a later
    // frame, clears it.
    pManager->setBeginPlayBack(true);
    pManager->setUnits(m_record.startFight);
    // The result is known before anything plays; it is held here until onFightActionsComplete
    // hands it to finishFight.
    m_bWin = PlayModeSteps::queueRecord(m_record);
}

void BeginPlayMode::onFightLayerOnEnter()
{
    UIFight* pHud = Singleton<UIFight>::instance();
    if (SkillOptBar* pBar = pHud->getSkillOptBar()) pBar->setEnable(false);
    enableWidget(pHud->getLeftOptBar(), false);
    enableWidget(pHud->getRightOptBar(), false);
    showWidget(pHud->getBoxRoundWidget(), false);
    showWidget(pHud->getBoxUnitRight(), false);
    // No tree has played yet, so the round is 0 and this call opens the first dialogue.
    onNextRound();
}

void BeginPlayMode::onNextRound()
{
    // A record without a deciding round ends when its last tree has played, before any step of the script.
    if (PlayModeSteps::finishIfPlayedOut()) return;
    FightManager* pManager = Singleton<FightManager>::instance();
    // The manager raises the round after each finished tree, so 1 means the first tree has played
    // and 2 the second. Round 0 needs no pause, because startFight has not yet set the clocks
    // going.
    switch (pManager->getCurrentRound()) {
        case 0: showDialogue(kOpeningDialogue, [this]() { onFinishConversation(); }); break;
        case 1:
            pManager->pauseFight();
            // This dialogue's end does not resume the battle. The pause lasts until
            // onSkillButtonSelected, so the skill bar has to be enabled by then.
            showDialogue(kSkillDialogue, [this]() { offerSkill(); });
            break;
        case 2:
            pManager->pauseFight();
            showDialogue(kRoundDialogue, []() { Singleton<FightManager>::instance()->resumeFight(); });
            break;
        default: break;
    }
}

void BeginPlayMode::showDialogue(int nDialogueId, const std::function<void()>& done)
{
    BoardRoutes::open(routes::StoryBeginPlay{nDialogueId, done});
}

void BeginPlayMode::offerSkill()
{
    UIFight* pHud = Singleton<UIFight>::instance();
    if (SkillOptBar* pBar = pHud->getSkillOptBar()) {
        // The tap comes back to this object through the bar's delegate, which finishFight clears
        // again.
        pBar->setDelegate(this);
        pBar->setEnable(true);
    }
    cocos2d::ui::Widget* pGuide = pHud->getImageGuider(kSkillGuideImage);
    GameNotify::postNotification(GuideEvent::BeginPlayMode_onNextRound,
                                 pGuide ? pGuide->getVirtualRenderer() : nullptr, nullptr);
}

void BeginPlayMode::onSkillButtonSelected(SkillButton*)
{
    GameNotify::postNotification(GuideEvent::BeginPlayMode_onSkillButtonSelected, nullptr, nullptr);
    // Disabled at the first tap, so the tutorial gets one skill tap and the battle is resumed
    // once.
    if (SkillOptBar* pBar = Singleton<UIFight>::instance()->getSkillOptBar()) pBar->setEnable(false);
    // The record holds the battle's course: nothing goes to the server. Resumed here so the battle goes on
    // also when no tutorial step listens.
    Singleton<FightManager>::instance()->resumeFight();
}

void BeginPlayMode::onFinishConversation()
{
    Music::play(kOpeningMusic);
    FightManager* pManager = Singleton<FightManager>::instance();
    // startFight applies the recorded speed itself, so the opening speed has to be set after it or
    // it would be overwritten.
    pManager->startFight();
    pManager->changeSpeed(kOpeningSpeed);
    // The start showed it again.
    showWidget(Singleton<UIFight>::instance()->getBoxRoundWidget(), false);
    FightLayer* pField = Singleton<FightLayer>::instance();
    pField->runAction(CCCallFunc::create(pField, callfunc_selector(FightLayer::playFightStartAnimate)));
}

void BeginPlayMode::onFightStartAnimationFinish()
{
    // Starts building whatever events are queued. The battle counts as started by now, so a tree
    // handed over while none is playing starts at once.
    Singleton<FightManager>::instance()->checkFightEventToMake();
}

void BeginPlayMode::onFightStart()
{
    Singleton<GameGuider>::instance()->trackBeginStep(kTrackStep);
    Singleton<UIFight>::instance()->hideEndButton(false);
}

void BeginPlayMode::onFightActionsComplete()
{
    FightManager* pManager = Singleton<FightManager>::instance();
    pManager->finishFight(m_bWin, true);
    // finishFight records the speed just used, here index 2, for the next battle. Setting 1 after
    // it replaces that value; set before it, the 1 would be lost.
    pManager->setRecordSpeedIndex(kSpeedAfterOpening);
}

void BeginPlayMode::onFightFinish()
{
    Singleton<GameGuider>::instance()->trackEndStep(kTrackStep);
    // On a later frame, once the manager has finished its own work.
    Singleton<FightLayer>::instance()->runAction(
        CCCallFunc::create(BeginPlayModeHelper::shared(), callfunc_selector(BeginPlayModeHelper::onOpenMainSence)));
}

void BeginPlayMode::onFightStop()
{
    PlayModeSteps::pushResetAfterStop();
    CCAutoState::stopRunningAutoState();
}

void BeginPlayMode::onCombina()
{
    PlayModeSteps::playAfterStartAnimation();
}

void BeginPlayMode::openMainSence()
{
    // Also reached straight from a failed reply, when no battle was loaded, so nothing here may
    // depend on the record or the units.
    Singleton<FightManager>::instance()->setBeginPlayBack(false);
    Singleton<FightLayer>::instance()->resetFightSite();
    BoardRoutes::enterMainScene([]() { BoardRoutes::open(routes::OpenEyes{}); });
    Singleton<FriendManager>::instance()->reqSendFriendList();
}
