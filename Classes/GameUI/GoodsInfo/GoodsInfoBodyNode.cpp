/*
 * Builds the middle part of a goods card for items and for equipment, with a shorter variant of
 * each for chat. A create method makes the scroll view first; setGoodsInfo then lets keepGoods
 * check the kind of goods, calls createStaticChildren for the rows and aligns them. The
 * descriptive content goes into the scroll view, while expire time, gems and price become rows of
 * the body itself. The subclasses differ in which rows they add and in the goods type they accept.
 */
#include "GameUI/GoodsInfo/GoodsInfoBodyNode.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "Common/Units/Time.h"
#include "GameData/TimeFormat.h"
#include "GameData/LanguageManager.h"
#include "GameLuaExport/FormulaModel.h"
#include "GameLuaExport/LuaExpActuator.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/GoodsInfo/EquipAttrWidgets.h"
#include "GameUI/GoodsInfo/GoodsCardAsk.h"
#include "GameUI/GoodsInfo/GoodsInfoRows.h"
#include "GameUI/GoodsInfo/GoodsInfoStyle.h"
#include "GameUI/GoodsInfo/ItemInfoBaseAttrPanel.h"
#include "GameUI/GoodsInfo/SoulStoneNodes.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/GoodsInfo/GoodsInfoShared.h"

namespace {

// The view spans x 24 to 314, inside the 320 wide frame.
const float kViewWidth = 290.0f;
const float kViewHeight = 220.0f;
const float kViewX = 24.0f;
const int kSellPriceFormula = 1036;
const int kExpireTimeStyle = 3;
const ccColor3B kExpireTimeColour = {255, 200, 160};
const ccColor3B kExpiredColour = {255, 0, 0};

// The sale price of a golden price by the designers' formula; 0, logged, without the formula.
int sellPrice(int nGoldenPrice)
{
    FormulaVo* pFormulaCountVo = FormulaTable::sharedTable()->indexFormulaVoByBaseId(kSellPriceFormula);
    if (!pFormulaCountVo) {
        CCLog("goods card: formula %d is missing; price 0", kSellPriceFormula);
        return 0;
    }
    LuaExpActuator* pActuator = LuaExpActuator::create();
    // The golden price is handed to the expression as parameter 1. The cast below drops the
    // fraction, so a result of 12.9 gives a price of 12.
    pActuator->setFloatParamter(1, static_cast<float>(nGoldenPrice));
    return static_cast<int>(pActuator->execExpressResult(pFormulaCountVo->getExpression().c_str(), true));
}

}  // namespace

GoodsInfoBodyNodeBase::GoodsInfoBodyNodeBase() : m_pScrollView(nullptr), m_pGMLabel(nullptr)
{
}

void GoodsInfoBodyNodeBase::initScrollView()
{
    setAlignMode(NodeAlignMode(0));
    m_pScrollView = CCScrollViewEx::create(CCSize(kViewWidth, kViewHeight), nullptr);
    m_pScrollView->setDelegate(this);
    m_pScrollView->setDirection(kCCScrollViewDirectionExVertical);
    m_pScrollView->setTouchEnabled(true);
    m_pScrollView->setAnchorPoint(CCPoint(0, 0));
    m_pScrollView->updateInset();
    m_pScrollView->setContentSize(CCSize(kViewWidth, kViewHeight));
    m_pScrollView->setPosition(CCPoint(kViewX, 0));

    // The frame is a single row to the aligning body, so the id label can lie over the view
    // instead of taking a row of its own.
    CCNode* pFrame = CCNode::create();
    pFrame->setContentSize(CCSize(GoodsInfoStyle::kCardWidth, kViewHeight));
    pFrame->setAnchorPoint(CCPoint(0, 0));
    pFrame->addChild(m_pScrollView);
    addChild(pFrame);

    m_pGMLabel = ComponentFactory::createLabelTTF("gm id:0", CCPoint(GoodsInfoStyle::kCardWidth, kViewHeight), gRedColor,
                                                  GoodsInfoStyle::kFontSize, kCCTextAlignmentLeft);
    // Anchored at its top right corner, the label ends at the frame's top right corner and grows
    // to the left.
    m_pGMLabel->setAnchorPoint(CCPoint(1, 1));
    pFrame->addChild(m_pGMLabel);
}

void GoodsInfoBodyNodeBase::setGoodsInfo(Goods* pGoods)
{
    // Goods of the wrong kind leave the body without rows; the create methods below rely on the
    // pointer kept here.
    if (!keepGoods(pGoods)) return;
    createStaticChildren();
    // Runs after the rows are added, since only children already present are placed.
    alignItemsVerticallyWithPadding(5, false);
    setGMBaseInfo();
}

void GoodsInfoBodyNodeBase::setGMBaseInfo()
{
    m_pGMLabel->setVisible(false);
    // With GOODS_INFO_SHOWID at 0 the label stays hidden.
    m_pGMLabel->setVisible(GOODS_INFO_SHOWID != 0);
}

// The content's height must be final before this call, so callers align their content first. In
// the 220 high view, content 300 high gets y = 220 - 300 = -80 and starts at its top; content 100
// high gets y = 120.
void GoodsInfoBodyNodeBase::setScrollContent(CCNode* pContent)
{
    m_pScrollView->setContainer(pContent);
    m_pScrollView->updateInset();
    pContent->setPosition(CCPoint(0, m_pScrollView->getViewSize().height - pContent->getContentSize().height));
}

void GoodsInfoBodyNodeBase::addExpireTimeRow(Goods* pGoods, bool bRedOnceExpired)
{
    const int nExpire = pGoods->getExpireTime();
    // An expire time of 0 or less means no limit, and no row is added.
    if (nExpire < 1) return;
    GoodsExpireTimeWidget* pRow = GoodsExpireTimeWidget::create();
    if (!pRow) return;
    if (ui::Label* pTime = pRow->getTimeLabel()) {
        pTime->setText(getTimeFormate(nExpire, kExpireTimeStyle));
        // The goods counts as expired from the very second of its expire time: with 1000 stored,
        // server time 1000 is already expired and 999 is not.
        const bool bExpired = Singleton<Clock>::instance()->getServerUtcTimeNow() >= nExpire;
        pTime->setColor(bRedOnceExpired && bExpired ? kExpiredColour : kExpireTimeColour);
    }
    addChild(pRow);
}

ItemInfoBodyNodeBase::ItemInfoBodyNodeBase() : m_pItemMo(nullptr)
{
}

ItemInfoBodyNodeBase* ItemInfoBodyNodeBase::create()
{
    ItemInfoBodyNodeBase* pBody = createKept(new ItemInfoBodyNodeBase());
    // Has to come before setGoodsInfo, which uses the scroll view and the id label made here.
    pBody->initScrollView();
    return pBody;
}

// Checks the record's type along with the goods', because createDescNode and createPriceNode later
// static_cast the record to ItemVo. The goods pointer is stored without a retain.
bool ItemInfoBodyNodeBase::keepGoods(Goods* pGoods)
{
    m_pItemMo = dynamic_cast<ItemMo*>(pGoods);
    CCAssert(m_pItemMo, "m_pItemMo");
    return m_pItemMo && dynamic_cast<ItemVo*>(m_pItemMo->getGoodsVo());
}

void ItemInfoBodyNodeBase::createStaticChildren()
{
    createDescNode();
    createExpireTimeNode();
    createPriceNode();
}

void ItemInfoBodyNodeBase::createDescNode()
{
    ItemVo* pVo = static_cast<ItemVo*>(m_pItemMo->getGoodsVo());
    CCAlignNode* pContent = CCAlignNode::create();
    pContent->setAnchorPoint(CCPoint(0, 1));
    pContent->setAlignMode(NodeAlignMode(0));
    // Soul stones get their skill list above the ordinary description panel.
    if (GoodsInfoShared::isSoulStone(pVo)) {
        SoulStoneSkillList* pSkills = new SoulStoneSkillList();
        pSkills->init();
        pSkills->autorelease();
        pSkills->setGoodsVo(m_pItemMo);
        pContent->addChild(pSkills);
    }
    ItemInfoBaseAttrPanel* pPanel = ItemInfoBaseAttrPanel::create();
    pPanel->setGoodsVo(m_pItemMo);
    pPanel->setAnchorPoint(CCPoint(0, 1));
    pContent->addChild(pPanel);
    // Settles the content's height, which setScrollContent reads to find the top position.
    pContent->alignItemsVerticallyWithPadding(10, false);
    setScrollContent(pContent);
}

void ItemInfoBodyNodeBase::createExpireTimeNode()
{
    addExpireTimeRow(m_pItemMo, true);
}

void ItemInfoBodyNodeBase::createPriceNode()
{
    ItemVo* pVo = static_cast<ItemVo*>(m_pItemMo->getGoodsVo());
    // Soul stones and goods that cannot be sold get no price row.
    if (GoodsInfoShared::isSoulStone(pVo) || !pVo->getCanSales()) return;
    GoodsInfoPriceBar* pRow = GoodsInfoPriceBar::create();
    if (!pRow) return;
    IGoodsInfoBoard* pBoard = GoodsCardAsk::board("whether the goods is out of date");
    // Without a board the goods counts as out of date, so the row shows the time limit text beside
    // the price.
    const bool bInDate = pBoard && pBoard->checkGoodsNotOutofDate(m_pItemMo);
    if (pRow->getValueLabel()) pRow->getValueLabel()->setText(std::to_string(sellPrice(pVo->getGoldenPrice())));
    if (pRow->getStateLabel()) pRow->getStateLabel()->setText(bInDate ? "" : std::string(Singleton<LocalString>::instance()->getStringByKey("16_timeLimitTips")));
    addChild(pRow);
}

ItemInfoBodyNodeBaseForChat* ItemInfoBodyNodeBaseForChat::create()
{
    ItemInfoBodyNodeBaseForChat* pBody = createKept(new ItemInfoBodyNodeBaseForChat());
    pBody->initScrollView();
    return pBody;
}

// Leaves out the price row, so neither the price formula nor the board is needed for a chat link.
void ItemInfoBodyNodeBaseForChat::createStaticChildren()
{
    createDescNode();
    createExpireTimeNode();
}

EquipInfoBodyNodeBase::EquipInfoBodyNodeBase() : m_pEquipMo(nullptr)
{
}

EquipInfoBodyNodeBase* EquipInfoBodyNodeBase::create()
{
    EquipInfoBodyNodeBase* pBody = createKept(new EquipInfoBodyNodeBase());
    pBody->initScrollView();
    return pBody;
}

bool EquipInfoBodyNodeBase::keepGoods(Goods* pGoods)
{
    m_pEquipMo = dynamic_cast<EquipMo*>(pGoods);
    CCAssert(m_pEquipMo, "m_pEquipMo");
    return m_pEquipMo && dynamic_cast<EquipVo*>(m_pEquipMo->getGoodsVo());
}

void EquipInfoBodyNodeBase::createStaticChildren()
{
    createDescNode();
    createExpireTimeNode();
    createGemNode();
    createPriceNode();
}

void EquipInfoBodyNodeBase::createDescNode()
{
    EquipInfoBaseAttrPanel* pAttrs = new EquipInfoBaseAttrPanel();
    pAttrs->init();
    pAttrs->autorelease();
    // The piece must be set before the three create calls, which build their blocks from it.
    pAttrs->setEquipMo(m_pEquipMo);
    pAttrs->createBaseInfo();
    pAttrs->createRefineInfo();
    pAttrs->createAllBaseInfo();
    ItemInfoBaseAttrPanel* pTexts = ItemInfoBaseAttrPanel::create();
    pTexts->setAnchorPoint(CCPoint(0, 0));
    pTexts->setGoodsVo(m_pEquipMo);
    pAttrs->addChild(pTexts);
    // Aligned only after the text panel joins the attribute blocks, so that the height handed to
    // the scroll view covers them all.
    pAttrs->alignItemsVerticallyWithPadding(5, false);
    pAttrs->setAnchorPoint(CCPoint(0, 1));
    setScrollContent(pAttrs);
}

void EquipInfoBodyNodeBase::createExpireTimeNode()
{
    // Equipment passes false, so its expire time keeps the normal colour even after it has passed.
    addExpireTimeRow(m_pEquipMo, false);
}

void EquipInfoBodyNodeBase::createGemNode()
{
    EquipGemBarWidget* pGems = EquipGemBarWidget::create();
    // Without the gem widget the body simply goes on without that row.
    if (!pGems) return;
    pGems->setGemInfo(m_pEquipMo);
    addChild(pGems);
}

EquipInfoBodyNodeBaseForChat* EquipInfoBodyNodeBaseForChat::create()
{
    EquipInfoBodyNodeBaseForChat* pBody = createKept(new EquipInfoBodyNodeBaseForChat());
    pBody->initScrollView();
    return pBody;
}

// Keeps the gem row, so a linked piece still shows its slots.
void EquipInfoBodyNodeBaseForChat::createStaticChildren()
{
    createDescNode();
    createExpireTimeNode();
    createGemNode();
}
