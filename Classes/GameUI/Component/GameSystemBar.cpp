#include "GameUI/Component/GameSystemBar.h"

#include <string>

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/ActionFactory.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {
const char* const kLayout = "ResBar/SystemBar.ExportJson";
// Plain text: the bar can be destroyed by a singleton at exit, after file-scope strings are gone.
const char* const kMapArmatureFile = "android/animation/ui/maoxian_tubiao/maoxian_tubiao.ExportJson";
const char* const kOpenTexture = "Components/btn_open.png";
const char* const kCloseTexture = "Components/btn_close.png";
const int kClickSoundId = 107;
const float kSlideSeconds = 0.1f;
const float kSlide = 100;

// Module buttons by index; the unlock table's posIndex is the index plus 1.
const char* const kButtonNames[] = {"btn_devils", "map", "btn_goldmst", "btn_diary", "btn_arena", "btn_synthesis",
                                    "btn_forge", "btn_relic", "btn_backpack", "btn_team", "btn_task"};
const int kNamedButtons = sizeof(kButtonNames) / sizeof(kButtonNames[0]);
const int kMapButton = 1;
const int kGoldMonsterButton = 2;
const char* const kSlotSources[] = {"btn_arena", "btn_relic", "btn_diary", "btn_task", "btn_synthesis",
                                    "btn_forge", "btn_backpack", "btn_team", "btn_devils"};
const char* const kMapSlotSources[] = {"map", "btn_goldmst"};
// Orders at and above this one take the upper slots.
const int kUpperOrder = 21;
// Buttons every player has, at these orders when the table names none.
const std::pair<int, int> kFixedOrders[] = {{7, 8}, {8, 9}, {4, 10}, {9, 0}};
// getBtnPos: n to button index.
const std::pair<int, int> kFlyTargets[] = {{1, 4}, {2, 7}, {3, 3}, {5, 5}, {6, 6}};

std::string s_strLastChapter;

// Full opacity again on the node and everything below it, after a fade left it see-through.
void restoreDiGui(CCNode* pNode)
{
    pNode->setOpacity(255);
    CCObject* pChild = NULL;
    CCARRAY_FOREACH(pNode->getChildren(), pChild)
    {
        restoreDiGui(static_cast<CCNode*>(pChild));
    }
}
}  // namespace

GameSystemBar::GameSystemBar()
    : m_pMapAni(NULL),
      m_pTurnBtn(NULL),
      m_pChapter(NULL),
      m_pSysPanel(NULL),
      m_pFuncPanel(NULL),
      m_bTurnningOn(true),
      m_nViewType(kViewMain),
      m_bNeedMoveBack(true),
      m_bHasNewTip(false),
      m_pHidePanels(CCArray::create())
{
    m_pHidePanels->retain();
    for (Widget*& pButton : m_pFuncBar) pButton = NULL;
    for (ImageView*& pDot : m_pImageNews) pDot = NULL;
    Singleton<MainUITipManager>::instance()->m_tipEvents.addNotifyInterface(this);
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(kMapArmatureFile);
}

GameSystemBar::~GameSystemBar()
{
    m_pHidePanels->release();
    if (m_pMapAni) m_pMapAni->removeAllNodes();
    if (MainUITipManager* pTips = Singleton<MainUITipManager>::peekInstance())
        pTips->m_tipEvents.removeNotifyInterface(this);
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(kMapArmatureFile);
    m_mapButtonOrder.clear();
}

GameSystemBar* GameSystemBar::create()
{
    GameSystemBar* pBar = new GameSystemBar();
    pBar->init();
    pBar->autorelease();
    return pBar;
}

bool GameSystemBar::init()
{
    if (!initWidgetLayer(kLayout, this, initbuttoneventselector(GameSystemBar::initButtonEvents))) return false;
    Widget* pRoot = getRootUIWidget();
    // A missing piece is logged and left out; the bar works with the rest.
    for (int i = 0; i < kNamedButtons; ++i) m_pFuncBar[i] = BoardWidgets::find<Widget>(pRoot, kButtonNames[i], "m_pFuncBar[i]");
    for (int i = 0; i < kLowerSlots; ++i) {
        Widget* pSource = BoardWidgets::find<Widget>(pRoot, kSlotSources[i], "m_ptSlots[i]");
        m_ptSlots[i] = pSource ? pSource->getPosition() : CCPointZero;
    }
    for (int i = 0; i < kUpperSlots; ++i) {
        Widget* pSource = BoardWidgets::find<Widget>(pRoot, kMapSlotSources[i], "m_ptMapSlots[i]");
        m_ptMapSlots[i] = pSource ? pSource->getPosition() : CCPointZero;
    }
    m_pTurnBtn = BoardWidgets::find<Button>(pRoot, "btn_navigation", "m_pTurnBtn");
    m_pChapter = BoardWidgets::find<Label>(pRoot, "stronghold", "m_pChapter");
    m_pSysPanel = BoardWidgets::find<Widget>(pRoot, "system_panel", "m_pSysPanel");
    m_pFuncPanel = BoardWidgets::find<Widget>(pRoot, "function_panel", "m_pFuncPanel");
    m_pMapAni = BoardWidgets::find<Widget>(pRoot, "map_ani", "m_pMapAni");
    for (int i = 0; i < kRedDots; ++i) {
        m_pImageNews[i] = BoardWidgets::find<ImageView>(pRoot, ("img_new_" + std::to_string(i)).c_str(), "m_pImageNews[i]");
        if (m_pImageNews[i]) m_pImageNews[i]->setVisible(false);
    }
    if (m_pMapAni) {
        CCArmature* pArmature = CCArmature::create("maoxian_tubiao");
        pArmature->setAnchorPoint(ccp(0.5f, 0.5f));
        pArmature->setPosition(ccp(40, 60));
        if (pArmature->getAnimation()->getMovementCount() > 0) pArmature->getAnimation()->playWithIndex(0);
        m_pMapAni->addNode(pArmature);
    }
    return true;
}

void GameSystemBar::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_navigation", this, uibuttoneventselector(GameSystemBar::onNavigation));
}

void GameSystemBar::onNavigation(Button* pButton)
{
    Singleton<SoundManager>::instance()->playEffectById(kClickSoundId, false);
    // Refused until the slide's end makes it touchable again.
    pButton->setTouchEnabled(false);
    playButtonAction();
}

void GameSystemBar::setViewTypeAndBtnSwitch(int nViewType, bool bTurnningOn)
{
    m_nViewType = nViewType;
    m_bTurnningOn = bTurnningOn;
}

void GameSystemBar::setUIPanelHide(CCNode* pNode)
{
    if (pNode) m_pHidePanels->addObject(pNode);
}

void GameSystemBar::setButtonShown(int nIndex, bool bShown)
{
    if (!m_pFuncBar[nIndex]) return;
    m_pFuncBar[nIndex]->setVisible(bShown);
    m_pFuncBar[nIndex]->setTouchEnabled(bShown);
}

void GameSystemBar::hideButton()
{
    m_mapButtonOrder.clear();
    const int nLevel = Singleton<RoleManager>::instance()->getLevel();
    CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(ConditionConfig);
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(pRows, pElement)
    {
        ConditionVo* pRow = dynamic_cast<ConditionVo*>(pElement->getObject());
        if (!pRow || !ConditionRule::namesBarButton(*pRow)) continue;
        const int nIndex = pRow->getPosIndex() - 1;
        // The table may only name the buttons the bar has.
        if (nIndex >= kNamedButtons) {
            CCLog("ConditionConfig id = %d: posIndex %d names no button of the system bar", pRow->getId(),
                  pRow->getPosIndex());
            continue;
        }
        if (ConditionRule::showsBarButton(*pRow, nLevel)) {
            setButtonShown(nIndex, true);
            m_mapButtonOrder.insert(std::make_pair(pRow->getPosOrder(), nIndex));
        } else if (pRow->getPosOrder() != kUpperOrder) {
            setButtonShown(nIndex, false);
        }
    }
    setButtonShown(kGoldMonsterButton, false);
    sortButton();
}

void GameSystemBar::sortButton()
{
    for (const auto& fixed : kFixedOrders) m_mapButtonOrder.insert(fixed);
    auto dropOrder = [this](int nOrder) {
        auto found = m_mapButtonOrder.find(nOrder);
        if (found == m_mapButtonOrder.end()) return;
        setButtonShown(found->second, false);
        m_mapButtonOrder.erase(found);
    };
    if (m_nViewType == kViewArena || m_nViewType == kViewEquipTower) dropOrder(m_nViewType);
    if (m_nViewType == kViewWorldMap) {
        setButtonShown(kMapButton, false);
        m_mapButtonOrder.erase(kUpperOrder);
    }
    if (m_nViewType == kViewGoldMonster) dropOrder(kViewGoldMonster);
    m_mapButtonOrder.erase(kViewGoldMonster);

    int nLower = 0;
    int nUpper = 0;
    for (const auto& entry : m_mapButtonOrder) {
        Widget* pButton = m_pFuncBar[entry.second];
        const bool bUpper = entry.first >= kUpperOrder;
        int& nNext = bUpper ? nUpper : nLower;
        if (nNext >= (bUpper ? kUpperSlots : kLowerSlots)) {
            CCLog("GameSystemBar: no slot left for order %d", entry.first);
            continue;
        }
        const CCPoint& slot = bUpper ? m_ptMapSlots[nNext] : m_ptSlots[nNext];
        ++nNext;
        if (pButton) pButton->setPosition(slot);
    }
}

CCPoint GameSystemBar::getBtnPos(int n)
{
    for (const auto& target : kFlyTargets) {
        if (target.first != n) continue;
        Widget* pButton = m_pFuncBar[target.second];
        return pButton ? pButton->convertToWorldSpace(CCPointZero) : CCPointZero;
    }
    return CCPointZero;
}

void GameSystemBar::setLaidOutTouchable(bool bTouchable)
{
    for (const auto& entry : m_mapButtonOrder)
        if (entry.second != kMapButton && m_pFuncBar[entry.second]) m_pFuncBar[entry.second]->setTouchEnabled(bTouchable);
}

void GameSystemBar::fadeHidePanels(bool bIn)
{
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pHidePanels, pObject)
    {
        if (bIn) ActionFactory::fadeInDiGui(static_cast<CCNode*>(pObject));
        else ActionFactory::fadeOutDiGui(static_cast<CCNode*>(pObject));
    }
    scheduleOnce(schedule_selector(GameSystemBar::hideUIPanelCallBack), kSlideSeconds);
}

void GameSystemBar::playButtonAction()
{
    CCCallFunc* pSetVisible = CCCallFunc::create(this, callfunc_selector(GameSystemBar::callBackSetVisble));
    if (m_bTurnningOn) {
        m_bTurnningOn = false;
        if (m_pTurnBtn) m_pTurnBtn->loadTextureNormal(kOpenTexture, UI_TEX_TYPE_PLIST);
        if (m_pFuncPanel) {
            ActionFactory::fadeOutDiGui(m_pFuncPanel);
            m_pFuncPanel->runAction(CCSequence::create(CCMoveBy::create(kSlideSeconds, ccp(kSlide, 0)), pSetVisible, NULL));
        } else {
            callBackSetVisble();
        }
        setLaidOutTouchable(false);
        fadeHidePanels(true);
        if (m_bHasNewTip && m_pImageNews[0]) m_pImageNews[0]->setVisible(true);
    } else {
        m_bTurnningOn = true;
        if (m_pTurnBtn) m_pTurnBtn->loadTextureNormal(kCloseTexture, UI_TEX_TYPE_PLIST);
        GameNotify::postNotification("GameSystemBar::callBackSetVisble-Navigation", NULL, NULL);
        if (m_pFuncPanel) {
            ActionFactory::fadeInDiGui(m_pFuncPanel);
            m_pFuncPanel->runAction(CCSequence::create(
                pSetVisible, CCMoveBy::create(kSlideSeconds, ccp(-kSlide, 0)),
                CCCallFunc::create(this, callfunc_selector(GameSystemBar::actionOverGuider)), NULL));
        } else {
            callBackSetVisble();
        }
        setLaidOutTouchable(true);
        fadeHidePanels(false);
        if (m_pImageNews[0]) m_pImageNews[0]->setVisible(false);
    }
}

void GameSystemBar::callBackSetVisble()
{
    if (m_pFuncPanel) m_pFuncPanel->setVisible(m_bTurnningOn);
    if (m_pTurnBtn) m_pTurnBtn->setTouchEnabled(true);
}

void GameSystemBar::hideUIPanelCallBack(float)
{
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pHidePanels, pObject)
    {
        static_cast<CCNode*>(pObject)->setVisible(!m_bTurnningOn);
    }
}

void GameSystemBar::postHooks(const GuideHook* pHooks, size_t nCount)
{
    for (size_t i = 0; i < nCount; ++i) {
        Widget* pButton = m_pFuncBar[pHooks[i].nButton];
        GameNotify::postNotification(pHooks[i].pszName, pButton ? pButton->getVirtualRenderer() : NULL, NULL);
    }
}

void GameSystemBar::actionOverGuider()
{
    const GuideHook hooks[] = {{"GameSystemBar::callBackSetVisble-TaskButton", 10},
                               {"GameSystemBar::callBackSetVisble-TeamUIButton", 9},
                               {"GameSystemBar::assistGuider-UpgradeTeamUIButton", 9},
                               {"GameSystemBar::assistGuider-EquipTeamUIButton", 9},
                               {"GameSystemBar::callBackSetVisble-RiseStarTaskButton", 10},
                               {"GameSystemBar::assistGuider-DaliyTaskUIButton", 3}};
    postHooks(hooks, sizeof(hooks) / sizeof(hooks[0]));
}

void GameSystemBar::assistGuider()
{
    const GuideHook hooks[] = {{"GameSystemBar::onEnter-MapButton", kMapButton},
                               {"GameSystemBar::assistGuider-MapUIButton", kMapButton},
                               {"GameSystemBar::assistGuider-UpgradeTeamUIButton", 9},
                               {"GameSystemBar::assistGuider-TeamUIButton", 9},
                               {"GameSystemBar::callBackSetVisble-TaskButton", 10},
                               {"GameSystemBar::assistGuider-EquipTeamUIButton", 9},
                               {"GameSystemBar::callBackSetVisble-RiseStarTaskButton", 10},
                               {"GameSystemBar::callBackSetVisble-RiseStarMstButton", 0},
                               {"GameSystemBar::assistGuider-DaliyTaskUIButton", 3},
                               {"GameSystemBar::callBackSetVisble-TaskButton", 10}};
    postHooks(hooks, sizeof(hooks) / sizeof(hooks[0]));
}

void GameSystemBar::systemGuider()
{
    const GuideHook hooks[] = {{"GameSystemBar::systemGuider-ArenaButton", 4}};
    postHooks(hooks, 1);
}

void GameSystemBar::beginGuider()
{
    Widget* pMap = m_pFuncBar[kMapButton];
    GameNotify::postNotification("GameSystemBar::beginGuider-MapButton", pMap ? pMap->getVirtualRenderer() : NULL,
                                 NULL);
}

void GameSystemBar::onEnter()
{
    CCWidgetLayer::onEnter();
    GameNotify::postNotification("GameSystemBar::onEnter-MapButton",
                                 m_pFuncBar[kMapButton] ? m_pFuncBar[kMapButton]->getVirtualRenderer() : NULL, NULL);
    GameNotify::postNotification("GameSystemBar::onEnter-Navigation",
                                 m_pTurnBtn ? m_pTurnBtn->getVirtualRenderer() : NULL, NULL);
    if (m_pChapter) m_pChapter->setText(s_strLastChapter);
    hideButton();
    if (!m_bTurnningOn && m_pFuncPanel) {
        m_pFuncPanel->setVisible(false);
        if (m_bNeedMoveBack) {
            m_pFuncPanel->runAction(CCMoveBy::create(kSlideSeconds, ccp(kSlide, 0)));
            m_bNeedMoveBack = false;
        }
    }
    if (m_pTurnBtn) m_pTurnBtn->loadTextureNormal(m_bTurnningOn ? kCloseTexture : kOpenTexture, UI_TEX_TYPE_PLIST);
    if (!m_bTurnningOn && m_bHasNewTip && m_pImageNews[0]) m_pImageNews[0]->setVisible(true);
    if (m_pSysPanel) m_pSysPanel->setVisible(m_nViewType == kViewMain);
}

void GameSystemBar::onExit()
{
    const bool bSideScreen = m_nViewType != kViewMain;
    if (bSideScreen) {
        m_bNeedMoveBack = m_bTurnningOn;
        m_bTurnningOn = false;
    } else {
        m_bTurnningOn = true;
        m_bNeedMoveBack = false;
    }
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pHidePanels, pObject)
    {
        CCNode* pNode = static_cast<CCNode*>(pObject);
        pNode->setVisible(bSideScreen);
        if (bSideScreen) restoreDiGui(pNode);
    }
    if (m_pSysPanel) m_pSysPanel->setVisible(!bSideScreen);
    CCWidgetLayer::onExit();
}

void GameSystemBar::updateMainUITips()
{
    m_bHasNewTip = false;
    std::map<int, bool> tips;
    Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
    for (const auto& tip : tips) {
        for (ImageView* pDot : m_pImageNews) {
            if (!pDot || pDot->getTag() != tip.first) continue;
            pDot->setVisible(tip.second);
            if (tip.second) m_bHasNewTip = true;
        }
    }
}
