/*
 * Builds the icon out of child nodes. Each create() leads to init(GoodsVo*), directly or through
 * init(Goods*), which draws what the record alone tells: frame, picture, level and stone mark.
 * init(Goods*) then adds what belongs to the single piece, such as expiry, count and upgrade
 * levels. The quality frame fixes the content size, and picture, labels and levels are placed at
 * fractions of it, so the frame has to come first. Draw order is picture 0, status 1, frame 3,
 * stone mark and stars 4, labels and selection 5, upgrade levels 6.
 */
#include "GameUI/Component/GoodsIcon.h"

#include "Common/Common.h"
#include "Common/Units/Time.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/Component/GoodsPackages.h"
#include "GameUI/Component/IconParts.h"
#include "GameUI/Component/StarSmallListForHead.h"
#include "GameUI/Component/UnitRecords.h"
#include "ccCreateHelpers.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using IconParts::fractionOf;
using IconParts::replaceChild;

namespace {

const char* kNoExpireTime = "noExpireTime";
const char* kLevelWord = "android/ui/Common/LV.png";
const char* kRankWord = "android/ui/Common/jie.png";

std::string commonDigits()
{
    return uiPath + "Common/commonNumber.png";
}

std::string goldDigits()
{
    return uiPath + "Common/altas_stren_gold.png";
}

}  // namespace

// The index stays -1 for an icon that was not made from a grid. The part pointers start null
// because the setters test or replace them to tell whether a part already stands.
GoodsIcon::GoodsIcon()
    : m_nGoodsIndex(-1),
      m_pCountLabel(nullptr),
      m_pImage(nullptr),
      m_pQualityFrame(nullptr),
      m_pStatusMark(nullptr),
      m_pNewGoodsMark(nullptr),
      m_pSelectOverlay(nullptr),
      m_pStoneMark(nullptr),
      m_pStarRow(nullptr),
      m_pLevelLabel(nullptr),
      m_pRefineNode(nullptr),
      m_pStrengthenNode(nullptr)
{
}

GoodsIcon* GoodsIcon::create(Goods* pGoods)
{
    GoodsIcon* pIcon = new GoodsIcon();
    return ccAutoreleaseOrDelete(pIcon, pIcon->GoodsIcon::init(pGoods));
}

GoodsIcon* GoodsIcon::create(GoodsVo* pGoodsVo)
{
    GoodsIcon* pIcon = new GoodsIcon();
    // init(GoodsVo*) does not run CCNode::init itself, unlike init(Goods*), so it is done here
    // first.
    return ccAutoreleaseOrDelete(pIcon, pIcon->CCNode::init() && pIcon->GoodsIcon::init(pGoodsVo));
}

GoodsIcon* GoodsIcon::create(int nGridIndex)
{
    GoodsIcon* pIcon = new GoodsIcon();
    return ccAutoreleaseOrDelete(pIcon, pIcon->init(nGridIndex));
}

bool GoodsIcon::init(int nGridIndex)
{
    setCascadeOpacityEnabled(true);
    m_nGoodsIndex = nGridIndex;
    // currentGoods returns a Goods*, so this picks the overload that runs CCNode::init and copes
    // with an empty grid.
    return init(goodsPackages().currentGoods(nGridIndex));
}

bool GoodsIcon::init(GoodsVo* pGoodsVo)
{
    setCascadeOpacityEnabled(true);
    if (!pGoodsVo) {
        // A goods without its record still takes an icon's place.
        CCLOG("GoodsIcon: goods without a record");
        setQuality(IconParts::qualityFrameName(0));
        return true;
    }
    // Sets the content size that the picture and the level label below are placed by.
    setQuality(IconParts::qualityFrameName(pGoodsVo->getQuality()));
    const std::string strLevel = std::to_string(pGoodsVo->getLevel());
    ItemVo* pItem = dynamic_cast<ItemVo*>(pGoodsVo);
    switch (pGoodsVo->getGoodsType()) {
    case kGoodsTypeItem:
        setIconWithFileName((goodsPath + "item/" + pGoodsVo->getImage() + pngExtension).c_str());
        // Virtual, so a subclass draws the level in its own digits. Among items just this one type
        // shows a level; equipment does in every case.
        if (pItem && pItem->getType() == ItemVo::kTypeLevelShown) setLv(strLevel.c_str());
        break;
    case kGoodsTypeEquip:
        setIconWithFileName((goodsPath + "equip/" + pGoodsVo->getImage() + pngExtension).c_str());
        setLv(strLevel.c_str());
        break;
    default:
        // Other goods types name a sprite frame here, not a picture file under goodsPath.
        setIconWithFrameName(pGoodsVo->getImage().c_str());
        break;
    }
    showStoneMark(pGoodsVo);
    return true;
}

void GoodsIcon::showStoneMark(GoodsVo* pGoodsVo)
{
    ItemVo* pItem = dynamic_cast<ItemVo*>(pGoodsVo);
    // Leaves before anything is cleared, so goods that are not items keep whatever mark and stars
    // they have.
    if (!pItem || pGoodsVo->getGoodsType() != kGoodsTypeItem) return;
    CCSprite* pNoMark = nullptr;
    // The old mark goes first, so that an icon refilled with an ordinary item does not keep the
    // mark of a stone.
    replaceChild(this, m_pStoneMark, pNoMark, 4);
    const int nType = pItem->getType();
    if (nType != ItemVo::kTypeHeroSoulStone && nType != ItemVo::kTypeKingSoulStone) {
        setStarCompCount(0);
        return;
    }
    const bool bHeroStone = nType == ItemVo::kTypeHeroSoulStone;
    CCSprite* pMark = IconParts::frameSprite(bHeroStone ? "icon_soul_stone.png" : "icon_mstking_stone.png");
    pMark->setAnchorPoint(CCPoint(0.3f, 0.3f));
    pMark->setPosition(CCPointZero);
    replaceChild(this, m_pStoneMark, pMark, 4);
    if (!bHeroStone) {
        setStarCompCount(0);
        return;
    }
    const int nStoneId = static_cast<int>(pItem->getBaseId());
    // The stars belong to the hero the stone is for, looked up by the stone's base id. A stone
    // without a hero counts as 0 stars, which removes the row; the stone mark stays.
    const std::optional<int> heroStars = unitRecords().heroStarsOfStone(nStoneId);
    if (!heroStars) CCLOG("GoodsIcon: soul stone %d belongs to no hero; shown without stars", nStoneId);
    setStarCompCount(heroStars.value_or(0));
}

bool GoodsIcon::init(Goods* pGoods)
{
    if (!CCNode::init()) return false;
    setCascadeOpacityEnabled(true);
    if (!pGoods) {
        CCLOG("GoodsIcon: no goods to show");
        return init(static_cast<GoodsVo*>(nullptr));
    }
    // Must precede the rest: it sets the size that the marks and labels below are placed by. It
    // also copes with a null record, and the casts of that record further down then give null.
    init(pGoods->getGoodsVo());
    if (pGoods->getExpireTime() <= 0) {
        setStatus(kNoExpireTime);
    } else {
        const long lNow = Singleton<Clock>::instance()->getServerUtcTimeNow();
        // A piece whose time equals the server's present second is already expired: expiry 1000 at
        // time 1000 gives the expired mark, 1001 the limited one.
        setStatus(pGoods->getExpireTime() > lNow ? "label_limit_time_text.png" : "label_expire_text.png");
    }
    EquipMo* pEquip = dynamic_cast<EquipMo*>(pGoods);
    EquipVo* pEquipVo = dynamic_cast<EquipVo*>(pGoods->getGoodsVo());
    ItemVo* pItemVo = dynamic_cast<ItemVo*>(pGoods->getGoodsVo());
    if (pEquip && pEquipVo) {
        // The level counts as the maximum from the record's limit upwards: with a limit of 10,
        // level 9 shows its number and level 10 the picture for the maximum.
        setStarLevel(pEquip->getStarLevel(), pEquip->getStarLevel() >= pEquipVo->getStrengtheMaxLevel());
        setRankLevel(pEquip->getRefineLevel());
    } else if (pItemVo && !pItemVo->getCanSales()) {
        // Takes the place of the expiry mark set above, since both use the one status slot: an
        // item that is limited in time and not for sale carries just this mark.
        setStatus("icon_forbidden.png");
    }
    // A single piece gets no number; the label first appears at a count of 2.
    if (pGoods->getCount() >= 2)
        setCorlorRightLabelContent(std::to_string(pGoods->getCount()).c_str(), ccc3(255, 255, 255));
    CCSprite* pNoMark = nullptr;
    replaceChild(this, m_pNewGoodsMark, pNoMark, 5);
    setSelectSprite(pGoods->getIsSelect());
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    return true;
}

void GoodsIcon::setQuality(const char* pszFrameName)
{
    CCSprite* pFrame = IconParts::frameSprite(pszFrameName ? pszFrameName : "");
    replaceChild(this, m_pQualityFrame, pFrame, 3);
    // Has to stand between adding the frame and placing it, because fractionOf measures this node:
    // an 80 x 80 frame makes the icon 80 x 80 and puts the frame's centre at (40, 40).
    setContentSize(pFrame->getContentSize());
    pFrame->setPosition(fractionOf(this, 0.5f, 0.5f));
}

void GoodsIcon::setIconWithFileName(const char* pszFileName)
{
    CCSprite* pImage = IconParts::fileSprite(pszFileName ? pszFileName : "");
    replaceChild(this, m_pImage, pImage, 0);
    pImage->setPosition(fractionOf(this, 0.5f, 0.5f));
}

void GoodsIcon::setIconWithFrameName(const char* pszFrameName)
{
    CCSprite* pImage = IconParts::frameSprite(pszFrameName ? pszFrameName : "");
    replaceChild(this, m_pImage, pImage, 0);
    pImage->setPosition(fractionOf(this, 0.5f, 0.5f));
}

// Any count below 1 removes the row. Otherwise a new row replaces the old one, its top left corner
// near the icon's top left.
void GoodsIcon::setStarCompCount(int nCount)
{
    StarSmallListForHead* pRow = nullptr;
    if (nCount >= 1) {
        pRow = StarSmallListForHead::create();
        pRow->setAnchorPoint(CCPoint(0, 1));
        pRow->setPosition(fractionOf(this, 0.2f, 0.93f));
    }
    replaceChild(this, m_pStarRow, pRow, 4);
    if (pRow) pRow->setStarCount(nCount);
}

void GoodsIcon::setStatus(const char* pszFrameName)
{
    CCSprite* pMark = nullptr;
    // Compared as text, because a caller may pass its own "noExpireTime" string rather than this
    // file's pointer. Null clears the mark too.
    if (pszFrameName && std::string(pszFrameName) != kNoExpireTime) {
        pMark = IconParts::frameSprite(pszFrameName);
        pMark->setAnchorPoint(CCPointZero);
        pMark->setPosition(fractionOf(this, 0.11f, 0.09f));
        // Created hidden; nothing in this class shows it, so a screen that wants it visible has to
        // turn it on through getStatusMark().
        pMark->setVisible(false);
    }
    replaceChild(this, m_pStatusMark, pMark, 1);
}

void GoodsIcon::setStarLevel(int nLevel, bool bAtMax)
{
    // The holder node is made once and refilled on later calls, so repeated level changes do not
    // pile up nodes.
    if (!m_pStrengthenNode) {
        m_pStrengthenNode = CCNode::create();
        addChild(m_pStrengthenNode, 6);
    }
    m_pStrengthenNode->setPosition(fractionOf(this, 1.0f, 1.0f));
    // A level of 0 shows nothing, also where an earlier level stood.
    m_pStrengthenNode->removeAllChildrenWithCleanup(true);
    if (nLevel == 0) return;
    m_pStrengthenNode->setAnchorPoint(CCPoint(0.75f, 0.6f));
    // The digit picture starts at '/', the character just before '0', so the slash can be drawn as
    // a sign in front of the number.
    CCNode* pMark = bAtMax ? static_cast<CCNode*>(IconParts::frameSprite("altas_max_level.png"))
                           : IconParts::digitLabel("/" + std::to_string(nLevel), goldDigits(), 16, 19, '/');
    pMark->setAnchorPoint(CCPointZero);
    pMark->setPosition(CCPointZero);
    m_pStrengthenNode->addChild(pMark);
    // The holder's anchor works only with a size. For "/7", two characters of 16 x 19, the size is
    // 32 x 19, and the anchor (0.75, 0.6) lets the mark reach 8 to the right of the icon's corner
    // and 7.6 above it.
    m_pStrengthenNode->setContentSize(pMark->getContentSize());
}

void GoodsIcon::setRankLevel(int nLevel)
{
    if (!m_pRefineNode) {
        m_pRefineNode = CCNode::create();
        addChild(m_pRefineNode, 6);
    }
    m_pRefineNode->setPosition(fractionOf(this, 0.0f, 0.87f));
    m_pRefineNode->removeAllChildrenWithCleanup(true);
    if (nLevel == 0) return;
    CCLabelAtlas* pLabel = IconParts::digitLabel(std::to_string(nLevel), goldDigits(), 16, 19, '/');
    pLabel->setAnchorPoint(CCPointZero);
    m_pRefineNode->addChild(pLabel);
    CCSprite* pWord = IconParts::fileSprite(kRankWord);
    pWord->setAnchorPoint(CCPoint(0, 0.5f));
    // The word is a child of the number, so it starts where the digits end: for level 12 at x = 2
    // x 16 = 32, halfway up their height.
    pWord->setPosition(CCPoint(pLabel->getContentSize().width, pLabel->getContentSize().height / 2));
    pLabel->addChild(pWord);
}

void GoodsIcon::setLv(const char* pszLevel)
{
    addLevelLabel(pszLevel, commonDigits(), 14, 16, CCPoint(1, 0), CCPoint(0.93f, 0.09f), 0);
}

// Adds the number and the LV picture as two separate children and removes no earlier pair, so it
// is meant to run once per icon, after the size is known.
void GoodsIcon::addLevelLabel(const char* pszLevel, const std::string& strCharMap, unsigned int nWidth,
                              unsigned int nHeight, const CCPoint& anchor, const CCPoint& fraction, float fLvDrop)
{
    m_pLevelLabel = IconParts::digitLabel(pszLevel ? pszLevel : "", strCharMap, nWidth, nHeight, '/');
    m_pLevelLabel->setAnchorPoint(anchor);
    m_pLevelLabel->setPosition(fractionOf(this, fraction.x, fraction.y));
    addChild(m_pLevelLabel, 5);
    CCSprite* pWord = IconParts::fileSprite(kLevelWord);
    pWord->setAnchorPoint(CCPoint(1, 0));
    // This sum needs an anchor whose x is 1, which makes the label's position its right edge. On
    // an 80-wide icon "12" ends at 0.93 x 80 = 74.4 and is 2 x 14 = 28 wide, so LV ends at 46.4.
    pWord->setPosition(CCPoint(m_pLevelLabel->getPositionX() - m_pLevelLabel->getContentSize().width,
                               m_pLevelLabel->getPositionY() - fLvDrop));
    addChild(pWord, 5);
}

void GoodsIcon::setCorlorRightLabelContent(const char* pszText, ccColor3B color)
{
    // Built on first use and placed by the icon's size at that moment; later calls change just
    // text and colour. The right anchor makes longer numbers grow to the left.
    if (!m_pCountLabel) {
        m_pCountLabel = IconParts::digitLabel("", commonDigits(), 14, 16, '/');
        m_pCountLabel->setAnchorPoint(CCPoint(1, 0));
        m_pCountLabel->setPosition(fractionOf(this, 0.93f, 0.09f));
        addChild(m_pCountLabel, 5);
    }
    m_pCountLabel->setString(pszText ? pszText : "");
    m_pCountLabel->setColor(color);
}

void GoodsIcon::setSelectSprite(bool bSelected)
{
    CCSprite* pOverlay = nullptr;
    if (bSelected) {
        pOverlay = IconParts::frameSprite("grid_selected.png");
        pOverlay->setPosition(fractionOf(this, 0.5f, 0.5f));
    }
    replaceChild(this, m_pSelectOverlay, pOverlay, 5);
}

void GoodsIcon::playScaleAction(float fDuration)
{
    setOpacity(0);
    setScale(1.0f);
    // The fade runs beside the first half of the scaling: with 0.2 seconds the icon is opaque and
    // at 1.2 after 0.2, and back at 1.0 after 0.4.
    runAction(CCSpawn::createWithTwoActions(
        CCFadeIn::create(fDuration),
        CCSequence::createWithTwoActions(CCScaleTo::create(fDuration, 1.2f), CCScaleTo::create(fDuration, 1.0f))));
    if (m_pCountLabel) {
        m_pCountLabel->setOpacity(0);
        m_pCountLabel->runAction(CCFadeIn::create(fDuration));
    }
}
