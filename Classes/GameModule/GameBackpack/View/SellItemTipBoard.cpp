/*
 * Lets the player pick how many units of the selected goods of the main package to sell, and
 * passes that number to the package. The layout load gathers the selection and draws its first
 * goods, after which the step buttons change one shared count and redraw it together with their
 * own state. The sale sends only the count: the package sells what it has selected itself, not the
 * list kept here. The touch check lives as long as the board but watches only between open and
 * close, and it needs the box that the layout load gives it.
 */
#include "GameModule/GameBackpack/View/SellItemTipBoard.h"

#include <string>

#include "Common/Singleton.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/CommonUI/ButtonLive.h"
#include "GameUI/Component/GoodsIcon.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "BackPackBoard/SellItem.ExportJson";
}  // namespace GAME_UNITY_ID

const unsigned char kVeilOpacity = 120;
const int kSellItemTipBoardSaleSound = 105;

}  // namespace

// Made without a node because the box does not exist until onSceneLoad has built the layout. The
// retain below is paired with the release in the destructor.
SellItemTipBoard::SellItemTipBoard() : m_pTouchCheck(NodeTouchCheck::create(nullptr))
{
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
}

SellItemTipBoard::~SellItemTipBoard()
{
    // Stopped and cut off from the board before the release, so a check that someone else still
    // holds cannot call into a destroyed delegate.
    m_pTouchCheck->closeCheck();
    m_pTouchCheck->setDelegate(nullptr);
    m_pTouchCheck->setNode(nullptr);
    m_pTouchCheck->release();
}

SellItemTipBoard* SellItemTipBoard::create()
{
    SellItemTipBoard* pBoard = new SellItemTipBoard();
    pBoard->cocos2d::CCNode::init();
    pBoard->autorelease();
    return pBoard;
}

void SellItemTipBoard::onSceneLoad()
{
    getBackLayer()->addChild(BoardWidgets::createVeil(kVeilOpacity));
    setWidgetLayer(CCWidgetLayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(SellItemTipBoard::initButtonEvents)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    Widget* pBox = nullptr;
    bindWidgets(pRoot, {{"sell_box", pBox},
                        {"item_name", m_pNameLabel},
                        {"item_num", m_pNumLabel},
                        {"item_bg", m_pIconHolder},
                        {"btn_add", m_pBtnAdd},
                        {"btn_mult", m_pBtnLess},
                        {"btn_max", m_pBtnMax}});
    m_pTouchCheck->setNode(pBox);

    // Emptied first so that a second load does not start from the goods of the last one.
    m_sellGoods.clear();
    Singleton<BackpackManager>::instance()->getPackage(kPackageMain)->getGoodsSelected(m_sellGoods);
    // With nothing selected the icon and name stay as the layout has them, and showCount still
    // runs to switch the steps off.
    if (!m_sellGoods.empty()) {
        Goods* pFirst = m_sellGoods.front();
        if (m_pIconHolder) m_pIconHolder->addNode(GoodsIcon::create(pFirst));
        if (m_pNameLabel) {
            m_pNameLabel->setText(pFirst->getGoodsVo()->getName());
            m_pNameLabel->setColor(pFirst->getGoodsVo()->getQualityColor());
        }
    }
    showCount();
    FramePanel::onSceneLoad();
}

void SellItemTipBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_sell", this, uibuttoneventselector(SellItemTipBoard::onButtonSell));
    pLayer->registerButtonEvent("btn_add", this, uibuttoneventselector(SellItemTipBoard::onButtonAdd));
    pLayer->registerButtonEvent("btn_mult", this, uibuttoneventselector(SellItemTipBoard::onButtonMult));
    pLayer->registerButtonEvent("btn_max", this, uibuttoneventselector(SellItemTipBoard::onButtonMax));
}

void SellItemTipBoard::onOpen()
{
    TipPanel::onOpen();
    m_pTouchCheck->setupCheck();
}

void SellItemTipBoard::onClose()
{
    TipPanel::onClose();
    m_pTouchCheck->closeCheck();
}

// The one place that draws the count, so whatever changes m_nCount has to call it. With a stack of
// 5, a count of 1 leaves only less off, and a count of 5 leaves only less on. With no goods the
// stack reads 0 and the count 1, which turns all three off.
void SellItemTipBoard::showCount()
{
    if (m_pNumLabel) m_pNumLabel->setText(std::to_string(m_nCount));
    // A step that cannot go further is greyed and takes no touch.
    const int nStack = m_sellGoods.empty() ? 0 : m_sellGoods.front()->getCount();
    setButtonLive(m_pBtnLess, m_nCount >= 2);
    setButtonLive(m_pBtnAdd, m_nCount < nStack);
    setButtonLive(m_pBtnMax, m_nCount < nStack);
}

void SellItemTipBoard::onButtonAdd(Button*)
{
    if (m_sellGoods.empty()) return;
    // The stack is read again on each tap, so the count follows its size at that moment.
    if (m_nCount < m_sellGoods.front()->getCount()) ++m_nCount;
    showCount();
    Sound::play(Sound::kCountUp);
}

void SellItemTipBoard::onButtonMult(Button*)
{
    // Played before the test for goods, unlike the other two steps, which stay silent without a
    // selection.
    Sound::play(Sound::kCountDown);
    if (m_sellGoods.empty()) return;
    if (m_nCount >= 2) --m_nCount;
    showCount();
}

void SellItemTipBoard::onButtonMax(Button*)
{
    if (m_sellGoods.empty()) return;
    m_nCount = m_sellGoods.front()->getCount();
    showCount();
    Sound::play(Sound::kCountUp);
}

void SellItemTipBoard::onButtonSell(Button*)
{
    Sound::play(kSellItemTipBoardSaleSound);
    // A player who touches no step sells 1, the count's starting value.
    Singleton<BackpackManager>::instance()->getPackage(kPackageMain)->sellSelectedGoods(m_nCount);
    close();
}

void SellItemTipBoard::onTouchCheck(RectTouchCheck*, bool bInside, const cocos2d::CCPoint&)
{
    if (!bInside) close();
}
