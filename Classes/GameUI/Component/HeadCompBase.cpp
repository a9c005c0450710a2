/*
 * Builds an 80 x 80 portrait from layered child nodes and fills it from a HeadIconData record.
 * init() goes through the virtual createBaseComps(), so the children exist before setHeadDetail()
 * touches them. Variants that call only createPortraitComps() have no top-quality mark and may
 * have no star row, which is why those two are tested for null. The jumping flag follows
 * m_bCanUpgrade, which setHeadDetail() stores and onEnter() reads again after onExit() has stopped
 * the jump.
 */
#include "GameUI/Component/HeadCompBase.h"

#include "Common/Common.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/Head.h"
#include "GameUI/Component/IconParts.h"
#include "GameUI/Component/StarSmallListForHead.h"
#include "UIImageView.h"
#include "cocos-ext.h"

#include <string>
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kSide = 80.0f;
const float kJumpSeconds = 1.5f;
const float kJumpHeight = 16.0f;

// A nine-slice image of the frame, or null when the frame is not cached.
CCScale9Sprite* addImage(CCNode* pParent, const char* pszFrame, float fWidth, float fHeight, const CCPoint& anchor,
                         const CCPoint& position, int nZOrder)
{
    CCScale9Sprite* pImage = ComponentFactory::createImage(pszFrame, fWidth, fHeight);
    if (!pImage) return nullptr;
    pImage->setAnchorPoint(anchor);
    pImage->setPosition(position);
    pParent->addChild(pImage, nZOrder);
    return pImage;
}

}  // namespace

bool GamePetTypeFlag::init()
{
    if (!CCNode::init()) return false;
    setContentSize(CCSize(24, 24));
    m_pImage = ui::ImageView::create();
    m_pImage->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pImage->setPosition(CCPoint(12, 12));
    addChild(m_pImage);
    return true;
}

void GamePetTypeFlag::setPetType(int nGenre)
{
    if (nGenre == 0) {
        m_pImage->setVisible(false);
        return;
    }
    m_pImage->setVisible(true);
    // Genres 2 and 3 pick their own marks; every other non-zero number, 1 included, falls to the
    // defence one.
    const char* pszFrame = nGenre == 2 ? "icon_physi_attack.png" : nGenre == 3 ? "icon_assist.png" : "icon_physi_defense.png";
    m_pImage->loadTexture(pszFrame, ui::UI_TEX_TYPE_PLIST);
}

HeadCompBase::HeadCompBase()
    : m_pHead(nullptr),
      m_pEquipFlag(nullptr),
      m_pUpgradeFlag(nullptr),
      m_pUpgradeLabel(nullptr),
      m_pMaxMark(nullptr),
      m_pStarRow(nullptr),
      m_pTypeFlag(nullptr),
      m_bCanUpgrade(false)
{
}

bool HeadCompBase::init()
{
    if (!CCNode::init()) return false;
    createBaseComps();
    return true;
}

CCNode* HeadCompBase::getEquipFlag() const
{
    // The conversion to CCNode needs the complete CCScale9Sprite type, which this source has from
    // cocos-ext.h.
    return m_pEquipFlag;
}

CCNode* HeadCompBase::getUpgradeFlag() const
{
    return m_pUpgradeFlag;
}

void HeadCompBase::createPortraitComps()
{
    // The size comes first because addStarRow() and the other parts placed by fractionOf() measure
    // this node; at size zero they would land on its origin.
    setContentSize(CCSize(kSide, kSide));
    m_pHead = Head::create();
    m_pHead->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pHead->setPosition(CCPoint(kSide / 2, kSide / 2));
    addChild(m_pHead, 0);
    m_pEquipFlag = addImage(this, "icon_equip_flag.png", 33, 34, CCPoint(0.92f, 0.92f), CCPoint(kSide, kSide), 2);
    if (m_pEquipFlag) m_pEquipFlag->setVisible(false);
    m_pUpgradeFlag = addImage(this, "icon_upgrade_flag.png", 26, 22, CCPoint(1, 0), CCPoint(kSide, 0), 3);
    if (m_pUpgradeFlag) m_pUpgradeFlag->setVisible(false);
    // '/' is the character just before '0' in ASCII, so it takes the map's first glyph and the
    // digits follow it: "/3" draws glyphs 0 and 4.
    m_pUpgradeLabel = IconParts::digitLabel("", uiPath + "Common/altas_stren_gold.png", 16, 19, '/');
    m_pUpgradeLabel->setAnchorPoint(CCPoint(0.8f, 0.6f));
    m_pUpgradeLabel->setPosition(CCPoint(kSide, kSide));
    addChild(m_pUpgradeLabel, 3);
    m_pTypeFlag = GamePetTypeFlag::create();
    m_pTypeFlag->setAnchorPoint(CCPoint(0.35f, 0));
    m_pTypeFlag->setPosition(CCPointZero);
    addChild(m_pTypeFlag, 3);
}

void HeadCompBase::createBaseComps()
{
    createPortraitComps();
    m_pMaxMark = IconParts::frameSprite("altas_max_level.png");
    // Shares the corner and anchor of the upgrade label; setHeadDetail() shows at most one of the
    // two.
    m_pMaxMark->setAnchorPoint(CCPoint(0.8f, 0.6f));
    m_pMaxMark->setPosition(CCPoint(kSide, kSide));
    addChild(m_pMaxMark, 3);
    m_pStarRow = addStarRow(0.2f, 0.93f);
}

StarSmallListForHead* HeadCompBase::addStarRow(float fX, float fY)
{
    StarSmallListForHead* pRow = StarSmallListForHead::create();
    pRow->setAnchorPoint(CCPoint(0, 1));
    pRow->setPosition(IconParts::fractionOf(this, fX, fY));
    addChild(pRow, 1);
    return pRow;
}

void HeadCompBase::setHeadDetail(HeadIconData* pData)
{
    if (!pData) return;
    m_pHead->setHeadId(pData->getIconId());
    m_pHead->setQuality(pData->getQuality());
    m_bCanUpgrade = pData->getCanUpgrade();
    if (m_bCanUpgrade)
        playCanUpgradeAction();
    else
        stopCanUpgradeAction();
    if (m_pMaxMark) m_pMaxMark->setVisible(pData->getIsUpgradeMax());
    m_pUpgradeLabel->setVisible(!pData->getIsUpgradeMax() && pData->getUpgradeCount() > 0);
    m_pUpgradeLabel->setString(("/" + std::to_string(pData->getUpgradeCount())).c_str());
    if (m_pEquipFlag) m_pEquipFlag->setVisible(pData->getHasEquip());
    if (m_pStarRow) m_pStarRow->setStarCount(pData->getStarCount());
    m_pTypeFlag->setPetType(pData->getGenre());
}

void HeadCompBase::playCanUpgradeAction()
{
    if (!m_pUpgradeFlag) return;
    m_pUpgradeFlag->stopAllActions();
    m_pUpgradeFlag->setVisible(false);
    m_pUpgradeFlag->setVisible(true);
    // Stopping the action can leave the flag in mid-air, and CCJumpBy starts from wherever the
    // node stands, so without this reset a refill could raise the base of the jump.
    m_pUpgradeFlag->setPosition(CCPoint(kSide, 0));
    // A zero displacement brings the flag back to its start, so the loop does not drift: two hops
    // of height 16 in 1.5 seconds, 0.75 each.
    m_pUpgradeFlag->runAction(CCRepeatForever::create(CCJumpBy::create(kJumpSeconds, CCPointZero, kJumpHeight, 2)));
}

void HeadCompBase::stopCanUpgradeAction()
{
    if (!m_pUpgradeFlag) return;
    m_pUpgradeFlag->stopAllActions();
    m_pUpgradeFlag->setVisible(false);
}

void HeadCompBase::onEnter()
{
    CCNode::onEnter();
    if (m_bCanUpgrade) playCanUpgradeAction();
}

void HeadCompBase::onExit()
{
    CCNode::onExit();
    stopCanUpgradeAction();
}
