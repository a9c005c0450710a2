/*
 * Fills the module list with cards and lays them out. init binds the layout and creates the array
 * that holds the cards; onEnter then has initModuleList turn the modules stored in LuckDrawManager
 * into cards and setViewData put them on the panel. The array must exist before the view enters,
 * since initModuleList clears it without a null check.
 */
#include "GameModule/GameLuckDraw/View/LuckDrawModuleView.h"

#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "GameModule/GameLuckDraw/LotteryModel.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameLuckDraw/View/LotteryViewParts.h"
#include "GameModule/GameLuckDraw/View/LuckyDrawItem.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// A row of cards 320 points wide each is centred on this x.
const float kRowCentre = 488;
const float kCardWidth = 320;
}  // namespace

LuckDrawModuleView::~LuckDrawModuleView()
{
    // Still null when init stopped before creating the array; the macro skips null.
    CC_SAFE_RELEASE(m_pCards);
}

bool LuckDrawModuleView::init()
{
    if (!initWidgetLayer(LotteryViewParts::layoutPath("LuckyDrawMain").c_str(), nullptr, nullptr)) return false;
    Widget* pRoot = getRootUIWidget();
    if (!bindWidgets(pRoot, {{"table_view", m_pTablePanel}, {"Panel_Res", m_pResPanel}})) return false;
    m_pCards = CCArray::create();
    // create returns an autoreleased array, so without this retain m_pCards would dangle once the
    // pool drains.
    m_pCards->retain();
    // The crystal box only.
    m_pResBar = GameResBar::create(ResBarBoxes().crystal());
    if (m_pResBar) m_pResPanel->addNode(m_pResBar);
    return true;
}

void LuckDrawModuleView::onEnter()
{
    initModuleList();
    CCAutoUILayer::onEnter();
}

void LuckDrawModuleView::setTouchEnable(bool bEnable)
{
    if (m_pResBar) m_pResBar->setTouchEnable(bEnable);
    CCAutoUILayer::setTouchEnable(bEnable);
}

void LuckDrawModuleView::initModuleList()
{
    m_pCards->removeAllObjects();
    for (const LotteryProtocol::LotteryModuleVO& module : Singleton<LuckDrawManager>::instance()->getLotteryInfoVO().modules) {
        // A module without a table row leaves no gap, because setViewData counts the cards, not
        // the modules.
        if (!LotteryModuleTable::indexRecord(module.moduleId)) {
            CCLog("LuckDrawModuleView: %s has no module %d; its card is left out", LotteryModuleConfig, module.moduleId);
            continue;
        }
        if (LuckyDrawItem* pCard = LuckyDrawItem::create(module.moduleId)) m_pCards->addObject(pCard);
    }
    setViewData();
}

void LuckDrawModuleView::setViewData()
{
    m_pTablePanel->removeAllNodes();
    const int nCards = static_cast<int>(m_pCards->count());
    for (int i = 0; i < nCards; ++i) {
        LuckyDrawItem* pCard = static_cast<LuckyDrawItem*>(m_pCards->objectAtIndex(i));
        pCard->setAnchorPoint(CCPointZero);
        // With the anchor at the left edge, three cards start at 488 - 160 * 3 = 8, 328 and 648,
        // so the row spans 8 to 968.
        pCard->setPosition(ccp(kRowCentre - kCardWidth / 2 * nCards + kCardWidth * i, 0));
        pCard->setTouchEnable(true);
        m_pTablePanel->addNode(pCard);
    }
}
