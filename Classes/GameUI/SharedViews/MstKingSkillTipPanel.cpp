/*
 * Lays out a skill's tip and fades it. The panel fills the title, then the condition, then the
 * description of one self-sizing node; the description step rebuilds the backgrounds round the
 * measured text and sets the node's size, which the panel then copies as its own. The title row,
 * both labels and the content node are retained once and moved between parents, while the
 * backgrounds are made anew for each description. The label width must be set before the
 * description, since the wrapping and the box sizes start from it.
 */
#include "GameUI/SharedViews/MstKingSkillTipPanel.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const int kFontSize = 24;
}  // namespace GAME_UNITY_ID

const float kTitlePadding = 10;
// The word box stands this far around the text; the node background adds the title room.
const float kWordMargin = 20;
const float kNodeMarginWidth = 40;
const float kNodeMarginHeight = 90;
const float kTitleBelowTop = 25;
const float kSplitLineHeight = 2;
// The skill kinds' text keys by icon type (1 to 5).
const char* const kKindKeys[] = {"1_zhudongSkin", "1_passivity", "1_absolute", "1_combolSkill", "1_talentSkill"};
const int kTalentSkillType = 5;
const int kTitleQuality = 5;

// The caller owns the extra reference taken here and must release it; it lets the label live while
// it has no parent.
CCLabelTTF* retainedLabel(const char* pszPlaceholder, const ccColor3B& color)
{
    CCLabelTTF* pLabel = ComponentFactory::createLabelTTF(pszPlaceholder, CCPointZero, color, GAME_UNITY_ID::kFontSize,
                                                          kCCTextAlignmentCenter);
    pLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    pLabel->retain();
    return pLabel;
}

std::string kindTextOf(int nIconType)
{
    // Icon type 1 reads index 0 and type 5 index 4; anything else gives empty text instead of
    // reading outside the array.
    if (nIconType < 1 || nIconType > kTalentSkillType) return std::string();
    return Singleton<LocalString>::instance()->getStringByKey(kKindKeys[nIconType - 1]);
}
}  // namespace

AutoAdjustSizeNode::AutoAdjustSizeNode() = default;

AutoAdjustSizeNode::~AutoAdjustSizeNode()
{
    // A piece taken off mid-fade keeps its paused fade, which holds it: the fades go with the node.
    for (CCNode* pPiece : {static_cast<CCNode*>(m_pTitleRow), static_cast<CCNode*>(m_pConActiveLabel),
                           static_cast<CCNode*>(m_pTitleLabel), m_pContentNode, m_pWordBg})
        if (pPiece) pPiece->cleanup();
    // These five hold a reference of their own; m_pNodeBg does not, being owned as a child, so it
    // is not released.
    CC_SAFE_RELEASE(m_pTitleRow);
    CC_SAFE_RELEASE(m_pConActiveLabel);
    CC_SAFE_RELEASE(m_pTitleLabel);
    CC_SAFE_RELEASE(m_pContentNode);
    CC_SAFE_RELEASE(m_pWordBg);
}

bool AutoAdjustSizeNode::init()
{
    if (!CCNode::init()) return false;
    m_pTitleRow = CCAlignNode::create();
    m_pTitleRow->setAlignMode(kNodeAlignBottom);
    m_pTitleRow->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pTitleRow->retain();
    m_pConActiveLabel = retainedLabel("ConActive", gRedColor);
    m_pTitleLabel = retainedLabel("Title", gDarkYellow);
    m_pContentNode = CCNode::create();
    m_pContentNode->retain();
    return true;
}

void AutoAdjustSizeNode::setSkillConActive(const std::string& strConActive)
{
    // Taking the label off and adding it again puts it after the title in the row, since
    // setSkillBaseVo has just re-added the title at the end. An empty condition leaves it off, and
    // the row is aligned anew either way.
    m_pConActiveLabel->removeFromParentAndCleanup(false);
    if (!strConActive.empty()) {
        m_pConActiveLabel->setString(("(" + strConActive + ")").c_str());
        m_pTitleRow->addChild(m_pConActiveLabel);
    }
    m_pTitleRow->alignItemsHorizontallyWithPadding(kTitlePadding, true);
}

void AutoAdjustSizeNode::setLabelDetail(const std::string& strDetail)
{
    // The content node is taken out of the old word box first, because a node that still has a
    // parent cannot be added to another. The box loses its own reference here and its parent's
    // when the children are removed below.
    m_pContentNode->removeAllChildren();
    if (m_pWordBg) {
        m_pWordBg->removeAllChildren();
        m_pWordBg->release();
        m_pWordBg = nullptr;
    }
    // The title row outlives the old background; only its place in it goes.
    m_pTitleRow->removeFromParentAndCleanup(false);
    removeAllChildren();
    m_pNodeBg = nullptr;

    m_parser.getSymbolEditor()->setAlignMode(kNodeAlignLeft);
    CCNode* pParsed = m_parser.parseSymbolFromString(strDetail.c_str(), static_cast<int>(m_fLabelWidth), nullptr, false);
    // Text that yields no node counts as 0 high, so the boxes shrink to their margins: 20 for the
    // word box and 90 for the background.
    if (!pParsed) pParsed = CCNode::create();
    m_pContentNode->addChild(pParsed);
    const CCSize parsed = pParsed->getContentSize();
    m_pContentNode->setContentSize(parsed);
    pParsed->setAnchorPoint(CCPoint(0.5f, 0.5f));
    pParsed->setPosition(CCPoint(parsed.width / 2, parsed.height / 2));

    createWordBg();
    createNodeBg();
}

void AutoAdjustSizeNode::createWordBg()
{
    // With a label width of 330 and text 100 high the box is 350 x 120, a margin of 10 on each
    // side.
    const float fWidth = m_fLabelWidth + kWordMargin;
    const float fHeight = m_pContentNode->getContentSize().height + kWordMargin;
    m_pWordBg = ComponentFactory::createImageOrEmpty("word_bg.png", fWidth, fHeight);
    m_pWordBg->retain();
    m_pContentNode->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pContentNode->setPosition(CCPoint(fWidth / 2, fHeight / 2));
    m_pWordBg->addChild(m_pContentNode);
    for (float fY : {fHeight, 0.0f}) {
        CCNode* pLine = ComponentFactory::createImageOrEmpty("split_line.png", fWidth, kSplitLineHeight);
        pLine->setAnchorPoint(CCPoint(0, 0.5f));
        pLine->setPosition(CCPoint(0, fY));
        m_pWordBg->addChild(pLine);
    }
}

void AutoAdjustSizeNode::createNodeBg()
{
    const float fWidth = m_fLabelWidth + kNodeMarginWidth;
    // For the same text the background is 370 x 190. The word box fills the heights 20 to 140, and
    // the title row is centred at 165, the middle of the 50 left above it.
    const float fHeight = m_pContentNode->getContentSize().height + kNodeMarginHeight;
    m_pNodeBg = ComponentFactory::createImageOrEmpty("goodsinfo_bg.png", fWidth, fHeight);
    m_pNodeBg->setAnchorPoint(CCPointZero);
    addChild(m_pNodeBg);
    setContentSize(CCSize(fWidth, fHeight));
    m_pWordBg->setAnchorPoint(CCPoint(0.5f, 0));
    m_pWordBg->setPosition(CCPoint(fWidth / 2, kWordMargin));
    m_pNodeBg->addChild(m_pWordBg);
    m_pTitleRow->setPosition(CCPoint(fWidth / 2, fHeight - kTitleBelowTop));
    m_pNodeBg->addChild(m_pTitleRow);
}

bool MstKingSkillTipPanel::init()
{
    if (!UIBoard::init()) return false;
    m_pAutoSizeNode = AutoAdjustSizeNode::create();
    // The width must be in place before a description is laid out. Until one comes the node has no
    // size, so the panel starts at 0 x 0.
    m_pAutoSizeNode->setLabelWidth(kLabelWidth);
    m_pAutoSizeNode->setAnchorPoint(CCPointZero);
    getUIRootLayer()->addChild(m_pAutoSizeNode);
    setContentSize(m_pAutoSizeNode->getContentSize());
    return true;
}

void MstKingSkillTipPanel::setSkillBaseVo(SkillBaseVo* pSkillVo)
{
    if (!pSkillVo) return;
    const std::string strKind = kindTextOf(pSkillVo->getSkillIconType());
    std::string strTitle = pSkillVo->getName();
    // A talent skill's title is made from its kind and name through a text pattern; the other
    // types show the name alone.
    if (pSkillVo->getSkillIconType() == kTalentSkillType)
        strTitle = Singleton<LocalString>::instance()->replaceString("1_skillNameLongStyle", strKind, strTitle);

    CCLabelTTF* pTitle = m_pAutoSizeNode->getTitleLabel();
    pTitle->removeFromParentAndCleanup(false);
    pTitle->setString(strTitle.c_str());
    pTitle->setColor(ColorUtils::getColor3BByType(kTitleQuality));
    m_pAutoSizeNode->getTitleRow()->addChild(pTitle);

    m_pAutoSizeNode->setSkillConActive(pSkillVo->getConActive());
    m_pAutoSizeNode->setLabelDetail(pSkillVo->getDescription());
    setContentSize(m_pAutoSizeNode->getContentSize());
}

// A parent's opacity does not reach its children by default in cocos2d-x, so each node gets its
// own action by recursion. The move covers no distance, so positions stay as they are.
void MstKingSkillTipPanel::fadeTree(CCNode* pNode, bool bIn)
{
    CCFiniteTimeAction* pFade = bIn ? static_cast<CCFiniteTimeAction*>(CCFadeIn::create(kFadeSeconds))
                                    : static_cast<CCFiniteTimeAction*>(CCFadeOut::create(kFadeSeconds));
    pNode->runAction(CCSpawn::createWithTwoActions(pFade, CCMoveBy::create(kFadeSeconds, CCPointZero)));
    CCObject* pChild = nullptr;
    CCARRAY_FOREACH(pNode->getChildren(), pChild)
    {
        fadeTree(static_cast<CCNode*>(pChild), bIn);
    }
}
