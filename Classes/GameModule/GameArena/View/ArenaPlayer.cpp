/*
 * Shows one arena opponent and turns touches on it into calls to its listeners. A tap on the
 * figure goes from ArenaPlayerModel through clickPlayer to selectPlayer, while the challenge
 * button goes through onUIButton to fightPlayer. setPlayerVo, which needs a successful init, fills
 * in the opponent and makes it idle; setPlayerState then picks the mark and, for a selected
 * opponent, starts the countdown to the next fight. That time is held by ArenaManager and not by
 * the opponent, so it is read again at each tick.
 */
#include "GameModule/GameArena/View/ArenaPlayer.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "GameData/LanguageManager.h"
#include "GameData/TimeFormat.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameArena/PrestigeModel.h"
#include "GameModule/GameArena/View/ArenaConfirmBoards.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameUI/Bubble/BubbleView.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "Arena/ArenaPlayer.ExportJson";
}  // namespace GAME_UNITY_ID

const int kCdStyle = 4;
const float kCdTick = 1.0f;
const char* const kChallengeBox = "Box_Button_Challenge";
const char* const kCdBox = "Box_ImageView_Cd";
// Indexed by the state in setPlayerState, so the order here must follow the values of
// ArenaPlayerEnum.
const char* const kMarkBoxes[] = {"Box_Panel_Bubble", "Box_Img_Task", "Box_Panel_Selected"};

// The switch is returned retained; the destructor of ArenaPlayer gives that reference back.
CCWidgetBoxSwitch* makeSwitch(Widget* pRoot, std::initializer_list<const char*> boxes)
{
    CCWidgetBoxSwitch* pSwitch = CCWidgetBoxSwitch::create();
    pSwitch->retain();
    for (const char* pszBox : boxes) pSwitch->registerUIWidgetByName(pszBox, pRoot);
    return pSwitch;
}

}  // namespace

bool ArenaPlayerModel::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    // Offered by the scene's router as drawn: what lies over the figure takes a touch there alone.
    return m_pUnit && m_pUnit->isHit(pTouch->getLocation());
}

// The finger must also lift on the figure, so sliding off it cancels the tap. The id is copied
// first, and the listeners get the same one even if a listener changes the model's data.
void ArenaPlayerModel::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    if (!m_pUnit || !m_pUnit->isHit(pTouch->getLocation())) return;
    const long long llPlayerId = m_playerVo.playerId;
    m_clickContainer.notifyInterface([llPlayerId](IClickArenaPlayer* pListener) { pListener->clickPlayer(llPlayerId); });
}

// Replaces the figure with the one the star table names for this hero and star. Without a row
// there is no figure, and with m_pUnit null the model takes no touches either.
void ArenaPlayerModel::setModelSkin(int nHeroId, int nStar)
{
    if (m_pUnit) {
        m_pUnit->removeFromParent();
        m_pUnit = nullptr;
    }
    MstKingStarVo* pStar = MstKingLookup::getMstStarVoByIdAndStar(nHeroId, nStar);
    if (!pStar) {
        CCLog("ArenaPlayerModel: no MstKingStarConfig row for king %d at star %d; the opponent shows no figure",
              nHeroId, nStar);
        return;
    }
    m_pUnit = HeroUnit::create();
    m_pUnit->loadSkin(playerSkinPath, pStar->getModel());
    addChild(m_pUnit, 0);
    // A tap on the figure chooses the opponent.
    markAsControl(this);
    // A new figure takes the tint the model holds.
    const bool bSelected = m_bSelected;
    // setSelected returns early when nothing changes, so the flag is flipped first to force the
    // colouring. A selected model goes from true to false here, and setSelected(true) then paints
    // the new body.
    m_bSelected = !bSelected;
    setSelected(bSelected);
}

// Full white leaves the body's own colours, and 128 of 255 darkens them to about half. The flag is
// stored even without a figure, so one loaded later gets the right tint.
void ArenaPlayerModel::setSelected(bool bSelected)
{
    if (bSelected == m_bSelected) return;
    m_bSelected = bSelected;
    if (CCArmature* pBody = m_pUnit ? m_pUnit->getBodyArmature() : nullptr)
        pBody->setColor(bSelected ? ccc3(255, 255, 255) : ccc3(128, 128, 128));
}

ArenaPlayer::~ArenaPlayer()
{
    unschedule(schedule_selector(ArenaPlayer::updateCdTime));
    // The model is null when init stopped early. Otherwise it must forget this listener, because
    // the node may outlive the opponent that listens to it.
    if (m_pModel) {
        m_pModel->m_clickContainer.removeNotifyInterface(this);
        m_pModel->setTouchEnabled(false);
    }
    CC_SAFE_RELEASE(m_pStateSwitch);
    CC_SAFE_RELEASE(m_pMarkSwitch);
    CC_SAFE_RELEASE(m_pButtonSwitch);
}

bool ArenaPlayer::init()
{
    if (!CCNode::init()) return false;
    if (!initWidgetLayer(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(ArenaPlayer::initWidgetEvent))) return false;
    Widget* pRoot = getRootUIWidget();
    const bool bBound = bindWidgets(pRoot, {{"Panel_Model", m_pModelPanelWidget},
                                            {"ImageView_ModelLight", m_pModelLightWidget},
                                            {"Label_MedalLev", m_pMedalLevLabel},
                                            {"Label_Name", m_pNameLabel},
                                            {"Label_Level", m_pLevLabel},
                                            {"Label_FightValue", m_pFightValueLabel},
                                            {"Label_Cd", m_pCdTimeLabel},
                                            {"Box_Panel_Bubble", m_pBubbleWidget},
                                            {"AtlasLabel_ranking", m_AtlasLabelRanking},
                                            {kChallengeBox, m_pChallengeBox}});
    // These boxes are reached by name through the switches and, but for the mark and button boxes
    // bound above, have no member; a layout without one of them fails here, before a switch is
    // built on it.
    for (const char* pszBox : {"Box_Img_Die", "Box_Panel_Player", "Box_Img_Task", "Box_Panel_Selected", kCdBox})
        if (!bindWidget<Widget>(pRoot, pszBox)) return false;
    if (!bBound) return false;
    m_pStateSwitch = makeSwitch(pRoot, {"Box_Img_Die", "Box_Panel_Player"});
    m_pStateSwitch->switchToWidgetByName("Box_Panel_Player");
    m_pMarkSwitch = makeSwitch(pRoot, {kMarkBoxes[0], kMarkBoxes[1], kMarkBoxes[2]});
    m_pMarkSwitch->hideAllWidget();
    m_pButtonSwitch = makeSwitch(pRoot, {kChallengeBox, kCdBox});
    m_pButtonSwitch->switchToWidgetByName(kChallengeBox);
    m_pModel = ArenaPlayerModel::create();
    m_pModelPanelWidget->addNode(m_pModel);
    m_pModel->m_clickContainer.addNotifyInterface(this, true);
    return true;
}

// Both buttons share onUIButton, which tells them apart by widget name. The challenge box is a
// button and also one of the two boxes of the button switch.
void ArenaPlayer::initWidgetEvent(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"Button_ClearCd", kChallengeBox})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(ArenaPlayer::onUIButton));
}

void ArenaPlayer::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "Button_ClearCd")
        clickRemoveCd();
    else if (strName == kChallengeBox)
        clickChallenge();
}

// Pushes the board that deals with the cooldown and changes nothing itself; the button comes back
// through backRemoveFightCd. The board is autoreleased first, so one whose init fails is still
// freed.
void ArenaPlayer::clickRemoveCd()
{
    if (isNeedTouchRoute()) return;
    Sound::playClick();
    RemoveArenaCdBoard* pBoard = new RemoveArenaCdBoard();
    pBoard->autorelease();
    if (pBoard->init())
        pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip, Push::kLoadNextFrame);
}

// The guide hears of the tap even when the touch check below then drops it.
void ArenaPlayer::clickChallenge()
{
    GameNotify::postNotification(GuideEvent::ArenaPlayer_clickChallenge_PlayerUIButton, nullptr, nullptr);
    if (isNeedTouchRoute()) return;
    const long long llPlayerId = m_playerVo.playerId;
    const int nRank = m_playerVo.rank;
    m_selectContainer.notifyInterface(
        [llPlayerId, nRank](ISelectArenaPlayer* pListener) { pListener->fightPlayer(llPlayerId, nRank); });
}

// The medal level is worked out from the opponent's prestige. The state is set last, so a reused
// opponent loses its earlier mark and light, but the challenge or cooldown button stays as it was.
void ArenaPlayer::setPlayerVo(const ArenaProtocol::ArenaPlayerVO& player)
{
    m_playerVo = player;
    RowLabel::showName(m_pNameLabel, player.roleName);
    m_pLevLabel->setText(std::to_string(player.level));
    m_pFightValueLabel->setText(std::to_string(player.fightCapacity));
    m_pMedalLevLabel->setText(std::to_string(PrestigeTable::sharedTable()->getPrestigeLevByValue(player.prestige)));
    m_pModel->setPlayerVo(player);
    m_pModel->setModelSkin(player.heroId, player.star);
    m_AtlasLabelRanking->setStringValue(std::to_string(player.rank));
    m_pStateSwitch->switchToWidgetByName("Box_Panel_Player");
    setPlayerState(kArenaPlayerIdle);
}

// The next fight time is in milliseconds and is cut to whole seconds before the server clock is
// taken off: 90500 becomes 90, and at clock 60 that leaves 30. Zero or less means the wait is
// over.
long ArenaPlayer::secondsToNextFight() const
{
    const long long llNext = Singleton<ArenaManager>::instance()->getNextFightTime() / 1000;
    return static_cast<long>(llNext - Singleton<Clock>::instance()->getServerUtcTimeNow());
}

// Idle and task change the mark and put the light out. Selected also lights the figure and, while
// a wait remains, swaps the challenge button for the countdown.
void ArenaPlayer::setPlayerState(ArenaPlayerEnum eState)
{
    m_eState = eState;
    m_pModelLightWidget->setVisible(false);
    if (eState == kArenaPlayerIdle || eState == kArenaPlayerTask) m_pMarkSwitch->switchToWidgetByName(kMarkBoxes[eState]);
    if (eState != kArenaPlayerSelected) return;
    m_pMarkSwitch->switchToWidgetByName(kMarkBoxes[kArenaPlayerSelected]);
    m_pModelLightWidget->setVisible(true);
    CCScheduler* pScheduler = CCDirector::sharedDirector()->getScheduler();
    // Selecting twice must not leave two countdowns, so an earlier one is stopped before the time
    // is looked at.
    pScheduler->unscheduleSelector(schedule_selector(ArenaPlayer::updateCdTime), this);
    const long lLeft = secondsToNextFight();
    if (lLeft <= 0) return;
    pScheduler->scheduleSelector(schedule_selector(ArenaPlayer::updateCdTime), this, kCdTick, false);
    m_pButtonSwitch->switchToWidgetByName(kCdBox);
    // The first tick comes a full second later, so the text is written at once to keep an old time
    // from showing.
    m_pCdTimeLabel->setText(getTimeFormate(lLeft, kCdStyle));
}

// Works out the rest from the clock instead of counting down, so late or skipped ticks add no
// error. At zero it stops its own timer and brings the challenge button back.
void ArenaPlayer::updateCdTime(float)
{
    const long lLeft = secondsToNextFight();
    if (lLeft > 0) {
        m_pCdTimeLabel->setText(getTimeFormate(lLeft, kCdStyle));
        return;
    }
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(ArenaPlayer::updateCdTime), this);
    m_pButtonSwitch->switchToWidgetByName(kChallengeBox);
}

// Runs one tick by hand. The button returns at once if the manager's next fight time has already
// passed; if not, the text is refreshed and the countdown goes on.
void ArenaPlayer::backRemoveFightCd()
{
    updateCdTime(0);
}

// Answers by the box the button switch left visible, not by the state, as a selected opponent may
// still be waiting out the cooldown.
bool ArenaPlayer::isChallengeShown() const
{
    return m_pChallengeBox->isVisible();
}

// Passes the model's tap on to this opponent's own listeners. Nothing is marked as selected here;
// that takes setPlayerState and setSelected.
void ArenaPlayer::clickPlayer(long long llPlayerId)
{
    m_selectContainer.notifyInterface([llPlayerId](ISelectArenaPlayer* pListener) { pListener->selectPlayer(llPlayerId); });
}

// The bubble's panel is one of the mark boxes and gives way to the others, so opponents that are
// not idle are skipped. An older bubble is removed first, and an empty slogan is replaced by the
// default text.
void ArenaPlayer::showBubble()
{
    if (m_eState != kArenaPlayerIdle) return;
    m_pBubbleWidget->removeAllNodes();
    BubbleView* pBubble = BubbleView::create(1.0f);
    pBubble->showBubble(m_playerVo.slogan.empty()
                            ? std::string(Singleton<LocalString>::instance()->getStringByKey("7_arenaSlogan"))
                            : m_playerVo.slogan);
    m_pBubbleWidget->addNode(pBubble);
}

void ArenaPlayer::removeBubble()
{
    m_pBubbleWidget->removeAllNodes();
}

// Changes the tint of the figure alone; mark, light and countdown belong to setPlayerState.
void ArenaPlayer::setSelected(bool bSelected)
{
    if (m_pModel) m_pModel->setSelected(bSelected);
}

// Covers the touch route and the figure; the challenge button's own switch is setBtnTouchEnable.
void ArenaPlayer::setTouchEnabled(bool bEnable)
{
    setTouchRouteEnabled(bEnable);
    if (m_pModel) m_pModel->setTouchEnabled(bEnable);
}

void ArenaPlayer::setBtnTouchEnable(bool bEnable)
{
    m_pChallengeBox->setTouchEnabled(bEnable);
}
