/*
 * Lets the player choose how many units of the selected stack to use, then has the main package
 * use them. Setting up the panel binds the widgets, retains the selected goods and draws the first
 * of them; the step buttons then change a shared count that showCount draws. The stack kept here
 * may no longer be the one in the package when use is tapped, so it serves as a key to look up the
 * current one. The touch check exists only if the layout has the box, and it runs between open and
 * close.
 */
#include "GameModule/GameBackpack/View/UseItemGroupBoard.h"

#include <algorithm>
#include <string>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameLuaExport/FormulaModel.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GoodsIcon.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "BackPackBoard/UseItemGroupBoard.ExportJson";
}  // namespace GAME_UNITY_ID

// The most units the designer lets be used at once. A text that does not start with a number gives 0.
int designerLimit()
{
    // A missing table or row also gives 0, so both callers raise the result to at least 1.
    FormulaTable* pFormulas = FormulaTable::sharedTable();
    FormulaVo* pFormula = pFormulas ? pFormulas->indexFormulaVoByBaseId(UseItemGroupBoard::kLimitFormula) : nullptr;
    return pFormula ? Utils::converToInt(pFormula->getExpression()) : 0;
}

}  // namespace

UseItemGroupBoard::UseItemGroupBoard() = default;

UseItemGroupBoard::~UseItemGroupBoard()
{
    releaseSelected();
    // Null when the layout had no box or the panel was never set up; then there is nothing to take
    // apart.
    if (!m_pTouchCheck) return;
    m_pTouchCheck->closeCheck();
    m_pTouchCheck->setDelegate(nullptr);
    m_pTouchCheck->setNode(nullptr);
    m_pTouchCheck->release();
}

bool UseItemGroupBoard::init()
{
    if (!CCNode::init()) return false;
    initPanel();
    // Set by initPanel, the virtual call above, so a layout without one of the four main widgets
    // makes the init fail.
    return m_bWidgets;
}

void UseItemGroupBoard::initPanel()
{
    TipPanel::initPanel();
    // Fully transparent, with an alpha of 0, and as large as the window.
    m_pBackLayer = CCLayerColor::create(ccc4(0, 0, 0, 0), WinEnv::worldWinSize().width, WinEnv::worldWinSize().height);
    m_pBackLayer->setAnchorPoint(CCPointZero);
    m_pBackLayer->setPosition(CCPointZero);
    getBackLayer()->addChild(m_pBackLayer);

    setWidgetLayer(CCAutoUILayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(UseItemGroupBoard::initButtonEvents)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    Widget* pBox = nullptr;
    m_bWidgets = bindWidgets(pRoot, {{"sell_box", pBox},
                                     {"icon_name", m_pItemName},
                                     {"txt_input", m_pUseItemNum},
                                     {"item_icon", m_pItemBox}});
    // Bound apart from the others and with the result unused: a missing step button does not fail
    // the board, and showCount skips it.
    bindWidgets(pRoot, {{"btn_less", m_pBtnLess}, {"btn_more", m_pBtnMore}, {"btn_max", m_pBtnMax}});
    if (pBox) {
        m_pTouchCheck = NodeTouchCheck::create(pBox);
        m_pTouchCheck->retain();
        m_pTouchCheck->setDelegate(this);
    }

    // Gives back the goods of an earlier setup before the list is filled again, which keeps each
    // retain paired with one release.
    releaseSelected();
    Singleton<BackpackManager>::instance()->getPackage(kPackageMain)->getGoodsSelected(m_selectedGoods);
    for (Goods* pGoods : m_selectedGoods) pGoods->retain();
    // Runs before the return below, so that without a stack the number and the greyed steps are
    // still drawn.
    showCount();
    Goods* pStack = stack();
    if (!pStack || !pStack->getGoodsVo()) return;
    if (m_pItemBox) {
        GoodsIcon* pIcon = GoodsIcon::create(pStack);
        pIcon->setAnchorPoint(CCPointZero);
        m_pItemBox->addNode(pIcon);
    }
    if (m_pItemName) {
        m_pItemName->setText(pStack->getGoodsVo()->getName());
        m_pItemName->setColor(ColorUtils::getColor3BByType(pStack->getGoodsVo()->getQuality()));
    }
}

void UseItemGroupBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_less", this, uibuttoneventselector(UseItemGroupBoard::onButtonMinus));
    pLayer->registerButtonEvent("btn_more", this, uibuttoneventselector(UseItemGroupBoard::onButtonAdd));
    pLayer->registerButtonEvent("btn_max", this, uibuttoneventselector(UseItemGroupBoard::onButtonMax));
    pLayer->registerButtonEvent("btn_use", this, uibuttoneventselector(UseItemGroupBoard::onButtonUse));
}

void UseItemGroupBoard::onOpen()
{
    UIBoard::onOpen();
    if (m_pTouchCheck) m_pTouchCheck->setupCheck();
}

void UseItemGroupBoard::onClose()
{
    if (m_pTouchCheck) m_pTouchCheck->closeCheck();
    UIBoard::onClose();
}

// Releases and clears in one go, so a second call finds an empty list and releases nothing twice.
void UseItemGroupBoard::releaseSelected()
{
    for (Goods* pGoods : m_selectedGoods) pGoods->release();
    m_selectedGoods.clear();
}

void UseItemGroupBoard::showCount()
{
    if (m_pUseItemNum) m_pUseItemNum->setText(std::to_string(m_nUseCount));
    // A step the count cannot take is greyed as well as deaf, so it does not look pressable.
    Goods* pStack = stack();
    // Without a stack the most is 1, equal to the starting count, and all three steps are off. A
    // stack of 5 under a limit of 20 gives nMax 5; a limit of 0 gives nMax 1.
    const int nMost = pStack ? pStack->getCount() : 1;
    const int nMax = std::max(1, std::min(nMost, designerLimit()));
    auto offerStep = [](Button* pButton, bool bCanStep) {
        if (!pButton) return;
        pButton->setTouchEnabled(bCanStep);
        pButton->setBright(bCanStep);
    };
    offerStep(m_pBtnLess, m_nUseCount > 1);
    offerStep(m_pBtnMore, m_nUseCount < nMost);
    offerStep(m_pBtnMax, m_nUseCount != nMax);
}

void UseItemGroupBoard::onButtonMinus(Button*)
{
    Sound::play(Sound::kCountDown);
    if (!stack()) return;
    // The floor of 1 holds even if a tap arrives while the button should be off.
    m_nUseCount = std::max(1, m_nUseCount - 1);
    showCount();
}

void UseItemGroupBoard::onButtonAdd(Button*)
{
    if (!stack()) return;
    if (m_nUseCount < stack()->getCount()) ++m_nUseCount;
    showCount();
    Sound::play(Sound::kCountUp);
}

void UseItemGroupBoard::onButtonMax(Button*)
{
    if (!stack()) return;
    // A limit that reads 0 would offer a use of nothing: one unit is the least a use takes.
    m_nUseCount = std::max(1, std::min(stack()->getCount(), designerLimit()));
    showCount();
    Sound::play(Sound::kCountUp);
}

// The board closes first and uses the stack afterwards, so the retain has to cover everything down
// to the release at the end. The goods stay valid as well, because the list that retains them is
// emptied by the destructor and not by the close.
void UseItemGroupBoard::onButtonUse(Button*)
{
    Goods* pStack = stack();
    if (!pStack) return;
    // Kept past the close, which may let the board go.
    retain();
    close();
    Sound::playClick();
    BackpackManager* pManager = Singleton<BackpackManager>::instance();
    GridBackpack* pMain = pManager->getPackage(kPackageMain);
    // A tidied package holds the same stack as a new goods, on another grid.
    Goods* pHeld = pMain->getGoodsByKey(pStack->indentification());
    // Null when the package has no goods under that key any more, for instance after the stack was
    // used up while the board was open.
    if (pHeld) {
        // The stack may have shrunk since the count was chosen: 8 chosen with 5 left uses 5.
        const int nCount = std::min(m_nUseCount, pHeld->getCount());
        // The manager is given the number before the use starts, and it is the same clamped count
        // that the package gets. The grid comes from the goods just found, since the old stack may
        // name a grid it no longer has.
        pManager->setUseNum(nCount);
        pMain->useItem(pHeld->getGridIndex(), nCount);
    } else {
        CCLog("UseItemGroupBoard: stack %s is no longer in the backpack; nothing used", pStack->indentification().c_str());
    }
    // May destroy the board, so no member can be touched after it.
    release();
}

void UseItemGroupBoard::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint&)
{
    if (!bInside) close();
}
