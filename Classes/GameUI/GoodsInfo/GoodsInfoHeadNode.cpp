/*
 * Fills the top strip of a goods card, for items and for equipment. A create call makes the head
 * and binds its template widgets. A later setGoodsInfo casts the goods to the expected kind,
 * passes icon and name to the base class, then hangs a type widget made for that kind in the type
 * box. The bound widgets start as null and are tested before use, so a template that lacks one
 * costs only that element. The goods are kept as a plain pointer and are not retained.
 */
#include "GameUI/GoodsInfo/GoodsInfoHeadNode.h"

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/GoodsInfo/GoodsCardAsk.h"
#include "GameUI/GoodsInfo/GoodsInfoTypeWidgets.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kHeadWidth = 320.0f;
const float kHeadHeight = 155.0f;
// What the name keeps clear of the card's right edge.
const float kNameMargin = 10.0f;

// initChildren is virtual, so it is called here on the finished object and not from a constructor.
// The head comes back autoreleased: the caller adds it to a parent or retains it to keep it.
template <class T>
T* createHead()
{
    T* pHead = new T();
    pHead->init();
    pHead->initChildren();
    pHead->autorelease();
    return pHead;
}

}  // namespace

GoodsInfoHeadNodeBase::GoodsInfoHeadNodeBase()
    : m_pLabelName(nullptr), m_pGoodsIcon(nullptr), m_pBoxType(nullptr), m_pBoxGoodsIcon(nullptr), m_pImgEquiped(nullptr)
{
}

void GoodsInfoHeadNodeBase::initChildren()
{
    Widget* pRoot = GoodsCardAsk::createTemplate("goods_info_head");
    ::bindWidgets(pRoot, {{"lb_head_name", m_pLabelName},
                          {"box_condition", m_pBoxType},
                          {"box_goodsicon", m_pBoxGoodsIcon},
                          {"img_goodsInfo_equip", m_pImgEquiped}});
    if (m_pImgEquiped) m_pImgEquiped->setVisible(false);
    if (pRoot) addChild(pRoot);
    setContentSize(CCSize(kHeadWidth, kHeadHeight));
}

// Meant to run once per head, as the icon is added without taking out an earlier one. pGoods must
// not be null; goods without a record are logged and leave the head as the template made it.
void GoodsInfoHeadNodeBase::showIconAndName(Goods* pGoods, const std::string& strName)
{
    GoodsVo* pVo = pGoods->getGoodsVo();
    if (!pVo) {
        CCLog("goods card: goods %lld has no record", pGoods->getId());
        return;
    }
    m_pGoodsIcon = GoodsIcon::create(pVo);
    if (m_pGoodsIcon && m_pBoxGoodsIcon) {
        m_pGoodsIcon->setAnchorPoint(CCPoint(0, 0));
        m_pBoxGoodsIcon->addNode(m_pGoodsIcon);
    }
    if (m_pLabelName) {
        m_pLabelName->setText(strName);
        m_pLabelName->setColor(pVo->getQualityColor());
        fitNameInCard();
    }
}

void GoodsInfoHeadNodeBase::fitNameInCard()
{
    // A long name ("Thorn Wolf Soul Stone") is drawn smaller rather than past the card's edge.
    m_pLabelName->setScale(1.0f);
    // The label sits inside the template, so its left edge goes through world space to reach the
    // head's own coordinates. The scale is back at 1 by now because it is part of that conversion.
    const float fLeft = convertToNodeSpace(m_pLabelName->convertToWorldSpace(CCPointZero)).x;
    const float fWidth = m_pLabelName->getContentSize().width;
    const float fRoom = kHeadWidth - kNameMargin - fLeft;
    // With the label's left edge at 110 the room is 320 - 10 - 110 = 200, so a name 250 wide is
    // scaled to 0.8. The test for positive room keeps the scale from becoming zero or negative.
    if (fWidth > fRoom && fRoom > 0) m_pLabelName->setScale(fRoom / fWidth);
}

void GoodsInfoHeadNodeBase::addTypeWidget(CCNode* pWidget)
{
    pWidget->setAnchorPoint(CCPoint(0, 0));
    if (m_pBoxType) m_pBoxType->addNode(pWidget);
}

ItemInfoHeadNode::ItemInfoHeadNode() : m_pItemMo(nullptr)
{
}

ItemInfoHeadNode* ItemInfoHeadNode::create()
{
    return createHead<ItemInfoHeadNode>();
}

void ItemInfoHeadNode::setGoodsInfo(Goods* pGoods)
{
    // The cast gives null for null goods and for goods of another kind. The assert reports that in
    // debug builds, and the return below covers builds without asserts.
    m_pItemMo = dynamic_cast<ItemMo*>(pGoods);
    CCAssert(m_pItemMo, "m_pItemMo");
    if (!m_pItemMo || !m_pItemMo->getGoodsVo()) return;
    showIconAndName(m_pItemMo, m_pItemMo->getGoodsVo()->getName());
    createDescNode();
}

// Reads m_pItemMo, so setGoodsInfo stores it before calling this.
void ItemInfoHeadNode::createDescNode()
{
    ItemInfoTypeWidget* pWidget = new ItemInfoTypeWidget();
    pWidget->init();
    pWidget->autorelease();
    pWidget->setItemType(m_pItemMo);
    addTypeWidget(pWidget);
}

EquipInfoHeadNode::EquipInfoHeadNode() : m_pEquipMo(nullptr)
{
}

EquipInfoHeadNode* EquipInfoHeadNode::create()
{
    return createHead<EquipInfoHeadNode>();
}

// Appends in a fixed order: name, refine text, star level, highest-star text. Levels below 1 add
// nothing, so "Iron Sword" with refine 0 and star 5 becomes "Iron Sword+5". pEquip must not be
// null, while a missing record only leaves the name part empty.
std::string EquipInfoHeadNode::composeName(EquipMo* pEquip, bool bStarMax)
{
    std::string strName = pEquip->getGoodsVo() ? pEquip->getGoodsVo()->getName() : "";
    if (pEquip->getRefineLevel() >= 1)
        strName += Singleton<LocalString>::instance()->replaceString("16_equipRefineLevel", pEquip->getRefineLevel());
    if (pEquip->getStarLevel() >= 1) strName += "+" + std::to_string(pEquip->getStarLevel());
    if (bStarMax) strName += std::string(Singleton<LocalString>::instance()->getStringByKey("16_equipStrengthenMax"));
    return strName;
}

void EquipInfoHeadNode::setGoodsInfo(Goods* pGoods)
{
    m_pEquipMo = dynamic_cast<EquipMo*>(pGoods);
    CCAssert(m_pEquipMo, "m_pEquipMo");
    if (!m_pEquipMo || !m_pEquipMo->getGoodsVo()) return;
    // The board may be null; the piece then counts as neither at its highest star nor worn.
    IGoodsInfoBoard* pBoard = GoodsCardAsk::board("the piece's star and wearer");
    const bool bStarMax = pBoard && pBoard->checkEquipMoStarLevelMax(m_pEquipMo);
    showIconAndName(m_pEquipMo, composeName(m_pEquipMo, bStarMax));
    createDescNode();
    if (m_pImgEquiped) m_pImgEquiped->setVisible(pBoard && pBoard->checkEquipMoDressed(m_pEquipMo));
}

void EquipInfoHeadNode::createDescNode()
{
    EquipInfoTypeWidget* pWidget = new EquipInfoTypeWidget();
    pWidget->init();
    pWidget->autorelease();
    pWidget->setEquipType(m_pEquipMo);
    addTypeWidget(pWidget);
}
