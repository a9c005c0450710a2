/*
 * Builds the card of one item from a head, a body and a tail, and handles the taps on the tail's
 * buttons. setGoodsInfo() hands the goods and m_pItemMo to rebuildFor(); the create...Node()
 * methods and the button handlers all read m_pItemMo, so it has to be set before they run. The
 * tail depends on the item: a soul stone's own foot, buttons to sell, pick or use, or a line of
 * text. The chat card replaces the body and the tail and keeps the rest.
 */
#include "GameUI/GoodsInfo/ItemInfoNodePage.h"

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/GoodsPackages.h"
#include "GameUI/GoodsInfo/GoodsCardAsk.h"
#include "GameUI/GoodsInfo/GoodsCardCall.h"
#include "GameUI/GoodsInfo/GoodsInfoBodyNode.h"
#include "GameUI/GoodsInfo/GoodsInfoHeadNode.h"
#include "GameUI/GoodsInfo/GoodsInfoStyle.h"
#include "GameUI/GoodsInfo/GoodsInfoTailNodeBase.h"
#include "GameUI/GoodsInfo/SoulStoneNodes.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/GoodsInfo/GoodsInfoShared.h"

namespace {

const ccColor3B kNoSaleColour = {216, 216, 216};
const float kNoSaleHeight = 40.0f;
const float kChatSpacerHeight = 5.0f;

}  // namespace

ItemInfoNodePage::ItemInfoNodePage() : m_pItemMo(nullptr)
{
}

ItemInfoNodePage* ItemInfoNodePage::create()
{
    return createCard<ItemInfoNodePage>();
}

void ItemInfoNodePage::setGoodsInfo(Goods* pGoods)
{
    rebuildFor<ItemMo, ItemVo>(pGoods, m_pItemMo, "m_pItemMo");
}

void ItemInfoNodePage::createHeadNode()
{
    addElement<ItemInfoHeadNode>(m_pItemMo);
}

void ItemInfoNodePage::createBodyNode()
{
    addElement<ItemInfoBodyNodeBase>(m_pItemMo);
}

bool ItemInfoNodePage::addSoulStoneTail()
{
    // The static_cast checks nothing, so the goods in m_pItemMo must hold an ItemVo by now.
    if (!GoodsInfoShared::isSoulStone(static_cast<ItemVo*>(m_pItemMo->getGoodsVo()))) return false;
    SoulStoneTailNode* pTail = new SoulStoneTailNode();
    pTail->init();
    pTail->autorelease();
    pTail->setAnchorPoint(CCPoint(0, 0));
    // Needs the labels that init() makes, and sets the final height, so it stands after init() and
    // before the tail joins the card.
    pTail->setGoodsVo(m_pItemMo);
    m_pAlignNode->addChild(pTail);
    return true;
}

void ItemInfoNodePage::createTailNode()
{
    ItemVo* pVo = static_cast<ItemVo*>(m_pItemMo->getGoodsVo());
    // A soul stone has no buttons, whatever its sale and use flags say.
    if (addSoulStoneTail()) return;
    // Sale is asked first: an item that can be sold and used gets the sale tail, which also
    // carries the use button. The use tail is left for items that can be used but not sold.
    if (pVo->getCanSales()) {
        createCanSaleTail(pVo);
    } else if (pVo->getCanUse()) {
        createOnlyCanUseTail(pVo);
    } else {
        createCanNotSaleTail();
    }
}

void ItemInfoNodePage::createCanSaleTail(ItemVo* pVo)
{
    // In the shop backpack the first button takes the item out instead of selling it, though the
    // item still needs its sale flag to get this tail.
    const bool bShopBackpack = goodsPackages().currentPackageType() == kPackageShop;
    GoodsInfoTailNodeBase* pTail = addButtonTail();
    if (bShopBackpack) {
        pTail->setCallFunc1(std::string(Singleton<LocalString>::instance()->getStringByKey("16_btnPickLabel")),
                            GoodsCardCall::create(this, callfunc_selector(ItemInfoNodePage::pickFromMallBag)));
    } else {
        pTail->setCallFunc1(std::string(Singleton<LocalString>::instance()->getStringByKey("16_btnLabelSell")),
                            GoodsCardCall::create(this, callfunc_selector(ItemInfoNodePage::btnSellGoods)));
    }
    pTail->setCallFunc2(std::string(Singleton<LocalString>::instance()->getStringByKey("16_btnLabelUse")),
                        GoodsCardCall::create(this, callfunc_selector(ItemInfoNodePage::btnUseItem)));
    // The box with two buttons is only for a usable item outside the shop backpack. A usable item
    // inside it gets kBoxOne with the pick button first, and so does an item that can only be
    // sold, with the sell button first.
    if (bShopBackpack || !pVo->getCanUse()) {
        pTail->setSwitchState(GoodsInfoTailNodeBase::kBoxOne, true, false);
    } else {
        pTail->setSwitchState(GoodsInfoTailNodeBase::kBoxTwo, false, false);
    }
    // The flags follow the order of the callbacks above: first sell or pick, then use.
    pTail->setBtnsEnabled(pVo->getCanSales(), pVo->getCanUse());
}

void ItemInfoNodePage::createOnlyCanUseTail(ItemVo* pVo)
{
    // The slots are swapped against the sale tail, so that use is the first button, the one
    // kBoxOne is set up with. Sell fills the second slot and is disabled, since this tail is
    // reached only when getCanSales() is false.
    GoodsInfoTailNodeBase* pTail = addButtonTail();
    pTail->setCallFunc1(std::string(Singleton<LocalString>::instance()->getStringByKey("16_btnLabelUse")),
                        GoodsCardCall::create(this, callfunc_selector(ItemInfoNodePage::btnUseItem)));
    pTail->setCallFunc2(std::string(Singleton<LocalString>::instance()->getStringByKey("16_btnLabelSell")),
                        GoodsCardCall::create(this, callfunc_selector(ItemInfoNodePage::btnSellGoods)));
    pTail->setSwitchState(GoodsInfoTailNodeBase::kBoxOne, true, false);
    pTail->setBtnsEnabled(pVo->getCanUse(), pVo->getCanSales());
}

void ItemInfoNodePage::createCanNotSaleTail()
{
    CCNode* pTail = CCNode::create();
    pTail->setContentSize(CCSize(GoodsInfoStyle::kCardWidth, kNoSaleHeight));
    // Without the picture the tail still shows its text. The line is 2 high and centred on y = 35,
    // so it covers 34 to 36 of the tail's 40.
    if (CCNode* pLine = ComponentFactory::createImage("line.png", GoodsInfoStyle::kCardWidth, 2)) {
        pLine->setAnchorPoint(CCPoint(0, 0.5f));
        pLine->setPosition(CCPoint(0, 35));
        pTail->addChild(pLine);
    }
    CCLabelTTF* pLabel = ComponentFactory::createLabelTTF(std::string(Singleton<LocalString>::instance()->getStringByKey("16_cannotSaleTailLabel")).c_str(),
                                                          CCPoint(24, 5), kNoSaleColour, GoodsInfoStyle::kFontSize,
                                                          kCCTextAlignmentLeft);
    pLabel->setAnchorPoint(CCPoint(0, 0));
    pTail->addChild(pLabel);
    m_pAlignNode->addChild(pTail);
}

void ItemInfoNodePage::btnSellGoods()
{
    IGoodsInfoBoard* pBoard = GoodsCardAsk::board("selling an item");
    if (!pBoard) return;
    // Goods that the board counts as of value open its tips in place of the sell click.
    // onClickSellItem() is given no item, so the board has to know itself which one is meant.
    if (pBoard->checkGoodsIsValue(m_pItemMo)) {
        pBoard->onOpenValueTips(m_pItemMo);
    } else {
        pBoard->onClickSellItem();
    }
}

void ItemInfoNodePage::btnUseItem()
{
    IBackpackCalls* pCalls = GoodsCardAsk::backpack("using an item");
    if (!pCalls) return;
    // A single item is used at once from its grid; any other count goes to the group board. A
    // stack of 5 opens the board, while a count of 1 in grid 12 calls useItem(kPackageMain, 12,
    // 1).
    if (m_pItemMo->getCount() != 1) {
        pCalls->openUseItemGroupBoard();
    } else {
        pCalls->useItem(kPackageMain, m_pItemMo->getGridIndex(), 1);
    }
}

void ItemInfoNodePage::pickFromMallBag()
{
    // A callfunc selector passes no argument, so the item comes from the member.
    pickFromShopBackpack(m_pItemMo);
}

// A static create() is not virtual: without this one, the inherited create() would build the card
// with buttons.
ItemInfoNodePageForChat* ItemInfoNodePageForChat::create()
{
    return createCard<ItemInfoNodePageForChat>();
}

void ItemInfoNodePageForChat::createBodyNode()
{
    addElement<ItemInfoBodyNodeBaseForChat>(m_pItemMo);
}

void ItemInfoNodePageForChat::createTailNode()
{
    if (addSoulStoneTail()) return;
    // An empty node 5 high ends the card where the buttons would be.
    CCNode* pSpacer = CCNode::create();
    pSpacer->setContentSize(CCSize(GoodsInfoStyle::kCardWidth, kChatSpacerHeight));
    m_pAlignNode->addChild(pSpacer);
}
