/*
 * Builds a stage's map marker from its position record: init picks the icon, centres it in a
 * larger node and hangs the drop and star display on it, and setSitePass can later add the
 * numbered flag. What is drawn hangs on the icon, so a null m_pIcon means an empty marker, which
 * the hit test and the flag step both check for.
 */
#include "GameModule/GameWorldMap/View/SiteMonster.h"

#include "Common/Common.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/SiteStarRewardInfo.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const SiteMonster::kBossIcon = "Map/map/position_boss.png";
const char* const SiteMonster::kLimitIcon = "Map/map/position_limit.png";
const char* const SiteMonster::kNormalIcon = "Map/map/position_normal.png";
const char* const SiteMonster::kRedFlag = "Map/map/red_flag.png";
const char* const SiteMonster::kYellowFlag = "Map/map/yellow_flag.png";

namespace {

const int kUnlimitedEntries = -1;

}  // namespace

SiteMonster* SiteMonster::create(PositionVo* pPosition)
{
    SiteMonster* pMarker = new SiteMonster();
    pMarker->init(pPosition);
    pMarker->autorelease();
    return pMarker;
}

bool SiteMonster::init(PositionVo* pPosition)
{
    if (!CCNode::init()) return false;
    m_pPosition = pPosition;
    if (!pPosition) {
        CCLog("SiteMonster: a marker without a stage shows nothing");
        return true;
    }
    const char* pszIcon = kNormalIcon;
    // Boss is tested first, so a boss stage with limited entries still gets the boss icon.
    if (pPosition->getMstType() == MonsterVo::kTypeBoss) {
        pszIcon = kBossIcon;
    } else if (pPosition->getEnterCount() != kUnlimitedEntries) {
        pszIcon = kLimitIcon;
    }
    m_pIcon = CCSprite::create((uiPath + pszIcon).c_str());
    if (!m_pIcon) {
        CCLog("SiteMonster: icon '%s' of stage %d is missing", pszIcon, pPosition->getId());
        // An empty sprite keeps the info node and the flag supplied with a parent when the image
        // fails to load.
        m_pIcon = CCSprite::create();
    }
    const CCSize iconSize = m_pIcon->getContentSize();
    setAnchorPoint(ccp(0.5f, 0.5f));
    // A 40 by 30 icon gives an 80 by 60 box, and the position (40, 30) then puts the icon at its
    // centre.
    setContentSize(CCSize(iconSize.width * 2, iconSize.height * 2));
    m_pIcon->setPosition(ccp(iconSize.width, iconSize.height));
    addChild(m_pIcon);

    m_pInfo = SiteStarRewardInfo::create();
    m_pInfo->setPosition(ccp(iconSize.width / 2, iconSize.height / 2));
    m_pInfo->setPositionVo(pPosition);
    m_pInfo->setInfoDetail(pPosition);
    m_pIcon->addChild(m_pInfo);
    return true;
}

bool SiteMonster::isHit(const CCPoint& point)
{
    if (!m_pIcon) return false;
    // The icon's bounding box is in this node's space, so the world point is converted to that
    // space before the test.
    return m_pIcon->boundingBox().containsPoint(convertToNodeSpace(point));
}

void SiteMonster::setSitePass(bool bPassed)
{
    // An existing flag ends the call, so repeated calls do not stack flags.
    if (!bPassed || !m_pPosition || !m_pIcon || m_pFlag) return;
    CCLabelTTF* pNumber = ComponentFactory::createLabelTTF(m_pPosition->getNum().c_str(), CCPointZero, ccWHITE, 22,
                                                           kCCTextAlignmentLeft);
    pNumber->setColor(ccBLACK);
    const char* pszFlag = m_pPosition->getEnterCount() == kUnlimitedEntries ? kYellowFlag : kRedFlag;
    m_pFlag = CCSprite::create((uiPath + pszFlag).c_str());
    if (!m_pFlag) {
        CCLog("SiteMonster: flag '%s' of stage %d is missing", pszFlag, m_pPosition->getId());
        m_pFlag = CCSprite::create();
    }
    pNumber->setAnchorPoint(ccp(0.12f, 0.2f));
    // The negative anchor lies below and left of the sprite, which draws the flag 12% of its width
    // to the right of its position and 13% of its height above it.
    m_pFlag->setAnchorPoint(ccp(-0.12f, -0.13f));
    m_pFlag->setPosition(ccp(20, m_pIcon->getContentSize().height / 2));
    m_pIcon->addChild(m_pFlag);
    const CCSize flagSize = m_pFlag->getContentSize();
    pNumber->setPosition(ccp(flagSize.width / 2 - 5, flagSize.height / 2));
    m_pFlag->addChild(pNumber);
}
