/*
 * Fills two holder nodes, one for the drop and one for the stars, which init creates hidden and
 * setInfoDetail shows according to the stage's data and the player's progress. The drop text
 * becomes a goods object drawn as a framed icon, while the star count comes from the map manager's
 * entry for a passed stage. The building steps add sprites without removing earlier ones, so a
 * node is meant to be filled once.
 */
#include "GameModule/GameWorldMap/View/SiteStarRewardInfo.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kDropYUnpassed = -40.0f;
const float kDropYPassed = -78.0f;

// The goods a drop text names, or null (logged) when the text is not a kind 0 or 1 and an id.
Goods* dropGoods(const std::string& strDrop)
{
    Utils::StringDeque parts;
    Utils::split(strDrop, "_", parts, true);
    if (parts.size() < 2) {
        CCLog("SiteStarRewardInfo: drop '%s' is not a kind and a goods id; no drop shown", strDrop.c_str());
        return nullptr;
    }
    // For "1_25" the kind is 1 and the id 25, so an equipment is created; parts after the second
    // are ignored.
    const int nKind = Utils::converToInt(parts[0]);
    const int nGoodsId = Utils::converToInt(parts[1]);
    if (nKind == 0) return ItemMo::create(nGoodsId);
    if (nKind == 1) return EquipMo::create(nGoodsId);
    CCLog("SiteStarRewardInfo: drop '%s' names goods kind %d, neither item nor equipment; no drop shown",
          strDrop.c_str(), nKind);
    return nullptr;
}

}  // namespace

bool SiteStarRewardInfo::init()
{
    if (!CCNode::init()) return false;
    m_pDropHolder = CCNode::create();
    m_pDropHolder->setVisible(false);
    addChild(m_pDropHolder);
    m_pStarHolder = CCNode::create();
    m_pStarHolder->setVisible(false);
    addChild(m_pStarHolder);
    return true;
}

void SiteStarRewardInfo::setInfoDetail(PositionVo* pPosition)
{
    m_pPosition = pPosition;
    if (!pPosition) return;
    const std::string strDrop = pPosition->getItemFormation();
    // A text that converts to -1 skips the drop, and the holder stays hidden as init left it.
    if (Utils::converToInt(strDrop) != -1) m_pDropHolder->setVisible(setDropItemList(strDrop));

    MapManager* pMap = Singleton<MapManager>::instance();
    if (!pMap->checkPositionPass(pPosition->getId())) {
        m_pStarHolder->setVisible(false);
        // Without stars the drop moves up from -78 to -40, towards the room the stars would take
        // at -23 and -33.
        m_pDropHolder->setPositionY(kDropYUnpassed);
        return;
    }
    m_pStarHolder->setVisible(true);
    m_pDropHolder->setPositionY(kDropYPassed);
    PositionElementVo* pElement =
        dynamic_cast<PositionElementVo*>(pMap->getAllPositioninfo()->objectForKey(pPosition->getId()));
    // A passed stage without an entry counts as 0 stars, for which addStars draws nothing, not
    // even grey stars.
    m_nStars = pElement ? pElement->m_nStar : 0;
    addStars(m_nStars);
}

void SiteStarRewardInfo::addStars(int nStars)
{
    if (nStars < 1 || nStars > 3) return;
    static const CCPoint places[3] = {CCPoint(-20, -23), CCPoint(0, -33), CCPoint(20, -23)};
    for (int i = 0; i < 3; ++i) {
        // With 2 stars, the first two places get the normal frame and the third the grey one.
        m_pStars[i] = CCSprite::createWithSpriteFrameName(i < nStars ? "icon_star_map_normal.png" : "icon_star_map_gray.png");
        if (!m_pStars[i]) continue;
        m_pStars[i]->setPosition(places[i]);
        m_pStarHolder->addChild(m_pStars[i]);
    }
}

bool SiteStarRewardInfo::setDropItemList(const std::string& strDrop)
{
    Goods* pGoods = dropGoods(strDrop);
    // Tested before any sprite is added, so a text that names no goods leaves the holder empty.
    if (!pGoods) return false;
    if (CCSprite* pBack = CCSprite::createWithSpriteFrameName("site_item_bg.png")) {
        pBack->setScale(1.4f);
        m_pDropHolder->addChild(pBack);
    }
    m_pDropFrame = CCSprite::createWithSpriteFrameName("position_bg.png");
    // Returning false makes setInfoDetail hide the holder, so a background added above does not
    // show on its own.
    if (!m_pDropFrame) return false;
    m_pDropFrame->setScale(0.5f);
    m_pDropFrame->setPositionY(-5);
    m_pDropFrame->setColor(pGoods->getGoodsVo()->getQualityColor());
    m_pDropHolder->addChild(m_pDropFrame);
    m_pGoodsIcon = GoodsIcon::create(pGoods);
    if (m_pGoodsIcon) {
        m_pGoodsIcon->setAnchorPoint(CCPointZero);
        // As a child of the frame, the icon is drawn at the frame's half scale too.
        m_pDropFrame->addChild(m_pGoodsIcon);
    }
    return true;
}
