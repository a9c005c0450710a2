/*
 * Asks for a confirmation before valuable goods are sold, then takes one of two ways by the type
 * of the goods. Equipment is sold right here as a single piece, while an item leads to the count
 * board, which reads the package's selection and not the goods held here. The goods must be set
 * before the board opens, since the question is written on opening and not when they change.
 * Cancel closes after a short action, confirm without one.
 */
#include "GameModule/GameBackpack/View/SellValueGoodsTipsBoard.h"

#include "Common/Singleton.h"
#include "Common/Units/RetainInto.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/View/SellItemTipBoard.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "BackPackBoard/SellHighItemConfirm.ExportJson";
}  // namespace GAME_UNITY_ID

// The fly-out of the close action runs this long before the board goes.
const float kCloseDelay = 0.3f;
// The room the question leaves on either side inside its box.
const float kTextMargin = 20;

}  // namespace

// A cancel leaves a timer running until the close, so it is taken off here in case the board goes
// first.
SellValueGoodsTipsBoard::~SellValueGoodsTipsBoard()
{
    unschedule(schedule_selector(SellValueGoodsTipsBoard::deleteSellTip));
    CC_SAFE_RELEASE(m_pGoods);
}

bool SellValueGoodsTipsBoard::init()
{
    if (!cocos2d::CCNode::init()) return false;
    TipPanel::initPanel();
    setWidgetLayer(CCWidgetLayer::create(GAME_UNITY_ID::kLayout, this,
                                         initbuttoneventselector(SellValueGoodsTipsBoard::initButtonEvents)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    // Bound only for its width: a box 400 wide gives the question 400 - 2 * 20 = 360, and the
    // height of 0 leaves the number of lines open.
    Widget* pBgWidget = nullptr;
    // A layout that lacks one of the three fails the init, so the lines below can use the box and
    // the label without a test.
    if (!bindWidgets(pRoot,
                     {{"sell_box", pBgWidget}, {"lb_content_white", m_pContentWhite}, {"lb_content_red", m_pContentRed}}))
        return false;
    // The question breaks its lines inside the box, centred.
    m_pContentWhite->setTextAreaSize(CCSize(pBgWidget->getSize().width - 2 * kTextMargin, 0));
    m_pContentWhite->setTextHorizontalAlignment(kCCTextAlignmentCenter);
    return true;
}

void SellValueGoodsTipsBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_cancel", this, uibuttoneventselector(SellValueGoodsTipsBoard::onUIButton));
    pLayer->registerButtonEvent("btn_confirm", this, uibuttoneventselector(SellValueGoodsTipsBoard::onUIButton));
}

void SellValueGoodsTipsBoard::onOpen()
{
    TipPanel::onOpen();
    setContentLabels();
}

void SellValueGoodsTipsBoard::setSellGoods(Goods* pGoods)
{
    retainInto(m_pGoods, pGoods);
}

// Picks the pair of texts by the type of the goods. Goods that are missing, or have no record,
// read as type -1 and blank both labels, as does a type other than the two known here, so no text
// of the layout shows through.
void SellValueGoodsTipsBoard::setContentLabels()
{
    if (!m_pContentWhite || !m_pContentRed) return;
    const int nType = m_pGoods && m_pGoods->getGoodsVo() ? m_pGoods->getGoodsVo()->getGoodsType() : -1;
    LocalString* pTexts = Singleton<LocalString>::instance();
    if (nType == kGoodsTypeEquip) {
        m_pContentWhite->setText(pTexts->getStringByKey("16_equipVauleTips"));
        m_pContentRed->setText(pTexts->getStringByKey("16_equipVauleName"));
    } else if (nType == kGoodsTypeItem) {
        m_pContentWhite->setText(pTexts->getStringByKey("16_itemVauleTips"));
        m_pContentRed->setText(pTexts->getStringByKey("16_itemValueName"));
    } else {
        m_pContentWhite->setText("");
        m_pContentRed->setText("");
    }
}

void SellValueGoodsTipsBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    // The std::string on one side makes this compare the letters of the names and not two
    // pointers. Both buttons share this handler and are told apart by these names, which must
    // match the ones registered above.
    if (pButton->getName() == std::string("btn_cancel")) {
        playCloseAction();
        // The wait leaves the close action its time on screen; closing at once would cut it off.
        scheduleOnce(schedule_selector(SellValueGoodsTipsBoard::deleteSellTip), kCloseDelay);
    } else if (pButton->getName() == std::string("btn_confirm")) {
        clickSellGoods();
    }
}

void SellValueGoodsTipsBoard::deleteSellTip(float)
{
    close();
}

// Uses the same type test as the texts, so the sale matches the question shown. For another type a
// confirm does nothing and the board stays open.
void SellValueGoodsTipsBoard::clickSellGoods()
{
    const int nType = m_pGoods && m_pGoods->getGoodsVo() ? m_pGoods->getGoodsVo()->getGoodsType() : -1;
    if (nType == kGoodsTypeEquip) {
        Singleton<BackpackManager>::instance()->getPackage(kPackageMain)->sellGoods(m_pGoods, 1);
        // The piece is sold, so the board drops its hold on it before closing.
        setSellGoods(nullptr);
        close();
    } else if (nType == kGoodsTypeItem) {
        // Closed first so that the count board does not open on top of this one. Nothing after the
        // close reads a member, so it does not matter whether the board outlives it.
        close();
        SellItemTipBoard::create()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
    }
}
