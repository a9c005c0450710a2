/*
 * Turns units and fixed points into places for effects. The unit kinds share siteLocation, which
 * looks the site up again on each call, and the shoot and hit kinds add their offset to its
 * result, even to the origin it falls back on. The create functions return autoreleased objects,
 * so a holder has to retain them, as EffectState does.
 */
#include "GameEffect/EffectPosition.h"

#include <cstdio>

#include "Common/Units/Utils.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kHitOffset = 60.0f;

template <typename T>
T* autoreleased(T* pObject)
{
    pObject->autorelease();
    return pObject;
}

}  // namespace

std::string describeHeroUnit(const HeroUnit* pUnit)
{
    return pUnit ? makeUnitID(pUnit->getType(), pUnit->getId()) : std::string();
}

AnyPosition* AnyPosition::create(const CCPoint& point)
{
    return autoreleased(new AnyPosition(point));
}

std::string AnyPosition::describePosition() const
{
    char szText[64];
    // A point at 120.5 and 80 reads "point 120.5,80".
    snprintf(szText, sizeof(szText), "point %g,%g", m_point.x, m_point.y);
    return szText;
}

UnitPosition* UnitPosition::create(HeroUnit* pUnit)
{
    return autoreleased(new UnitPosition(pUnit));
}

CCPoint UnitPosition::siteLocation() const
{
    FightSite* pSite = m_pUnit ? m_pUnit->getFightSite() : nullptr;
    // A site without a parent counts as not placed and is not asked for its location.
    if (!pSite || !pSite->getParent()) {
        CCLog("UnitPosition: unit %s stands on no placed site", describeHeroUnit(m_pUnit).c_str());
        return CCPointZero;
    }
    return pSite->getLocationInFightLayer();
}

CCPoint UnitPosition::getPosition()
{
    return siteLocation();
}

std::string UnitPosition::describeUnit(const char* pszKind) const
{
    return std::string(pszKind) + " " + describeHeroUnit(m_pUnit);
}

std::string UnitPosition::describePosition() const
{
    return describeUnit("unit");
}

UnitShootPosition* UnitShootPosition::create(HeroUnit* pUnit)
{
    return autoreleased(new UnitShootPosition(pUnit));
}

CCPoint UnitShootPosition::getPosition()
{
    const CCPoint location = siteLocation();
    // With the site at (300, 200) and a rectangle whose middle is at 160, the point is (300, 280).
    const float fRise = m_pUnit ? m_pUnit->getUnitRect().getMidY() * 0.5f : 0.0f;
    return ccp(location.x, location.y + fRise);
}

std::string UnitShootPosition::describePosition() const
{
    return describeUnit("shoot");
}

UnitHitPosition* UnitHitPosition::create(HeroUnit* pUnit)
{
    return autoreleased(new UnitHitPosition(pUnit));
}

CCPoint UnitHitPosition::getPosition()
{
    const CCPoint location = siteLocation();
    FightSite* pSite = m_pUnit ? m_pUnit->getFightSite() : nullptr;
    // A unit without a site counts as standing on the left. From (300, 200) the left side gives
    // (360, 260), any other side (240, 260).
    const float fSide = pSite && pSite->getSiteType() != FightSite::SiteTypeLeft ? -1.0f : 1.0f;
    return ccp(location.x + fSide * kHitOffset, location.y + kHitOffset);
}

std::string UnitHitPosition::describePosition() const
{
    return describeUnit("hit");
}
