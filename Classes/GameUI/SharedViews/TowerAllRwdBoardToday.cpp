/*
 * Shows a list of rewards as icons inside a framed node with a close button. setTowerRwdList turns
 * the records into icons, showRewardIcons places them in a content node, and the framed node
 * rebuilds itself around that content. The rebuild empties the frame and changes its size, so the
 * close button is put back and moved afterwards. init has to succeed before a list is set, because
 * it creates the framed node and the button.
 */
#include "GameUI/SharedViews/TowerAllRwdBoardToday.h"

#include <cmath>

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/SharedViews/TowerRewardAutosizeNode.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "UIButton.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const int kTowerRewardItem = 0;
const int kTowerRewardEquipment = 1;
// One cell plus one margin, 80 + 30, so it has to change together with kCellSize and kMargin.
const float kRowPitch = 110;
const char* const kCloseNormal = "btn_cross_1_defalut.png";
const char* const kClosePressed = "btn_cross_1_down.png";
// From the frame's top right corner to the close button's centre, inward.
const float kCloseInset = 8;
// Over the frame, its title and its content.
const int kCloseOrder = 10;

CCNode* rewardIcon(const EquipTowerProtocol::RewardVO& reward)
{
    if (CCNode* pGoods = TowerAllRwdBoardToday::goodsIcon(reward.rewardType, reward.id, reward.star, reward.count))
        return pGoods;
    // Kinds that goodsIcon answers with null are copied into a fight record, the form
    // ResourcesIcon is created from; the star goes into its extra field.
    FightProtocol::RewardVO record;
    record.present = reward.present;
    record.goodsId = reward.id;
    record.count = reward.count;
    record.rewardType = reward.rewardType;
    record.extra = reward.star;
    return ResourcesIcon::create(&record);
}
}  // namespace

TowerAllRwdBoardToday::~TowerAllRwdBoardToday()
{
    CC_SAFE_RELEASE(m_pRewardNode);
    CC_SAFE_RELEASE(m_pCloseButton);
}

bool TowerAllRwdBoardToday::init()
{
    if (!FloatTouchBoard::init()) return false;
    m_pRewardNode = TowerRewardAutosizeNode::create();
    if (!m_pRewardNode) return false;
    m_pRewardNode->retain();
    m_pRewardNode->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pRewardNode->setPosition(WinEnv::screenWinRect().center());
    getUIRootLayer()->addChild(m_pRewardNode);
    setCheckNode(m_pRewardNode);
    // Inside the frame, so a tap on it is no tap outside.
    m_pCloseButton = Button::create();
    // This reference keeps the button alive while new content strips the frame, so
    // placeCloseButton can add the same button again.
    m_pCloseButton->retain();
    m_pCloseButton->loadTextures(kCloseNormal, kClosePressed, "", UI_TEX_TYPE_PLIST);
    m_pCloseButton->setTouchEnabled(true);
    m_pCloseButton->setName("btn_close");
    m_pCloseButton->addTouchEventListener(this, toucheventselector(TowerAllRwdBoardToday::onCloseButton));
    placeCloseButton();
    return true;
}

void TowerAllRwdBoardToday::onCloseButton(CCObject*, TouchEventType eType)
{
    if (eType != TOUCH_EVENT_ENDED) return;
    flyOutAndClose();
}

void TowerAllRwdBoardToday::placeCloseButton()
{
    // New content takes every child of the frame away: the button goes back onto it.
    if (!m_pCloseButton->getParent()) m_pRewardNode->addChild(m_pCloseButton, kCloseOrder);
    const CCSize& frame = m_pRewardNode->getContentSize();
    const CCSize button = m_pCloseButton->getSize();
    // The inset is the gap between the button's edge and the frame's edge: a 40 wide button on a
    // 520 wide frame has its centre at 520 - 20 - 8 = 492.
    m_pCloseButton->setPosition(
        ccp(frame.width - button.width / 2 - kCloseInset, frame.height - button.height / 2 - kCloseInset));
}

float TowerAllRwdBoardToday::contentHeight(int nCount)
{
    // Rounds the rows up: 5 rewards give (5 + 3) / 4 = 2 rows and a height of 2 * 110 - 30 = 190,
    // two cells and the gap between them. One row or none gives a single cell's height, 80.
    const int nRows = (nCount + kCellsPerRow - 1) / kCellsPerRow;
    return nRows > 1 ? nRows * kRowPitch - kMargin : kCellSize;
}

CCPoint TowerAllRwdBoardToday::getRwdCellPos(int nIndex, int nCount, float, float fHeight, float fMargin,
                                             float fCellSize)
{
    // Rows count from 1 at the top: index 3 gives ceil(1.0) = 1, index 4 gives ceil(1.25) = 2. The
    // 0.25 is one over kCellsPerRow, so the two must change together.
    const int nRow = std::max(1, static_cast<int>(std::ceil((nIndex + 1) * 0.25)));
    const float fY = fHeight - nRow * fCellSize - (nRow - 1) * fMargin;
    // From four rewards on, columns start at the margin and step by 120: 30, 150, 270, 390. Fewer
    // are centred by half a step for each missing cell, so two start at 30 + 2 * 120 * 0.5 = 150.
    // That branch uses the height as the cell size, which holds because contentHeight gives one
    // row exactly 80.
    const float fX = nCount > 3 ? fMargin + (nIndex % kCellsPerRow) * (fCellSize + 40)
                                : fMargin + nIndex * (fHeight + 40) + (4 - nCount) * (fHeight + 40) * 0.5f;
    return ccp(fX, fY);
}

CCNode* TowerAllRwdBoardToday::goodsIcon(int nKind, int nId, int nStar, int nCount)
{
    if (nKind == kTowerRewardEquipment) {
        EquipMo* pEquip = EquipMo::create(nId);
        pEquip->setStarLevel(static_cast<signed char>(nStar));
        pEquip->setCount(nCount);
        return GoodsIcon::create(pEquip);
    }
    if (nKind == kTowerRewardItem) {
        ItemMo* pItem = ItemMo::create(nId);
        pItem->setCount(nCount);
        return GoodsIcon::create(pItem);
    }
    return nullptr;
}

void TowerAllRwdBoardToday::showRewardIcons(const std::vector<CCNode*>& icons)
{
    const int nCount = static_cast<int>(icons.size());
    const float fHeight = contentHeight(nCount);
    CCNode* pContent = CCNode::create();
    pContent->setContentSize(CCSize(kContentWidth, fHeight));
    for (int i = 0; i < nCount; ++i) {
        CCNode* pIcon = icons[static_cast<std::size_t>(i)];
        if (!pIcon) continue;
        // getRwdCellPos gives lower-left corners, so the anchor has to be there too.
        pIcon->setAnchorPoint(CCPointZero);
        pIcon->setPosition(getRwdCellPos(i, nCount, kContentWidth, fHeight, kMargin, kCellSize));
        pContent->addChild(pIcon);
    }
    m_pRewardNode->setContentDetail(pContent);
    placeCloseButton();
}

void TowerAllRwdBoardToday::setTowerRwdList(const std::vector<EquipTowerProtocol::RewardVO>& rewards)
{
    std::vector<CCNode*> icons;
    for (const EquipTowerProtocol::RewardVO& reward : rewards) icons.push_back(rewardIcon(reward));
    showRewardIcons(icons);
    // The title label outlives the rebuild of the frame, so its text can be set after the content.
    m_pRewardNode->setTitleStr(Singleton<LocalString>::instance()->getStringByKey("15_equipTowerRwdTotalTitle"));
}
