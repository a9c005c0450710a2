/*
 * Adds the cost row, the upgrade button and the rise effect to the star board. The button only
 * sends a request; the effect starts once the rise is confirmed and the role's star is above the
 * one shown, whichever comes first. From there the steps call one another: upgradeSuccess flies
 * the cost icons, actionCallback plays the flight armature, armatureCallback animates the new
 * star, starCountCompCallback refills the board and reveals the rows, and delayTimeBlink resumes
 * the blink or opens the top-star board. m_pStarVo, the star shown, decides whether a rise is
 * still to be played.
 */
#include "GameModule/GameTeam/View/UpgradeStarNormal.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/LanguageManager.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/SharedViews/CostItemIcons.h"
#include "GameUI/SharedViews/UpgradeGlow.h"
#include "SharedModule/GameMainUI/HomeScreen.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/View/GrowthCost.h"
#include "GameModule/GameTeam/View/ObtainDialog.h"
#include "GameModule/GameTeam/View/TeamViewConstants.h"
#include "GameModule/GameTeam/View/UpgradeStarCell.h"
#include "GameUI/SharedViews/GoodsIconSyn.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "GameUI/Component/StarQualityComp.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Team/UpgradeStarNormal.ExportJson";
const float kFlySeconds = 0.5f;
}  // namespace GAME_UNITY_ID

const char* const kFlight = "chuangdaizhuangbei";
// Rise states of MstKingManager::checkCanUpgradeMst.
const int kMoneyShort = 1;
// The two results of the check that block the button; updateRiseState leaves it enabled for other
// values.
const int kGoodsShort = 2;

CCPoint worldOrigin(CCNode* pNode)
{
    return pNode ? pNode->convertToWorldSpace(CCPointZero) : CCPointZero;
}
}  // namespace

UpgradeStarNormal::UpgradeStarNormal() = default;

UpgradeStarNormal::~UpgradeStarNormal()
{
    // Comes before the releases because unsubscribing still uses m_pObtainDialog. After a normal
    // onClose the flag makes it do nothing.
    listen(false);
    CC_SAFE_RELEASE(m_pCostButtons);
    CC_SAFE_RELEASE(m_pCostIcons);
    CC_SAFE_RELEASE(m_pFlight);
    CC_SAFE_RELEASE(m_pObtainDialog);
}

bool UpgradeStarNormal::init()
{
    // The base set-up has to run first: it creates the widget layer used below and binds
    // m_pImageFormation, which carries the flight armature.
    if (!initBoard(GAME_UNITY_ID::kLayout, initbuttoneventselector(UpgradeStarNormal::initButtonEvents))) return false;
    m_pCostButtons = CCArray::create();
    m_pCostButtons->retain();
    m_pCostIcons = CCArray::create();
    m_pCostIcons->retain();
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    bindWidgetTable(pRoot);

    m_pFlight = BoardWidgets::createLoadedArmature(kFlight, "UpgradeStarNormal");
    if (m_pFlight) {
        m_pFlight->retain();
        m_pFlight->setVisible(false);
        // The end of this animation is what carries the rise effect on to the star row.
        m_pFlight->getAnimation()->setMovementEventCallFunc(
            this, movementEvent_selector(UpgradeStarNormal::armatureCallback));
        if (m_pImageFormation) m_pImageFormation->addNode(m_pFlight);
    }
    m_pButtonGlow = UpgradeGlow::attachTo(m_Button_Upgrade);
    UpgradeGlow::setPlaying(m_pButtonGlow, true);
    m_pObtainDialog = ObtainDialog::create();
    CC_SAFE_RETAIN(m_pObtainDialog);
    return true;
}

void UpgradeStarNormal::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Button_Upgrade", this, uibuttoneventselector(UpgradeStarNormal::onButton));
}

void UpgradeStarNormal::listen(bool bListen)
{
    // The flag pairs each subscription with one removal, so opening twice or closing twice changes
    // nothing.
    if (bListen == m_bListening) return;
    m_bListening = bListen;
    if (bListen) {
        Singleton<MstKingManager>::instance()->getNotifyContainer().addNotifyInterface(this);
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this);
        if (m_pObtainDialog) m_pObtainDialog->m_obtainEvents.addNotifyInterface(this);
    } else {
        // peekInstance can return null, in which case there is no container left to unsubscribe
        // from.
        if (MstKingManager* pKings = Singleton<MstKingManager>::peekInstance())
            pKings->getNotifyContainer().removeNotifyInterface(this);
        if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
            pRole->m_attributeEvents.removeNotifyInterface(this);
        if (m_pObtainDialog) m_pObtainDialog->m_obtainEvents.removeNotifyInterface(this);
    }
}

void UpgradeStarNormal::onOpen()
{
    listen(true);
    // A confirmation left over from an earlier opening must not start an effect on this one.
    m_bRiseConfirmed = false;
    // Reads the current star row into m_pStarVo, which the cost line below depends on.
    UpgradeStarMax::onOpen();
    if (m_pStarVo) setMaterialData(m_pStarVo->getCostItems(), m_pStarVo->getCostMoneys());
    updateRiseState();
}

void UpgradeStarNormal::onClose()
{
    // Cancels the steps waiting on the board itself, starCountCompCallback and delayTimeBlink, so
    // they don't run after closing.
    stopAllActions();
    listen(false);
    UpgradeStarMax::onClose();
}

void UpgradeStarNormal::setViewsTouchEnabled(bool bEnabled)
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCostButtons, pObject) static_cast<Widget*>(pObject)->setTouchEnabled(bEnabled);
}

void UpgradeStarNormal::playActionEndCallBack()
{
    UpgradeStarMax::playActionEndCallBack();
    GameNotify::postNotification(GuideEvent::UpgradeStarNormal_playActionEndCallBack_UpgradeStarButton,
                                 m_Button_Upgrade ? m_Button_Upgrade->getVirtualRenderer() : nullptr, nullptr);
}

void UpgradeStarNormal::setMaterialData(const std::string& strCostItems, const std::string& strCostMoneys)
{
    // Kept for trackData, which reports the cost last shown here.
    m_strCostItems = strCostItems;
    // Both lists are emptied before the panel check, so they never keep icons of a previous row.
    // With no icons listed, upgradeSuccess skips the flight.
    m_pCostButtons->removeAllObjects();
    m_pCostIcons->removeAllObjects();
    if (!m_PanelItems) return;
    m_PanelItems->removeAllNodes();
    CCAlignNode* pRow = CCAlignNode::create();
    pRow->setAnchorPoint(ccp(0.5f, 0.5f));
    pRow->setAlignMode(kNodeAlignCenter);
    m_PanelItems->addNode(pRow);

    const GrowthCost shown = GrowthCost::parse(strCostItems, strCostMoneys);
    if (shown.bMoney) {
        // Always gold, whatever the money type.
        ResourcesIcon* pGold = ResourcesIcon::create(kRewardGold);
        pGold->setCorlorRightLabelContent(std::to_string(shown.nMoney).c_str(), ccWHITE);
        pRow->addChild(pGold);
        // Gold goes into the icon list alone: it takes part in the flight but has no button to
        // switch on or off.
        m_pCostIcons->addObject(pGold);
    }
    if (shown.nGoodsId != 0) {
        // The first goods alone, needing the number its count text starts with.
        const std::string strFirst = std::to_string(shown.nGoodsId) + "_" + std::to_string(shown.nNeed);
        for (const CostItemIcons::Entry& entry :
             CostItemIcons::fill(pRow, strFirst, 1.0f, this, toucheventselector(UpgradeStarNormal::onItemCallback),
                                 "UpgradeStarNormal", true)) {
            // The two lists serve different users: icons are the starting points in
            // upgradeSuccess, buttons are switched by setViewsTouchEnabled.
            m_pCostIcons->addObject(entry.pIcon);
            m_pCostButtons->addObject(entry.pButton);
        }
    }
    // Aligned last, when the gold and goods icons are all in the row and their sizes can be taken
    // into account.
    pRow->alignItemsHorizontallyWithPadding(TeamViewConstants::kCostPadding, true);
}

void UpgradeStarNormal::updateRiseState()
{
    if (!m_Button_Upgrade) return;
    // Starts from the enabled look and empties the hint, so a shortage shown earlier is gone once
    // it has been met.
    m_Button_Upgrade->setTouchEnabled(true);
    m_Button_Upgrade->setBright(true);
    UpgradeGlow::setPlaying(m_pButtonGlow, true);
    if (m_pLabelText) m_pLabelText->setText("");
    RoleDataEntry* pRole = ownRole();
    // Asks with the role's own king and star, not with m_pStarVo; without a role both are 0.
    const int nState = Singleton<MstKingManager>::instance()->checkCanUpgradeMst(pRole ? pRole->getIntAttribute(RoleKey::kKingId) : 0,
                                                   pRole ? pRole->getIntAttribute(RoleKey::kStar) : 0);
    if (nState != kGoodsShort && nState != kMoneyShort) return;
    m_Button_Upgrade->setTouchEnabled(false);
    m_Button_Upgrade->setBright(false);
    UpgradeGlow::setPlaying(m_pButtonGlow, false);
    if (m_pLabelText)
        m_pLabelText->setText(
            Singleton<LocalString>::instance()->getStringByKey(nState == kGoodsShort ? "18_material" : "18_notEnoughGold"));
}

bool UpgradeStarNormal::checkUpgradeStarMax() const
{
    // Judges the star the board shows: 5 of 5 is the top, 4 of 5 is not. Without a star row the
    // answer is false, so delayTimeBlink stays on this board.
    return m_pStarVo && m_pStarVo->getStar() >= MstKingLookup::getMaxStarByHeroId(m_pStarVo->getHeroId());
}

void UpgradeStarNormal::onButton(Button*)
{
    Sound::playClick();
    // Nothing on the board changes here; the effect waits for backUpgradeStarHero and the role's
    // new star.
    Singleton<MstKingManager>::instance()->reqSendRiseStar();
    GameNotify::postNotification(GuideEvent::UpgradeStarNormal_onButton_UpgradeStarButton, nullptr, nullptr);
}

void UpgradeStarNormal::onItemCallback(CCObject*, ui::TouchEventType eType)
{
    // Reacts to the finished touch alone, and not at all while a guide is running.
    if (eType != ui::TOUCH_EVENT_ENDED || Singleton<GameGuider>::instance()->getGuideState()) return;
    if (!m_pStarVo || !m_pObtainDialog) return;
    Sound::playClick();
    // The dialog is filled from the shown star row's stone fields, not from the icon that was
    // touched.
    m_pObtainDialog->setGoodsData(m_pStarVo->getConStoneId(), m_pStarVo->getConStoneNum());
    m_pObtainDialog->pushUIBoard(Push::kKeepBelow, nullptr);
}

void UpgradeStarNormal::onObtainDialogClose()
{
    // Closing the obtain dialog closes this board along with it.
    close();
}

void UpgradeStarNormal::backUpgradeStarHero(const int&)
{
    trackData(m_strCostItems);
    if (IHomeScreen* pHome = IHomeScreen::current()) pHome->setModelListChanged(true);
    // If the role's star hasn't moved yet, playConfirmedRise returns and the flag stays set, so
    // the next attribute event tries again.
    m_bRiseConfirmed = true;
    playConfirmedRise();
}

void UpgradeStarNormal::updateAttribuite()
{
    if (m_bRiseConfirmed) {
        playConfirmedRise();
        // A cleared flag means the effect has just begun. Refilling the cost now would remove the
        // icons it flies from, so that is left to starCountCompCallback. A flag still set means
        // the star hasn't arrived, and the normal refresh goes on.
        if (!m_bRiseConfirmed) return;
    }
    // Gold, stamina or another value moved: only what the next rise costs and lacks.
    MstKingStarVo* pCurrent = MstKingLookup::getCurrentMstKingStarVo();
    // Refreshes the cost without touching m_pStarVo, so a star that arrives before its
    // confirmation is still seen as new by playConfirmedRise.
    if (pCurrent) setMaterialData(pCurrent->getCostItems(), pCurrent->getCostMoneys());
    updateRiseState();
}

void UpgradeStarNormal::playConfirmedRise()
{
    RoleDataEntry* pRole = ownRole();
    const int nStar = pRole ? pRole->getIntAttribute(RoleKey::kStar) : 0;
    // With star 2 shown, a role star of 3 plays the effect, while 2 means the new value is still
    // to come.
    if (!m_pStarVo || nStar <= m_pStarVo->getStar()) return;
    // Cleared before the effect, so one confirmation plays once. setBaseData then moves m_pStarVo
    // to the new star, which upgradeSuccess needs for its top-star check.
    m_bRiseConfirmed = false;
    setBaseData();
    upgradeSuccess();
}

void UpgradeStarNormal::trackData(const std::string& strCostItems)
{
    Utils::StringDeque parts;
    Utils::split(strCostItems, "_", parts, false);
    // "1203_5" splits into item 1203 and count 5. Text with fewer than two parts, or with an empty
    // id, isn't reported; parts after the second are ignored.
    if (parts.size() < 2 || parts[0].empty()) return;
    ItemVo* pItem = ItemTable::indexRecordForKey(parts[0].c_str());
    if (pItem) Singleton<DataAnalysisManager>::instance()->trackUseItem(pItem->getName(), Utils::converToInt(parts[1]));
}

void UpgradeStarNormal::upgradeSuccess()
{
    ++m_nRiseEffects;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        UpgradeStarCell* pCell = static_cast<UpgradeStarCell*>(pObject);
        if (pCell->getUpgradeLabel()) {
            // Ends the blink and hides the old growth; the labels stay hidden until
            // delayTimeCallback shows them with the new values.
            pCell->getUpgradeLabel()->stopAllActions();
            pCell->getUpgradeLabel()->setVisible(false);
        }
        if (pCell->getBaseLabel()) pCell->getBaseLabel()->setVisible(false);
    }
    if (m_Button_Upgrade) m_Button_Upgrade->setTouchEnabled(!checkUpgradeStarMax());
    // With nothing to fly, no sprite would ever call back, so the next step is called directly.
    if (!m_pCostIcons || m_pCostIcons->count() == 0) {
        actionCallback();
        return;
    }
    CCARRAY_FOREACH(m_pCostIcons, pObject)
    {
        CCNode* pIcon = static_cast<CCNode*>(pObject);
        std::string strImage = TeamViewConstants::kGoldImage;
        // Gold has one fixed picture; for goods the icon's tag is read as the item id that leads
        // to the image name.
        if (!dynamic_cast<ResourcesIcon*>(pIcon)) {
            ItemVo* pItem = ItemVo::sharedVo(pIcon->getTag());
            strImage = goodsPath + "item/" + (pItem ? pItem->getImage() : std::string()) + pngExtension;
        }
        CCSprite* pSprite = CCSprite::create(strImage.c_str());
        // CCSprite::create returns null when the picture can't be loaded. An empty sprite takes
        // its place, because its action sequence is what calls actionCallback.
        if (!pSprite) pSprite = CCSprite::create();
        pSprite->setPosition(ccp(pIcon->getContentSize().width * 0.5f, pIcon->getContentSize().height * 0.5f));
        pIcon->addChild(pSprite);
        // The way from icon to formation image, as a difference of world positions: from (100, 50)
        // to (300, 250) it is (200, 200), plus the fixed offset.
        const CCPoint by = worldOrigin(m_pImageFormation) - worldOrigin(pIcon) + TeamViewConstants::kFlyOffset;
        // Fade, scaling and movement run together for half a second; then the next step is called,
        // and the sprite removes itself last.
        pSprite->runAction(CCSequence::create(
            CCSpawn::create(CCFadeOut::create(GAME_UNITY_ID::kFlySeconds),
                            CCScaleTo::create(GAME_UNITY_ID::kFlySeconds, TeamViewConstants::kFlyScale),
                            CCMoveBy::create(GAME_UNITY_ID::kFlySeconds, by), nullptr),
            CCCallFunc::create(this, callfunc_selector(UpgradeStarNormal::actionCallback)),
            CCRemoveSelf::create(), nullptr));
    }
}

void UpgradeStarNormal::actionCallback()
{
    if (!m_pFlight) {
        // Without the armature its end is reported by hand, so the board still gets its new
        // values.
        armatureCallback(nullptr, COMPLETE, "");
        return;
    }
    m_pFlight->setVisible(true);
    m_pFlight->getAnimation()->playWithIndex(0);
}

void UpgradeStarNormal::armatureCallback(CCArmature*, MovementEventType eType, const char*)
{
    // The armature also reports its start through this callback, which must not move the effect
    // on.
    if (eType != COMPLETE) return;
    if (m_pFlight) {
        m_pFlight->setVisible(false);
        m_pFlight->getAnimation()->stop();
    }
    // setBaseData has already given the row its new count, so the last star is the one just
    // gained.
    if (m_pStarRow) m_pStarRow->playLastStarAction();
    runAction(CCSequence::create(
        CCDelayTime::create(TeamViewConstants::kRowDelay),
        CCCallFunc::create(this, callfunc_selector(UpgradeStarNormal::starCountCompCallback)), nullptr));
}

void UpgradeStarNormal::starCountCompCallback()
{
    setBaseData();
    // Writes the new growth into the rows while their labels are still hidden; the cost follows,
    // now that the icons have flown.
    if (m_pTableView) m_pTableView->reloadData(true);
    if (m_pStarVo) setMaterialData(m_pStarVo->getCostItems(), m_pStarVo->getCostMoneys());
    updateRiseState();
    CCObject* pObject = nullptr;
    int nIndex = 0;
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        UpgradeStarCell* pCell = static_cast<UpgradeStarCell*>(pObject);
        // Rows appear one after another in the order they were made: the first without delay, the
        // sixth after five delays. The action sits on the cell, so the cell's onExit cancels it.
        pCell->runAction(CCSequence::create(
            CCDelayTime::create(nIndex * TeamViewConstants::kRowDelay),
            CCCallFunc::create(pCell, callfunc_selector(UpgradeStarCell::delayTimeCallback)), nullptr));
        ++nIndex;
    }
    // One delay per row plus one more: with six rows the blink comes after seven delays, two after
    // the last row was revealed.
    runAction(CCSequence::create(
        CCDelayTime::create(m_pCells->count() * TeamViewConstants::kRowDelay + TeamViewConstants::kRowDelay),
        CCCallFunc::create(this, callfunc_selector(UpgradeStarNormal::delayTimeBlink)), nullptr));
}

void UpgradeStarNormal::delayTimeBlink()
{
    if (!checkUpgradeStarMax()) {
        blinkRows();
        return;
    }
    // The top star: the board without cost takes its place, for the same king.
    const UnitType eType = getTargetType();
    // Type and id are copied before close(), so nothing is read from this board afterwards.
    const int nBaseId = getBaseId();
    close();
    UpgradeStarMax* pMax = UpgradeStarMax::create();
    pMax->setTargetType(eType);
    // Set before the push because the new board's onOpen looks up the king by this id.
    pMax->setBaseId(nBaseId);
    pMax->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}
