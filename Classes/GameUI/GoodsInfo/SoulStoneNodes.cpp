/*
 * Draws the parts of a card that only soul stones have: the list of skills and the foot with the
 * summon state. The list splits the stone's text at "|" and gives each piece to a
 * SoulStoneSkillComp, which splits it again at "_" into icon, title and description. The foot
 * picks its two texts by stone type and, for a hero stone, by whether the hero is summoned, then
 * fits its height to them. Both can be given new goods again after init().
 */
#include "GameUI/GoodsInfo/SoulStoneNodes.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/Component/ComponentFactory.h"
#include "cocos-ext.h"
#include "GameUI/GoodsInfo/GoodsCardAsk.h"
#include "GameUI/GoodsInfo/GoodsInfoStyle.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const float kTailHeight = 60.0f;
}  // namespace GAME_UNITY_ID

// The skill's layout fits these widths: the description starts at 0.27 * 290 = 78.3 and is 205
// wide, so it ends at 283.3, inside the 290.
const float kSkillWidth = 290.0f;
const float kSkillHeight = 100.0f;
const float kIconWidth = 66.0f;
const int kDescWidth = 205;
const float kTailTextLeft = 20.0f;
// The content text's row when both texts take one line each.
const float kTailContentRow = 30.0f;
// Kept both between the two texts and between the upper text and the line.
const float kTailTextGap = 6.0f;

// A picture of the skill; null, logged by the engine, when the file is missing.
CCSprite* skillSprite(const std::string& strFile)
{
    return CCSprite::create(strFile.c_str());
}

struct SummonTexts
{
    const char* pszContent;
    const char* pszUseTip;
};

// Gives the text keys for a stone's state. bSummoned matters only for a hero stone; a type that is
// neither hero nor king gets null keys, which the caller shows as empty texts.
SummonTexts summonTexts(int nType, bool bSummoned)
{
    if (nType == ItemVo::kTypeHeroSoulStone)
        return bSummoned ? SummonTexts{"16_hasSummonPetContent", "16_hasSummonPetUseTip"}
                         : SummonTexts{"16_hasNotSummonPetContent", "16_hasNotSummonPetUseTips"};
    // No check tells whether the player has a stone's monster: it always reads as missing.
    if (nType == ItemVo::kTypeKingSoulStone) return {"16_hasNotSummonMstContent", "16_hasNotSummonMstUseTips"};
    return {nullptr, nullptr};
}

}  // namespace

SoulStoneSkillComp::SoulStoneSkillComp() : m_pSkillIcon(nullptr), m_pSkillTitle(nullptr), m_pSkillDesc(nullptr)
{
}

bool SoulStoneSkillComp::init()
{
    if (!CCNode::init()) return false;
    setContentSize(CCSize(kSkillWidth, kSkillHeight));
    return true;
}

void SoulStoneSkillComp::setCompDetail(std::string& strEntry)
{
    removeAllChildren();
    // The children just removed may be freed, so the getters must not go on handing them out.
    m_pSkillIcon = m_pSkillTitle = nullptr;
    m_pSkillDesc = nullptr;
    Utils::StringDeque descPool;
    Utils::split(strEntry, "_", descPool, true);
    // The count must be exact: an underscore inside the description makes a fourth piece, and the
    // whole entry is then refused.
    if (descPool.size() != 3) {
        // Shipped data: a broken skill entry shows nothing rather than stopping the card.
        CCLog("soul stone skill '%s' is not icon_title_description", strEntry.c_str());
        return;
    }
    const CCSize size = getContentSize();
    m_pSkillIcon = skillSprite(uiPath + "skillIcon/" + descPool[0] + pngExtension);
    if (m_pSkillIcon) {
        // Brings any icon to a width of 66 and keeps its proportions: one 132 wide is scaled by
        // 0.5. The check keeps an empty picture from dividing by zero.
        if (m_pSkillIcon->getContentSize().width > 0) m_pSkillIcon->setScale(kIconWidth / m_pSkillIcon->getContentSize().width);
        m_pSkillIcon->setAnchorPoint(CCPoint(0.5f, 1));
        m_pSkillIcon->setPosition(CCPoint(size.width * 0.13f, size.height * 0.97f));
        addChild(m_pSkillIcon);
    }
    // The title is a picture too, named by the second piece. It stands on the bottom edge under
    // the icon, with the same centre at 0.13 of the width.
    m_pSkillTitle = skillSprite(uiPath + "skillIcon/skillTitle_" + descPool[1] + pngExtension);
    if (m_pSkillTitle) {
        m_pSkillTitle->setAnchorPoint(CCPoint(0.5f, 0));
        m_pSkillTitle->setPosition(CCPoint(size.width * 0.13f, size.height * 0.03f));
        addChild(m_pSkillTitle);
    }
    m_pSkillDesc = m_symbolParser.parseSymbolFromString(descPool[2].c_str(), kDescWidth, nullptr, false);
    // The anchor is at the top left, so a longer description grows downwards from 0.94 of the
    // height.
    if (m_pSkillDesc) {
        m_pSkillDesc->setAnchorPoint(CCPoint(0, 1));
        m_pSkillDesc->setPosition(CCPoint(size.width * 0.27f, size.height * 0.94f));
        addChild(m_pSkillDesc);
    }
}

bool SoulStoneSkillList::init()
{
    if (!CCAlignNode::init()) return false;
    setAlignMode(NodeAlignMode(0));
    return true;
}

void SoulStoneSkillList::setGoodsVo(Goods* pGoods)
{
    // Cleared before the checks, so null goods or goods that are no item leave the list empty
    // rather than with the former skills.
    removeAllChildren();
    GoodsVo* pVo = pGoods ? pGoods->getGoodsVo() : nullptr;
    if (!pVo || pVo->getGoodsType() != kGoodsTypeItem) return;
    ItemVo* pItemVo = dynamic_cast<ItemVo*>(pVo);
    if (!pItemVo) return;
    Utils::StringDeque entries;
    Utils::split(pItemVo->getSoulStoneDesc(), "|", entries, true);
    for (std::string& strEntry : entries) {
        SoulStoneSkillComp* pComp = SoulStoneSkillComp::create();
        if (!pComp) continue;
        // An entry of the wrong shape still takes a row, because the component has its size of 290
        // by 100 from init().
        pComp->setCompDetail(strEntry);
        addChild(pComp);
    }
    if (!entries.empty()) alignItemsVerticallyWithPadding(10, false);
}

SoulStoneTailNode::SoulStoneTailNode() : m_pContentLabel(nullptr), m_pUseTipLabel(nullptr), m_pLine(nullptr)
{
}

bool SoulStoneTailNode::init()
{
    if (!CCNode::init()) return false;
    setContentSize(CCSize(GoodsInfoStyle::kCardWidth, GAME_UNITY_ID::kTailHeight));
    m_pLine = ComponentFactory::createImage("line.png", GoodsInfoStyle::kCardWidth, 2);
    if (m_pLine) {
        m_pLine->setAnchorPoint(CCPoint(0, 0.5f));
        m_pLine->setPosition(CCPoint(0, GAME_UNITY_ID::kTailHeight));
        addChild(m_pLine);
    } else {
        CCLog("goods card: frame 'line.png' is not loaded");
    }
    // A text longer than the card's width goes on in a line below rather than out of the card.
    const CCSize wrap(GoodsInfoStyle::kCardWidth - 2 * kTailTextLeft, 0);
    // The upper of the two texts, placed for one line each; layoutTexts() moves it once the real
    // heights are known.
    m_pContentLabel = ComponentFactory::createLabelTTF("", CCPoint(kTailTextLeft, kTailContentRow), gRedColor,
                                                       GoodsInfoStyle::kFontSize, kCCTextAlignmentLeft);
    m_pContentLabel->setAnchorPoint(CCPoint(0, 0));
    m_pContentLabel->setDimensions(wrap);
    addChild(m_pContentLabel);
    m_pUseTipLabel = ComponentFactory::createLabelTTF("", CCPoint(kTailTextLeft, 0), gRedColor, GoodsInfoStyle::kFontSize,
                                                      kCCTextAlignmentLeft);
    m_pUseTipLabel->setAnchorPoint(CCPoint(0, 0));
    m_pUseTipLabel->setDimensions(wrap);
    addChild(m_pUseTipLabel);
    return true;
}

void SoulStoneTailNode::layoutTexts()
{
    // With both texts 20 high, the upper one stays at 30 and the foot at 60, as 30 + 20 + 6 is
    // only 56. A tip of two lines, 40 high, lifts the upper text to 46 and the foot to 72.
    const float fContentRow = std::max(kTailContentRow, m_pUseTipLabel->getContentSize().height + kTailTextGap);
    m_pContentLabel->setPosition(CCPoint(kTailTextLeft, fContentRow));
    const float fHeight = std::max(GAME_UNITY_ID::kTailHeight,
                                   fContentRow + m_pContentLabel->getContentSize().height + kTailTextGap);
    setContentSize(CCSize(GoodsInfoStyle::kCardWidth, fHeight));
    if (m_pLine) m_pLine->setPosition(CCPoint(0, fHeight));
}

void SoulStoneTailNode::setGoodsVo(Goods* pGoods)
{
    ItemVo* pVo = pGoods ? dynamic_cast<ItemVo*>(pGoods->getGoodsVo()) : nullptr;
    // Null goods, or goods without an ItemVo, leave the former texts and height in place.
    if (!pVo) return;
    const int nType = pVo->getType();
    bool bSummoned = false;
    if (nType == ItemVo::kTypeHeroSoulStone) {
        IPetEnlistCalls* pCalls = GoodsCardAsk::petEnlist("the stone's hero");
        // Without the enlist calls the hero counts as not summoned.
        bSummoned = pCalls && pCalls->checkSoulStonePetSummoned(static_cast<int>(pVo->getBaseId()));
    }
    const SummonTexts texts = summonTexts(nType, bSummoned);
    m_pContentLabel->setString(texts.pszContent ? GoodsCardAsk::text(texts.pszContent).c_str() : "");
    m_pUseTipLabel->setString(texts.pszUseTip ? GoodsCardAsk::text(texts.pszUseTip).c_str() : "");
    m_pContentLabel->setColor(bSummoned ? gQualityGreen : gRedColor);
    m_pUseTipLabel->setColor(gTabGrayYellow);
    // Comes after both strings are set, since it reads the heights the labels take from them.
    layoutTexts();
}
