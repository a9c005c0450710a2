/*
 * Ties the editor to the game's events while it is on screen. Entering subscribes to formation,
 * role, worn equipment and pet changes, and leaving undoes the same four. The handlers differ in
 * how much they refresh: some rebuild the whole editor and drop the selection, others only rewrite
 * the placed count or redraw the own area. The tutorial is notified from here too, with the
 * renderers of the widgets it points at.
 */
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "GameGuider/FingerPlace.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameWorldMap/View/FormatCanUpTipsBoard.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameModule/GameWorldMap/View/SiteFormatComponent.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameWorldMap/View/WorldMapViewConstants.h"

namespace {

const char* const kTipsDayKey = "FomatesTipsUpdate";
// The package of the equipment the units wear.
const int kWornPackage = 3;
// The editor settles on screen this long before the tutorial looks at it again.
const float kGuideDelay = 0.3f;

}  // namespace

// Switches the tips on at the first opening on a new day. With 14 stored, today 15 and the flag
// off, the flag goes on and 15 is saved. If the flag is off again later that day, the stored 15
// matches and it stays off.
void SiteFormatComponent::initFormatTipsBoardState()
{
    m_pFormatTipsBoard = new FormatCanUpTipsBoard();
    m_pFormatTipsBoard->init();
    m_pFormatTipsBoard->setSiteFormat(this);
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    struct tm* pToday = Singleton<Clock>::instance()->getServerZoneDateNow();
    // Without a date the day is 0, which equals the default of a key never stored, so the tips are
    // then not forced on.
    const int nDay = pToday ? pToday->tm_mday : 0;
    const int nStoredDay = pDefaults->getIntegerForKey(kTipsDayKey, 0);
    m_bOpenFormatTips = pDefaults->getBoolForKey(WorldMapViewConstants::kTipsOpenKey, false);
    if (nDay == nStoredDay || m_bOpenFormatTips) return;
    m_bOpenFormatTips = true;
    pDefaults->setIntegerForKey(kTipsDayKey, nDay);
    pDefaults->setBoolForKey(WorldMapViewConstants::kTipsOpenKey, true);
    pDefaults->flush();
}

void SiteFormatComponent::onEnter()
{
    CCWidgetLayer::onEnter();
    setTouchEnable(true);
    Singleton<FormationManager>::instance()->m_formationEvents.addNotifyInterface(this);
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this);
    // The worn package may be absent, in which case there is nothing to subscribe to; onExit makes
    // the same test.
    if (GridBackpack* pWorn = Singleton<BackpackManager>::instance()->getPackage(kWornPackage))
        pWorn->m_backPackEvents.addNotifyInterface(this);
    Singleton<PetEnlistManager>::instance()->m_attributeEvents.addNotifyInterface(this);
    updateSiteFormatComp();
    onGameGuideOnEnter();
    // The delay runs as an action of this node, so removing the node with cleanup also cancels the
    // pending call.
    runAction(CCSequence::create(CCDelayTime::create(kGuideDelay),
                                 CCCallFunc::create(this, callfunc_selector(SiteFormatComponent::delayTimeGudie)),
                                 nullptr));
}

void SiteFormatComponent::onExit()
{
    // Mirrors onEnter. A subscription added there needs its removal here, or the editor would
    // still be notified after it left the screen.
    setTouchEnable(false);
    Singleton<FormationManager>::instance()->m_formationEvents.removeNotifyInterface(this);
    Singleton<RoleManager>::instance()->m_attributeEvents.removeNotifyInterface(this);
    if (GridBackpack* pWorn = Singleton<BackpackManager>::instance()->getPackage(kWornPackage))
        pWorn->m_backPackEvents.removeNotifyInterface(this);
    Singleton<PetEnlistManager>::instance()->m_attributeEvents.removeNotifyInterface(this);
    if (m_pFightCapacity) m_pFightCapacity->stopAnimation();
    // The guide holds the cell without owning it.
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    // Cleared only while the guide still points at this cell, so a target set since by something
    // else is kept.
    if (m_pGuideCell && pGuider->getSpecialObject() == m_pGuideCell) pGuider->setSpecialObject(nullptr);
    if (m_pGuideCell) setFingerDragSource(nullptr);
    m_pGuideCell = nullptr;
    CCWidgetLayer::onExit();
}

void SiteFormatComponent::onChallenge(int nResult)
{
    Singleton<PlayFightMode>::instance()->onChallenge(nResult);
}

void SiteFormatComponent::onUpdateFormationMainView()
{
    // Not checked for null: init makes the power node, and the subscriptions that lead here start
    // in onEnter.
    m_pFightCapacity->setNeedPlayAnimation(true);
    updateSiteFormatComp();
}

void SiteFormatComponent::onUpdatePositionView()
{
    m_pFightCapacity->setNeedPlayAnimation(true);
    // The editor is refreshed before the guide is notified, so the guide's steps start from the
    // new state.
    updateSiteFormatComp();
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_onUpdatePositionView__UpdatePosition,
                                 nullptr, nullptr);
    Widget* pGuide = findWidget<Widget>(getRootUIWidget(), "Image_Guide_2");
    if (pGuide) {
        // The picture only marks a place. It is hidden, yet its renderer is still handed to
        // markGuidePlace and to the notification below. If the widget is missing, the notification
        // goes out with null.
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
    // Compared by pointer, so a change in any package but the worn one is ignored.
    if (pPackage != Singleton<BackpackManager>::instance()->getPackage(kWornPackage)) return;
    m_pFightCapacity->setNeedPlayAnimation(true);
    updateMyPower();
    // The same steps as updateSiteFormatComp, but without the enemy's attack animation.
    resetFormatState();
    updatePetList();
}

void SiteFormatComponent::updatePetAttribute()
{
    m_pFightCapacity->setNeedPlayAnimation(true);
    // Rewrites the placed count only; the selection and the list stay, so a pick in progress
    // survives a pet update.
    updateMyPower();
}
