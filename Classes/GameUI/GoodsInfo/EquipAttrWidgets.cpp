/*
 * Builds the attribute rows and the gem row of an equipment card. The panel reads the attribute
 * keys out of the piece's record and, for the base, refine and total blocks, makes one row per
 * key, asking other features for the gains and the comparison. A row is put together in a fixed
 * order: startRow clears it and sets the name, the labels are added, and finishRow lines them up
 * and sets the comparison image. The panel's create methods do nothing until m_pEquipMo is set.
 * The gem row is separate and puts item icons into the slots of its template.
 */
#include "GameUI/GoodsInfo/EquipAttrWidgets.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameData/CommonModel.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/GoodsInfo/GoodsCardAsk.h"
#include "GameUI/GoodsInfo/GoodsInfoStyle.h"
#include "GameUI/GoodsInfo/GoodsInfoTypeWidgets.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const float kRowHeight = 27.0f;
}  // namespace GAME_UNITY_ID

const float kRowWidth = 310.0f;
// Gem icons are scaled to this width, whatever size they are made in.
const float kGemWidth = 40.0f;
const int kGainQuality = 2;

CCLabelTTF* valueLabel(const std::string& strText, const ccColor3B& colour)
{
    return ComponentFactory::createLabelTTF(strText.c_str(), CCPoint(0, 0), colour, GoodsInfoStyle::kFontSize,
                                            kCCTextAlignmentLeft);
}

}  // namespace

EquipAttrBarWidget::EquipAttrBarWidget()
    : m_pLabelType(nullptr), m_pBoxLabels(nullptr), m_pLabelsNode(nullptr), m_pImgState(nullptr)
{
}

bool EquipAttrBarWidget::init()
{
    if (!CCNode::init()) return false;
    Widget* pRoot = GoodsCardAsk::createTemplate("equip_body_attr_node");
    bindWidgets(pRoot, {{"lb_body_type_name", m_pLabelType},
                        {"box_labels_attr", m_pBoxLabels},
                        {"img_attr_state", m_pImgState}});
    // Made in code and not bound from the template, so the methods below can use it without a null
    // check, unlike the bound widgets.
    m_pLabelsNode = CCAlignNode::create();
    m_pLabelsNode->setAlignMode(NodeAlignMode(3));
    if (m_pBoxLabels) {
        m_pBoxLabels->addNode(m_pLabelsNode);
    } else {
        // Without the template's box the labels hang on the row itself, so the values still show.
        addChild(m_pLabelsNode);
    }
    if (pRoot) addChild(pRoot);
    // The size is fixed, so a row takes the same room however many labels it has and even when the
    // template is absent.
    setContentSize(CCSize(kRowWidth, GAME_UNITY_ID::kRowHeight));
    setAnchorPoint(CCPoint(0, 0));
    return true;
}

// Returns whether the attribute has a description. If not, pValueText is left as it was, so the
// caller must not show it.
bool EquipAttrBarWidget::startRow(int nKey, std::string* pValueText, int nValue)
{
    // Clearing first lets the same row be filled again with another attribute.
    m_pLabelsNode->removeAllChildren();
    AttributeDescription* pAttrDesc = dynamic_cast<AttributeDescription*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(AttrDescription, nKey));
    if (!pAttrDesc) {
        // The lookup has logged the table and the key; the row stays without a name.
        if (m_pLabelType) m_pLabelType->setText("");
        return false;
    }
    if (m_pLabelType) m_pLabelType->setText(pAttrDesc->getDescription());
    // The description turns the number into its display text, so the callers do not format values
    // themselves. Callers that want just the name pass null.
    if (pValueText) pAttrDesc->getAttrStrValue(nValue, *pValueText);
    return true;
}

void EquipAttrBarWidget::addGainLabel(int nGain)
{
    m_pLabelsNode->addChild(valueLabel("+" + std::to_string(nGain), ColorUtils::getColor3BByType(kGainQuality)));
}

void EquipAttrBarWidget::finishRow(int nComparison)
{
    // Runs once all labels are in, because a label added later would not be placed.
    m_pLabelsNode->alignItemsHorizontallyWithPadding(2, true);
    setImgState(nComparison);
}

// Shows the value and then the gain: a gain of 25 adds "+25" after the value, and a gain below 1
// adds nothing. Without a description the value is dropped, but the gain and the comparison still
// appear. Mind the overload below: with three arguments the last one is the comparison, not the
// gain.
void EquipAttrBarWidget::setAttrDetail(int nKey, int nValue, int nGain, int nComparison)
{
    std::string strValue;
    if (startRow(nKey, &strValue, nValue)) m_pLabelsNode->addChild(valueLabel(strValue, gLightWhiteLabelContent));
    if (nGain >= 1) addGainLabel(nGain);
    finishRow(nComparison);
}

void EquipAttrBarWidget::setAttrDetail(int nKey, int nValue, int nComparison)
{
    // The value is shown as a gain alone, so no value text is asked for. A value below 1 leaves
    // just the name and the comparison.
    startRow(nKey, nullptr, nValue);
    if (nValue >= 1) addGainLabel(nValue);
    finishRow(nComparison);
}

void EquipAttrBarWidget::setImgState(int nDifference)
{
    EquipInfoTypeWidget::showComparison(m_pImgState, nDifference);
}

EquipInfoBaseAttrPanel::EquipInfoBaseAttrPanel()
    : m_pEquipMo(nullptr), m_pBaseInfoNode(nullptr), m_pAllBaseInfoNode(nullptr), m_pRefineInfoNode(nullptr)
{
}

bool EquipInfoBaseAttrPanel::init()
{
    if (!CCAlignNode::init()) return false;
    setAlignMode(NodeAlignMode(0));
    // The order of this list is the order of the children: base, refine, total. The blocks are
    // made empty here and filled by the create methods.
    for (CCAlignNode** ppBlock : {&m_pBaseInfoNode, &m_pRefineInfoNode, &m_pAllBaseInfoNode}) {
        *ppBlock = CCAlignNode::create();
        (*ppBlock)->setAlignMode(NodeAlignMode(0));
        addChild(*ppBlock);
    }
    return true;
}

// Entries are parted by "|" and their fields by "_": "3_120|5_40" gives the keys 3 and 5. The
// second field is not read here; the callers get the amount by key. A piece without an equipment
// record gives an empty list.
std::vector<int> EquipInfoBaseAttrPanel::attributeKeys(EquipMo* pEquip)
{
    std::vector<int> keys;
    EquipVo* pVo = pEquip ? dynamic_cast<EquipVo*>(pEquip->getGoodsVo()) : nullptr;
    if (!pVo) return keys;
    Utils::StringDeque entries;
    Utils::split(pVo->getAttributeStr(), "|", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        // An entry without a "_" has no key and value pair and is skipped.
        if (parts.size() < 2) continue;
        keys.push_back(Utils::converToInt(parts[0]));
    }
    return keys;
}

void EquipInfoBaseAttrPanel::startBlock(CCAlignNode* pBlock, const char* pszTitleKey)
{
    // Emptying the block first means that filling it again replaces the title and rows instead of
    // adding to them.
    pBlock->removeAllChildren();
    CCLabelTTF* pTitle = valueLabel(GoodsCardAsk::text(pszTitleKey), GoodsInfoStyle::kTitleColour);
    pTitle->setAnchorPoint(CCPoint(0, 0.5f));
    pBlock->addChild(pTitle);
}

void EquipInfoBaseAttrPanel::createBaseInfo()
{
    EquipVo* pVo = m_pEquipMo ? dynamic_cast<EquipVo*>(m_pEquipMo->getGoodsVo()) : nullptr;
    if (!pVo) return;
    IEquipCalls* pEquip = GoodsCardAsk::equip("the star gains");
    IGoodsInfoBoard* pBoard = GoodsCardAsk::board("the comparison");
    startBlock(m_pBaseInfoNode, "0_AttribuiteLabelName");
    for (int nKey : attributeKeys(m_pEquipMo)) {
        const int nBase = pVo->getValueByPropertyId(nKey);
        // The gain is worked out from the unraised base value. Without the equipment feature it is
        // 0, and the row shows the base value alone.
        const int nGain = pEquip ? pEquip->getEquipUpgradeOffsetValue(nBase, pVo->getLevel(), 0, m_pEquipMo->getStarLevel()) : 0;
        const int nGemless = m_pEquipMo->getStrenAttrOnlyByKey(nKey);
        EquipAttrBarWidget* pRow = EquipAttrBarWidget::create();
        // The row shows the base value, but the comparison is asked with the piece's strengthened
        // value. The other two blocks ask with the same arguments, so a key is compared alike in
        // all three.
        pRow->setAttrDetail(nKey, nBase, nGain, pBoard ? pBoard->getBaseAttrOffsetByAttrkey(nKey, nGemless) : 0);
        m_pBaseInfoNode->addChild(pRow);
    }
    // The rows are placed after the last one has been added.
    m_pBaseInfoNode->alignItemsVerticallyWithPadding(2, false);
}

void EquipInfoBaseAttrPanel::createRefineInfo()
{
    EquipVo* pVo = m_pEquipMo ? dynamic_cast<EquipVo*>(m_pEquipMo->getGoodsVo()) : nullptr;
    if (!pVo) return;
    // An unrefined piece keeps the block empty: no title, no rows, no height.
    if (m_pEquipMo->getRefineLevel() < 1) return;
    IEquipCalls* pEquip = GoodsCardAsk::equip("the refine gains");
    IGoodsInfoBoard* pBoard = GoodsCardAsk::board("the comparison");
    startBlock(m_pRefineInfoNode, "0_Refineoffset");
    for (int nKey : attributeKeys(m_pEquipMo)) {
        const int nBase = pVo->getValueByPropertyId(nKey);
        const int nGain = pEquip ? pEquip->getEquipRefineOffsetValue(nBase, 0, m_pEquipMo->getRefineLevel()) : 0;
        const int nGemless = m_pEquipMo->getStrenAttrOnlyByKey(nKey);
        EquipAttrBarWidget* pRow = EquipAttrBarWidget::create();
        // Uses the three-argument overload, so the refine gain stands alone as "+n", without the
        // base value.
        pRow->setAttrDetail(nKey, nGain, pBoard ? pBoard->getBaseAttrOffsetByAttrkey(nKey, nGemless) : 0);
        m_pRefineInfoNode->addChild(pRow);
    }
    m_pRefineInfoNode->alignItemsVerticallyWithPadding(2, false);
}

void EquipInfoBaseAttrPanel::createAllBaseInfo()
{
    if (!m_pEquipMo) return;
    IGoodsInfoBoard* pBoard = GoodsCardAsk::board("the comparison");
    startBlock(m_pAllBaseInfoNode, "0_CompreAttribute");
    // Works without a check of the record: if it is not an equipment record, the key list is empty
    // and the block shows its title alone.
    for (int nKey : attributeKeys(m_pEquipMo)) {
        const int nGemless = m_pEquipMo->getStrenAttrOnlyByKey(nKey);
        EquipAttrBarWidget* pRow = EquipAttrBarWidget::create();
        // The strengthened value already holds the total for this block, so the gain is passed as
        // 0 and no "+" label appears.
        pRow->setAttrDetail(nKey, nGemless, 0, pBoard ? pBoard->getBaseAttrOffsetByAttrkey(nKey, nGemless) : 0);
        m_pAllBaseInfoNode->addChild(pRow);
    }
    m_pAllBaseInfoNode->alignItemsVerticallyWithPadding(2, false);
}

// The empty initializer sets all slot pointers to null, so setGemInfo can tell a slot that was not
// bound.
EquipGemBarWidget::EquipGemBarWidget() : m_pGamImages()
{
}

bool EquipGemBarWidget::init()
{
    if (!CCNode::init()) return false;
    Widget* pRoot = GoodsCardAsk::createTemplate("equip_gem_node");
    // The order matters: the name at index i fills m_pGamImages[i], which takes the gem at the
    // same index of the piece's list.
    static const char* const kSlots[kSlotCount] = {"icon_gem_1", "icon_gem_2", "icon_gem_3", "icon_gem_4",
                                                   "icon_gem_5"};
    ::bindWidgets(pRoot, {{kSlots, m_pGamImages}});
    if (pRoot) {
        addChild(pRoot);
        // Without the template the node keeps a size of zero.
        setContentSize(pRoot->getSize());
    }
    return true;
}

void EquipGemBarWidget::setGemInfo(EquipMo* pEquip)
{
    if (!pEquip) return;
    const std::vector<int>& gems = pEquip->getGemIds();
    // Stops at the shorter of the two: of seven ids the first five are shown, and with three ids
    // the last two slots keep the look the template gave them.
    for (size_t i = 0; i < gems.size() && i < static_cast<size_t>(kSlotCount); ++i) {
        ImageView* pSlot = m_pGamImages[i];
        if (!pSlot) continue;
        // An id below 1 stands for no gem; no icon is made and the slot is hidden below.
        ItemMo* pGem = gems[i] >= 1 ? ItemMo::create(gems[i]) : nullptr;
        GoodsIcon* pIcon = pGem ? GoodsIcon::create(pGem->getGoodsVo()) : nullptr;
        pSlot->setVisible(pIcon != nullptr);
        if (!pIcon) continue;
        // Nodes in an image stand from its middle: the icon's middle goes there, onto the slot.
        pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
        pSlot->addNode(pIcon);
        // Scales both axes by the width: an icon 80 wide gets 0.5. The check keeps an icon of zero
        // width from dividing by zero.
        if (pIcon->getContentSize().width > 0) pIcon->setScale(kGemWidth / pIcon->getContentSize().width);
    }
}
