#ifndef GAMEEFFECT_EFFECTPOSITION_H
#define GAMEEFFECT_EFFECTPOSITION_H

#include <string>

#include "cocos2d.h"

class HeroUnit;

// Where an effect stands, in the battlefield's space. A unit's position is read each time it is asked,
// so an effect placed when it starts follows a unit that moved after the tree was built. Units are not
// retained: the battlefield keeps them for the whole battle.
class IEffectPosition : public cocos2d::CCObject
{
public:
    virtual cocos2d::CCPoint getPosition() = 0;
    // For writing trees out: what the position was made from.
    virtual std::string describePosition() const = 0;
};

class AnyPosition : public IEffectPosition
{
public:
    static AnyPosition* create(const cocos2d::CCPoint& point);

    cocos2d::CCPoint getPosition() override { return m_point; }
    std::string describePosition() const override;

private:
    explicit AnyPosition(const cocos2d::CCPoint& point) : m_point(point) {}

    cocos2d::CCPoint m_point;
};

// The location of the unit's site.
class UnitPosition : public IEffectPosition
{
public:
    static UnitPosition* create(HeroUnit* pUnit);

    cocos2d::CCPoint getPosition() override;
    std::string describePosition() const override;
    HeroUnit* getHeroUnit() const { return m_pUnit; }

protected:
    explicit UnitPosition(HeroUnit* pUnit) : m_pUnit(pUnit) {}
    // The site's location, or the origin (logged) for a unit without a placed site.
    cocos2d::CCPoint siteLocation() const;
    std::string describeUnit(const char* pszKind) const;

    HeroUnit* m_pUnit;
};

// The site location raised by half the figure's vertical middle: where bullets leave and land.
class UnitShootPosition : public UnitPosition
{
public:
    static UnitShootPosition* create(HeroUnit* pUnit);

    cocos2d::CCPoint getPosition() override;
    std::string describePosition() const override;

private:
    explicit UnitShootPosition(HeroUnit* pUnit) : UnitPosition(pUnit) {}
};

// The site location moved 60 points up and 60 towards the enemy side.
class UnitHitPosition : public UnitPosition
{
public:
    static UnitHitPosition* create(HeroUnit* pUnit);

    cocos2d::CCPoint getPosition() override;
    std::string describePosition() const override;

private:
    explicit UnitHitPosition(HeroUnit* pUnit) : UnitPosition(pUnit) {}
};

// The unit key of a unit ("" for none), for the text of states and positions.
std::string describeHeroUnit(const HeroUnit* pUnit);

#endif
