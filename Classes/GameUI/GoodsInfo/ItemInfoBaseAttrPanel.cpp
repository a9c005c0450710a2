/*
 * Fills a panel with the description of an item or a piece of equipment and with its "to get"
 * text. create() builds two pairs of title and holder once; setGoodsVo() then picks the filler by
 * goods type, and both fillers end in fillTexts(), which sets the titles and has the texts parsed
 * into the holders. setItemVo() and setEquipVo() do not align the column themselves, so a direct
 * caller has to do that.
 */
#include "GameUI/GoodsInfo/ItemInfoBaseAttrPanel.h"

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/GoodsInfo/GoodsCardAsk.h"
#include "GameUI/GoodsInfo/GoodsInfoStyle.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const int kTextWidth = 280;
}  // namespace GAME_UNITY_ID

}  // namespace

ItemInfoBaseAttrPanel::ItemInfoBaseAttrPanel()
    : m_pDescNode(nullptr), m_pGetNode(nullptr), m_pDescTitle(nullptr), m_pGetTitle(nullptr)
{
}

ItemInfoBaseAttrPanel* ItemInfoBaseAttrPanel::create()
{
    ItemInfoBaseAttrPanel* pPanel = new ItemInfoBaseAttrPanel();
    pPanel->init();
    pPanel->createDescInfo();
    pPanel->autorelease();
    return pPanel;
}

// The children go in as title, text, title, text, and each has its anchor at the top left.
void ItemInfoBaseAttrPanel::createDescInfo()
{
    setAlignMode(NodeAlignMode(0));
    createLabelTTF(m_pDescTitle, GoodsInfoStyle::kTitleColour, CCSize(0, 0));
    m_pDescNode = CCNode::create();
    m_pDescNode->setAnchorPoint(CCPoint(0, 1));
    addChild(m_pDescNode);
    createLabelTTF(m_pGetTitle, GoodsInfoStyle::kTitleColour, CCSize(0, 0));
    m_pGetNode = CCNode::create();
    m_pGetNode->setAnchorPoint(CCPoint(0, 1));
    addChild(m_pGetNode);
}

void ItemInfoBaseAttrPanel::createLabelTTF(CCLabelTTF*& pLabel, ccColor3B color, CCSize dimensions)
{
    pLabel = ComponentFactory::createLabelTTF("", CCPoint(0, 0), color, GoodsInfoStyle::kFontSize, kCCTextAlignmentLeft);
    if (dimensions.width != 0) pLabel->setDimensions(dimensions);
    pLabel->setAnchorPoint(CCPoint(0, 1));
    addChild(pLabel);
}

void ItemInfoBaseAttrPanel::setGoodsVo(Goods* pGoods)
{
    CCAssert(pGoods, "pGoods");
    // Where asserts are compiled out, null goods end here too, and the panel keeps its former
    // texts.
    GoodsVo* pVo = pGoods ? pGoods->getGoodsVo() : nullptr;
    if (!pVo) return;
    if (pVo->getGoodsType() == kGoodsTypeEquip) {
        setEquipVo(dynamic_cast<EquipVo*>(pVo));
    } else if (pVo->getGoodsType() == kGoodsTypeItem) {
        setItemVo(dynamic_cast<ItemVo*>(pVo));
    } else {
        CCAssert(false, "goods type 0 or 1");
        return;
    }
    // New texts change the heights of the rows, so the column is laid out after they are set.
    alignItemsVerticallyWithPadding(5, false);
}

void ItemInfoBaseAttrPanel::setItemVo(ItemVo* pItemVo)
{
    if (pItemVo) fillTexts("16_itemDescTitle", pItemVo->getDescription(), pItemVo->getToGetContent());
}

void ItemInfoBaseAttrPanel::setEquipVo(EquipVo* pEquipVo)
{
    if (pEquipVo) fillTexts("16_equipDescTitle", pEquipVo->getDescription(), pEquipVo->getToGetContent());
}

void ItemInfoBaseAttrPanel::fillTexts(const char* pszDescTitleKey, const std::string& strDesc,
                                      const std::string& strToGet)
{
    m_pDescTitle->setString(GoodsCardAsk::text(pszDescTitleKey).c_str());
    fillHolder(m_pDescNode, strDesc);
    m_pGetTitle->setString(std::string(Singleton<LocalString>::instance()->getStringByKey("16_toGetTitle")).c_str());
    fillHolder(m_pGetNode, strToGet);
}

void ItemInfoBaseAttrPanel::fillHolder(CCNode* pHolder, const std::string& strText)
{
    // Taking the old text out first lets the panel be filled again for other goods.
    pHolder->removeAllChildren();
    CCNode* pText = m_symbolParser.parseSymbolFromString(strText.c_str(), GAME_UNITY_ID::kTextWidth, nullptr, false);
    if (!pText) return;
    pHolder->addChild(pText);
    // A plain CCNode does not grow with its children, so the text's size is copied for the layout
    // to see.
    pHolder->setContentSize(pText->getContentSize());
}
