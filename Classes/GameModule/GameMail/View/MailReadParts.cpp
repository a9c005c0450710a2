/*
 * Lays out the two parts of an opened mail: its words with the signature, and its rewards. Both
 * build their children anew when given a mail, work out positions from the bottom up as cocos2d
 * counts y, and set their own content size at the end. The board that holds them stacks them by
 * that size, so it must be read after the setters have run. The reward list makes its rows first
 * and places them together once their heights are known.
 */
#include "GameModule/GameMail/View/MailReadParts.h"

#include <cmath>

#include "Common/Common.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/RetainInto.h"
#include "Common/Units/RowText.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameMail/MailModel.h"
#include "GameModule/GameMail/View/MailViewConstants.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "GameUI/CommonUI/ViewParts.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/MoneyBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

// A static const float cannot take its value inside the class, as the int kColumns does, so these
// are defined here.
const float MailReadContentNode::kWidth = 340;
const float MailReadBoardRewardList::kWidth = 340;
const float MailReadBoardRewardList::kGridRowHeight = 100;
const float MailReadBoardRewardList::kGridColumnWidth = 110;
const float MailReadBoardRewardList::kGridLeft = 15;

namespace {
namespace GAME_UNITY_ID {
const float kContentWidth = 310;
}  // namespace GAME_UNITY_ID

const float kContentLeft = 15;
// The content's right edge: 15 on the left plus the 310 of its width, so the signature ends where
// the text does.
const float kSignatureRight = 325;
const float kBlockGap = 10;
const float kRowGap = 5;
const float kTitleHeight = 27;
const float kMoneyHeight = 30;
const float kPetFrameSize = 84;
// The skill tip shows another player's pet.
const int kTargetOtherPet = 2;
// A mail's text is the sender's: bounded before its layout, though the box scrolls. System mails are
// the longest the server writes; a player writes at most fifty characters.
const int kMostContentChars = 2000;
const int kMostContentLines = 60;

// A block of the width holding the label at its bottom, as tall as the label.
CCNode* blockOf(CCLabelTTF* pLabel, const CCPoint& anchor, float fX)
{
    // The block hangs from its top left corner, so callers position it by its top edge, while the
    // label stands on the block's bottom at fX.
    CCNode* pBlock = CCNode::create();
    pBlock->setAnchorPoint(ccp(0, 1));
    pBlock->setContentSize(CCSize(MailReadContentNode::kWidth, pLabel->getContentSize().height));
    pLabel->setAnchorPoint(anchor);
    pLabel->setPosition(ccp(fX, 0));
    pBlock->addChild(pLabel);
    return pBlock;
}

// Rows are anchored at the bottom left, unlike the blocks above, since stackRows positions them by
// their bottom edge.
CCNode* rowOf(float fHeight)
{
    CCNode* pRow = CCNode::create();
    pRow->setAnchorPoint(CCPointZero);
    pRow->setContentSize(CCSize(MailReadBoardRewardList::kWidth, fHeight));
    return pRow;
}
}  // namespace

bool MailReadContentNode::init()
{
    if (!CCNode::init()) return false;
    m_pInner = CCNode::create();
    m_pInner->setAnchorPoint(CCPointZero);
    addChild(m_pInner);
    return true;
}

void MailReadContentNode::setMailContent(const std::string& strContent, const std::string& strSenderName)
{
    // Drops the blocks of the mail shown before; the four pointers to them are all set again
    // below.
    m_pInner->removeAllChildren();
    const std::string strBody = RowText::clipBody(strContent, kMostContentChars, kMostContentLines);
    // The height of 0 lets the label grow with its wrapped lines, and that height then sizes the
    // block.
    m_pContentLabel = CCLabelTTF::create(strBody.c_str(), szFontName, MailViewConstants::kFontSize,
                                         CCSize(GAME_UNITY_ID::kContentWidth, 0), kCCTextAlignmentLeft);
    m_pContentLabel->setColor(gLightWhiteLabelContent);
    m_pSignatureLabel = CCLabelTTF::create("", szFontName, MailViewConstants::kFontSize);
    // The sender's name on one line, cut with an ellipsis to the content's width.
    RowText::fitLabel(m_pSignatureLabel, strSenderName, GAME_UNITY_ID::kContentWidth);
    m_pSignatureLabel->setColor(gGoldYellowLabelTitle);
    m_pContentBlock = blockOf(m_pContentLabel, CCPointZero, kContentLeft);
    m_pSignatureBlock = blockOf(m_pSignatureLabel, ccp(1, 0), kSignatureRight);
    m_pInner->addChild(m_pContentBlock);
    m_pInner->addChild(m_pSignatureBlock);
    const float fSignature = m_pSignatureBlock->getContentSize().height;
    const float fHeight = m_pContentBlock->getContentSize().height + kBlockGap + fSignature;
    // Both positions are top edges. With a content of 100 and a signature of 20 the height is 100
    // + 10 + 20 = 130: the content runs from 130 down to 30, the signature from 20 down to 0, with
    // the gap of 10 between.
    m_pContentBlock->setPosition(ccp(0, fHeight));
    m_pSignatureBlock->setPosition(ccp(0, fSignature));
    m_pInner->setContentSize(CCSize(kWidth, fHeight));
    setContentSize(m_pInner->getContentSize());
}

void MailReadContentNode::changeMaliContentSize(const CCSize& size)
{
    // Before setMailContent has run there are no blocks to move.
    if (!m_pContentBlock || !m_pSignatureBlock) return;
    const float fSignature = m_pSignatureBlock->getContentSize().height;
    // The content fills what the signature leaves; a long text keeps its own height.
    const float fHeight = std::max(size.height, m_pContentBlock->getContentSize().height + kBlockGap + fSignature);
    // Asked for 400 with a content of 100 and a signature of 20, the node becomes 400 high and the
    // text starts at 400. A content of 500 needs 530, so the node grows to that and the scroll
    // view covers the rest.
    m_pInner->setContentSize(CCSize(size.width, fHeight));
    setContentSize(m_pInner->getContentSize());
    m_pContentBlock->setPosition(ccp(0, fHeight));
    m_pSignatureBlock->setPosition(ccp(0, fSignature));
}

MailReadBoardRewardList::~MailReadBoardRewardList()
{
    CC_SAFE_RELEASE(m_pMail);
}

bool MailReadBoardRewardList::init()
{
    if (!CCNode::init()) return false;
    m_pRowsNode = CCNode::create();
    m_pRowsNode->setAnchorPoint(CCPointZero);
    addChild(m_pRowsNode);
    return true;
}

void MailReadBoardRewardList::setRewardListDetail(MailElementVo* pMail)
{
    retainInto(m_pMail, pMail);
    // The row and grid pointers are not retained, so they are cleared together with the children
    // they point at.
    m_pRowsNode->removeAllChildren();
    m_rows.clear();
    m_pGoodsGrid = nullptr;
    setContentSize(CCSizeZero);
    // Without rewards the list stays empty with a size of zero.
    if (!pMail || !pMail->hasGiftToDraw()) return;
    std::vector<MailRewardStruct> money;
    std::vector<MailRewardStruct> goods;
    pMail->getRewardVos(money, goods);

    CCNode* pTitle = rowOf(kTitleHeight);
    CCLabelTTF* pTitleLabel = CCLabelTTF::create(ViewParts::text("10_mailSubItemTitle").c_str(),
                                                 szFontName, MailViewConstants::kFontSize);
    pTitleLabel->setColor(gGoldYellowLabelTitle);
    pTitleLabel->setAnchorPoint(CCPointZero);
    pTitleLabel->setPosition(ccp(kContentLeft, 0));
    pTitle->addChild(pTitleLabel);
    // Rows stack in the order they are added: the title, the currencies, then the goods.
    addRow(pTitle);
    createMoneyBarList(money);
    if (CCNode* pGrid = createGoodsList(goods)) addRow(pGrid);
    stackRows();
}

void MailReadBoardRewardList::createMoneyBarList(const std::vector<MailRewardStruct>& money)
{
    for (const MailRewardStruct& reward : money) {
        CCNode* pRow = rowOf(kMoneyHeight);
        MoneyBar* pBar = MoneyBar::create(reward.rewardType, reward.count, gDarkYellow);
        pBar->setAnchorPoint(CCPointZero);
        pBar->setPosition(ccp(kContentLeft, 0));
        pRow->addChild(pBar);
        addRow(pRow);
    }
}

CCNode* MailReadBoardRewardList::createGoodsList(const std::vector<MailRewardStruct>& goods)
{
    if (goods.empty()) return nullptr;
    // Rounds up to whole rows: 7 goods give (7 + 2) / 3 = 3 rows, and 3 goods give 5 / 3 = 1.
    const int nRows = static_cast<int>((goods.size() + kColumns - 1) / kColumns);
    // The last row is 20 shorter than the row step, so 3 rows take 280 and not 300.
    const float fHeight = nRows * kGridRowHeight - 20;
    m_pGoodsGrid = rowOf(fHeight);
    for (std::size_t i = 0; i < goods.size(); ++i) {
        CCNode* pIcon = goods[i].rewardType == kRewardHero ? createPetIcon(goods[i]) : createGoodsIcon(goods[i]);
        // A reward without an icon leaves its cell empty; the others keep their places, which come
        // from the index.
        if (!pIcon) continue;
        pIcon->setAnchorPoint(ccp(0, 1));
        // The icon hangs from its top left corner. In a grid 280 high, index 4 is column 1 of row
        // 1: x is 110 + 15 = 125 and its top is at 280 - 100 = 180.
        pIcon->setPosition(ccp((i % kColumns) * kGridColumnWidth + kGridLeft,
                               fHeight - static_cast<float>(i / kColumns) * kGridRowHeight));
        m_pGoodsGrid->addChild(pIcon);
    }
    return m_pGoodsGrid;
}

CCNode* MailReadBoardRewardList::createGoodsIcon(const MailRewardStruct& reward)
{
    Goods* pGoods = nullptr;
    if (reward.rewardType == kRewardEquip) {
        EquipMo* pEquip = EquipMo::create(reward.goodsId);
        // The star level is set while the pointer still has the equipment type; below it is
        // handled as plain Goods.
        if (pEquip) pEquip->setStarLevel(static_cast<signed char>(reward.starLevel));
        pGoods = pEquip;
    } else if (reward.rewardType == kRewardItem) {
        pGoods = ItemMo::create(reward.goodsId);
    }
    // Also reached by a reward type that is neither equipment nor item, for which nothing was
    // created.
    if (!pGoods) {
        CCLog("MailReadBoardRewardList: reward goods %d of type %d has no record; it is not shown", reward.goodsId,
              reward.rewardType);
        return nullptr;
    }
    pGoods->setCount(reward.count);
    return GoodsIcon::create(pGoods);
}

CCNode* MailReadBoardRewardList::createPetIcon(const MailRewardStruct& reward)
{
    int nQuality = 0;
    // The quality takes two lookups, the pet by its goods id and then the quality record by the
    // pet's identity. If either is absent the quality stays 0, which also picks the frame's
    // picture name.
    PetBaseAttrVo* pPet = PetBaseAttrTable::indexRecord(reward.goodsId);
    if (pPet && QualityUpgradeClientTable::indexRecord(pPet->getIdentity()))
        nQuality = QualityUpgradeClientTable::getQuality(pPet->getIdentity());
    else
        CCLog("MailReadBoardRewardList: pet %d has no PetConfig row or quality record; quality 0", reward.goodsId);
    const std::string strHead = uiPath + "head/" + std::to_string(reward.goodsId) + pngExtension;
    CCSprite* pHead = CCSprite::create(strHead.c_str());
    if (!pHead) {
        CCLog("MailReadBoardRewardList: no head picture %s", strHead.c_str());
        // An empty sprite of the frame's size stands in, so the menu item still has an area to
        // touch.
        pHead = CCSprite::create();
        pHead->setContentSize(CCSize(kPetFrameSize, kPetFrameSize));
    }
    CCMenuItemSprite* pItem =
        CCMenuItemSprite::create(pHead, nullptr, this, menu_selector(MailReadBoardRewardList::selectPetGift));
    if (CCSprite* pFrame = CCSprite::createWithSpriteFrameName(("quality_" + std::to_string(nQuality) + ".png").c_str())) {
        // Stretches the frame to 84 by 84 whatever its picture's size: one 100 wide is scaled by
        // 0.84. The lower bound of 1 keeps an empty size from dividing by zero.
        pFrame->setScaleX(kPetFrameSize / std::max(1.0f, pFrame->getContentSize().width));
        pFrame->setScaleY(kPetFrameSize / std::max(1.0f, pFrame->getContentSize().height));
        pFrame->setAnchorPoint(ccp(0, 1));
        // The frame's top left corner lies 1 left of the head and 2 above it.
        pFrame->setPosition(ccp(-1, pHead->getContentSize().height + 2));
        pItem->addChild(pFrame);
    }
    pItem->setAnchorPoint(CCPointZero);
    pItem->setPosition(CCPointZero);
    CCMenu* pMenu = CCMenu::createWithItem(pItem);
    // A CCMenu starts as large as the window and ignores its anchor when positioned. Both are
    // changed so that createGoodsList can hang it in the grid by its top left corner like the
    // other icons.
    pMenu->setContentSize(pItem->getContentSize());
    pMenu->ignoreAnchorPointForPosition(false);
    m_nPetGoodsId = reward.goodsId;
    m_nPetQuality = nQuality;
    return pMenu;
}

void MailReadBoardRewardList::selectPetGift(CCObject*)
{
    SkillShortTipBoardOther* pTip = new SkillShortTipBoardOther();
    pTip->init();
    // Hands the reference from new to the autorelease pool, so nothing here has to release the
    // tip.
    pTip->autorelease();
    pTip->setQualityId(m_nPetQuality);
    pTip->setTargetType(kTargetOtherPet);
    pTip->setPetBaseId(m_nPetGoodsId);
    pTip->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void MailReadBoardRewardList::addRow(CCNode* pRow)
{
    // The vector only remembers the order; the rows node owns the row through addChild.
    m_rows.push_back(pRow);
    m_pRowsNode->addChild(pRow);
}

void MailReadBoardRewardList::stackRows()
{
    float fHeight = 0;
    for (CCNode* pRow : m_rows) fHeight += pRow->getContentSize().height;
    // Gaps lie between rows only. The check is needed because size() is unsigned and 0 - 1 would
    // wrap to a huge number.
    if (!m_rows.empty()) fHeight += kRowGap * static_cast<float>(m_rows.size() - 1);
    // The first row at the top.
    float fTop = fHeight;
    // Rows of 27, 30, 30 and 80 with three gaps of 5 make 182. Their bottoms come out at 155, 120,
    // 85 and 0, so the last row rests on the node's bottom edge.
    for (CCNode* pRow : m_rows) {
        fTop -= pRow->getContentSize().height;
        pRow->setPosition(ccp(0, fTop));
        fTop -= kRowGap;
    }
    m_pRowsNode->setContentSize(CCSize(kWidth, fHeight));
    setContentSize(m_pRowsNode->getContentSize());
}
