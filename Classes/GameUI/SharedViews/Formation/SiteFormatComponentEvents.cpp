/*
 * Keeps the formation editor current while it is on screen. onEnter subscribes to the editor's
 * source, draws everything and starts the tutorial's posts; onExit unsubscribes and withdraws what
 * the guide was given. In between, each change handler redraws as much as its event affects, from
 * the own grid alone to a full updateSiteFormatComp. Handlers that change the fight value arm its
 * animation before updateMyPower sets the new number. The tip board's daily state lives in the
 * user defaults, apart from this cycle.
 */
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "GameGuider/FingerPlace.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "GameUI/SharedViews/Formation/FormatCanUpTipsBoard.h"
#include "GameUI/SharedViews/Formation/FormationEditorSource.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/SharedViews/Formation/FormationEditorShared.h"

namespace {

const char* const kTipsDayKey = "FomatesTipsUpdate";
// The editor settles on screen this long before the tutorial looks at it again.
const float kGuideDelay = 0.3f;

}  // namespace

void SiteFormatComponent::initFormatTipsBoardState()
{
    m_pFormatTipsBoard = new FormatCanUpTipsBoard();
    m_pFormatTipsBoard->init();
    m_pFormatTipsBoard->setSiteFormat(this);
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    struct tm* pToday = Singleton<Clock>::instance()->getServerZoneDateNow();
    // A missing server date counts as day 0, the same as the default of the stored day, so with
    // nothing stored yet the flag stays as it was read.
    const int nDay = pToday ? pToday->tm_mday : 0;
    const int nStoredDay = pDefaults->getIntegerForKey(kTipsDayKey, 0);
    m_bOpenFormatTips = pDefaults->getBoolForKey(FormationEditorShared::kTipsOpenKey, false);
    // Only a changed day with the tip switched off gets further: stored 14 and today 15 switches
    // it on and stores 15. A tip that is still on leaves the stored day untouched.
    if (nDay == nStoredDay || m_bOpenFormatTips) return;
    m_bOpenFormatTips = true;
    pDefaults->setIntegerForKey(kTipsDayKey, nDay);
    pDefaults->setBoolForKey(FormationEditorShared::kTipsOpenKey, true);
    pDefaults->flush();
}

void SiteFormatComponent::onEnter()
{
    CCWidgetLayer::onEnter();
    setTouchEnable(true);
    formationEditorSource().listenEditorEvents(this);
    updateSiteFormatComp();
    onGameGuideOnEnter();
    // The delay runs as an action of this node, and cocos2d-x advances those only while the node
    // is running, so the late post does not go out after the editor has left the screen.
    runAction(CCSequence::create(CCDelayTime::create(kGuideDelay),
                                 CCCallFunc::create(this, callfunc_selector(SiteFormatComponent::delayTimeGudie)),
                                 nullptr));
}

void SiteFormatComponent::onExit()
{
    setTouchEnable(false);
    formationEditorSource().stopEditorEvents(this);
    if (m_pFightCapacity) m_pFightCapacity->stopAnimation();
    // The guide holds the cell without owning it.
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    // The guide may have moved on to another object since, so its target is cleared only while it
    // is still this editor's cell.
    if (m_pGuideCell && pGuider->getSpecialObject() == m_pGuideCell) pGuider->setSpecialObject(nullptr);
    // onGameGuideOnEnter installs the drag source whenever it sets m_pGuideCell, so a set cell
    // shows that one is in place. Its lambda captures this and must not outlive the editor.
    if (m_pGuideCell) setFingerDragSource(nullptr);
    m_pGuideCell = nullptr;
    CCWidgetLayer::onExit();
}

void SiteFormatComponent::onChallenge(int nResult)
{
    formationEditorSource().answerStageChallenge(nResult);
}

void SiteFormatComponent::onUpdateFormationMainView()
{
    m_pFightCapacity->setNeedPlayAnimation(true);
    updateSiteFormatComp();
}

void SiteFormatComponent::onUpdatePositionView()
{
    m_pFightCapacity->setNeedPlayAnimation(true);
    updateSiteFormatComp();
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_onUpdatePositionView__UpdatePosition,
                                 nullptr, nullptr);
    Widget* pGuide = findWidget<Widget>(getRootUIWidget(), "Image_Guide_2");
    if (pGuide) {
        // The marker is hidden, yet its renderer still goes out below as the anchor of the guide's
        // post.
        pGuide->setVisible(false);
        markGuidePlace(pGuide->getVirtualRenderer());
    }
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_onEnter_Image_Guide_2,
                                 pGuide ? pGuide->getVirtualRenderer() : nullptr, nullptr);
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_onUpdatePositionView__UpdatePosition_Front,
                                 nullptr, nullptr);
    Widget* pFight = findWidget<Widget>(getRootUIWidget(), "btn_fight");
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_onUpdatePositionView_onChallenge,
                                 pFight ? pFight->getVirtualRenderer() : nullptr, nullptr);
    // The guide lets go of its place once the step that asked for it has ended.
    if (m_pFormationSelfArea && m_pGuideCell &&
        Singleton<GameGuider>::instance()->getSpecialObject() != m_pGuideCell)
        m_pFormationSelfArea->markGuideCell(nullptr);
}

void SiteFormatComponent::onUpdateFormationError()
{
    updateSiteFormatComp();
}

void SiteFormatComponent::updateAttribuite()
{
    if (m_pFormationSelfArea) m_pFormationSelfArea->redraw();
}

void SiteFormatComponent::onGoodsUpdate(GridBackpack* pPackage)
{
    if (pPackage != formationEditorSource().wornPackage()) return;
    m_pFightCapacity->setNeedPlayAnimation(true);
    updateMyPower();
    // The steps are those of updateSiteFormatComp without the enemy area's attack marks, which a
    // change of equipment does not replay.
    resetFormatState();
    updatePetList();
}

void SiteFormatComponent::updatePetAttribute()
{
    m_pFightCapacity->setNeedPlayAnimation(true);
    updateMyPower();
}
