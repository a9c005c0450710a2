#ifndef GAMEUI_FIGURE_GAMEUNIT_H
#define GAMEUI_FIGURE_GAMEUNIT_H

#include <string>

#include "cocos-ext.h"
#include "cocos2d.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

// Facings of a figure that setDirection understands; other values leave the body as it is.
enum UnitDirection
{
    kUnitDirectionLeft = 4,
    kUnitDirectionRight = 6,
};

// Movements of a hero's or king's skin, by index.
enum UnitMovement
{
    kUnitMovementStand = 0,
    kUnitMovementAttack = 3,
};

// One hero, monster or king figure: an armature body standing on a shadow. Battle units derive from it;
// screens that only show a model create it directly. The body comes from the unit skin cache and goes
// back to it when the figure unloads or dies.
class GameUnit : public cocos2d::CCNode
{
public:
    GameUnit();
    virtual ~GameUnit();

    static GameUnit* create() { return createKept(new GameUnit()); }

    // Takes an armature of the skin from the cache and loads it as the body.
    virtual void loadSkin(const std::string& strSkinPath, const std::string& strSkinName);
    virtual void unloadSkin();
    virtual void setDirection(UnitDirection eDirection);
    // The body must be empty; the armature is kept until unloadSkin.
    virtual void loadSkin(cocos2d::extension::CCArmature* pBody);
    virtual void onAnimationFrame(cocos2d::extension::CCBone* pBone, const char* pszEvent, int nOriginFrame,
                                  int nCurrentFrame);
    virtual void onMovementEvent(cocos2d::extension::CCArmature* pArmature,
                                 cocos2d::extension::MovementEventType eType, const char* pszMovement);

    void setRotation(float fAngle) override;
    void retain() { CCObject::retain(); }
    void release() { CCObject::release(); }

    // Plays a movement of the body by index; nothing without a body or without that movement.
    void playMovement(int nIndex);
    void setLeftTORight(bool bLeftToRight);
    void setFlipX(bool bFlip);
    void setFace(bool bLeftToRight);
    void resetFace();

    // The hit area around the feet, from the first frame of the current movement; empty without one.
    cocos2d::CCRect getUnitRect();
    // The sprite-frame name the body shows at that frame of the movement ("static" when empty); "" when
    // the skin has no such movement or no figure bone.
    std::string getCurrentFrameName(const std::string& strMovement, int nFrame);
    bool isHit(const cocos2d::CCPoint& worldPoint);

    cocos2d::extension::CCArmature* getBodyArmature() const { return m_pBodyArmature; }
    cocos2d::CCSprite* getShadow() const { return m_pShadow; }
    const cocos2d::CCPoint& getOrgPosition() const { return m_ptOrgPosition; }

protected:
    void setBodyScaleX(float fScaleX);
    // 1 when the figure faces the way its skin is drawn, else -1.
    float facingScale() const { return m_bLeftToRight == m_bDefaultLeftToRight ? 1.0f : -1.0f; }

    cocos2d::CCNode* m_pTopLayer;
    cocos2d::CCNode* m_pBodyLayer;
    cocos2d::CCNode* m_pBottomLayer;
    cocos2d::CCSprite* m_pShadow;
    cocos2d::CCPoint m_ptOrgPosition;
    cocos2d::extension::CCArmature* m_pBodyArmature;
    bool m_bLeftToRight;
    bool m_bDefaultLeftToRight;
};

#endif
