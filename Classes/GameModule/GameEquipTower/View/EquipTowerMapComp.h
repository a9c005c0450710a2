#ifndef GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERMAPCOMP_H
#define GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERMAPCOMP_H

#include <vector>

#include "cocos2d.h"
#include "cocos-fwd.h"

class HeadExt;

// The head of the first friend (by id) who reached a floor, above that floor's marker.
class FriendHeadTower : public cocos2d::CCNode
{
public:
    CREATE_FUNC(FriendHeadTower);
    bool init() override;
    // Hidden for 0, for a friend the tower does not know, and for a king star the table lacks.
    void setFriendId(long long llFriendId);

    HeadExt* getHead() const { return m_pHead; }
    long long getFriendId() const { return m_llFriendId; }

private:
    cocos2d::CCSprite* m_pBackground = nullptr;
    HeadExt* m_pHead = nullptr;
    long long m_llFriendId = 0;
};

// One floor of the map: its troop icon, its number once passed, the pulsing sword on the floor to fight
// next, the lock beyond it and a friend's head.
class EquipTowerPositionComp : public cocos2d::CCNode
{
public:
    CREATE_FUNC(EquipTowerPositionComp);
    bool init() override;
    virtual void setTowerIndex(int nFloor) { m_nTowerIndex = nFloor; }

    void updatePositionState();
    // A point on a friend's head asks for the friend's profile and is not the floor's.
    bool isHitOnComp(const cocos2d::CCPoint& worldPoint);
    // The current floor asks for its enemies; every floor bounces.
    void hitOnCompHandler();

    cocos2d::CCLabelAtlas* getNumberLabel() const { return m_pNumberLabel; }
    cocos2d::ui::ImageView* getIcon() const { return m_pIcon; }
    cocos2d::CCSprite* getSword() const { return m_pSword; }
    cocos2d::CCSprite* getLock() const { return m_pLock; }
    FriendHeadTower* getFriendHead() const { return m_pFriendHead; }
    const std::string& getIconFrame() const { return m_strIconFrame; }

private:
    int m_nTowerIndex = 0;
    cocos2d::CCLabelAtlas* m_pNumberLabel = nullptr;
    cocos2d::ui::ImageView* m_pIcon = nullptr;
    cocos2d::CCSprite* m_pSword = nullptr;
    cocos2d::CCSprite* m_pLock = nullptr;
    FriendHeadTower* m_pFriendHead = nullptr;
    std::string m_strIconFrame;
};

// The tall picture of the tower: fifteen floors on a zig-zag path over three stacked backgrounds, and a
// turning light behind the floor to fight next. Everything it shows is read from the tower module.
class EquipTowerMapComp : public cocos2d::CCNode
{
public:
    static const int kFloors = 15;

    CREATE_FUNC(EquipTowerMapComp);
    bool init() override;
    void updateMapComp();

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    // The same on world points.
    bool touchBeganAt(const cocos2d::CCPoint& worldPoint);
    void touchEndedAt(const cocos2d::CCPoint& worldPoint);

    // The marker's place in the map for floor 1 to 15.
    static cocos2d::CCPoint floorPosition(int nFloor);
    cocos2d::CCSprite* getLight() const { return m_pLight; }
    const std::vector<EquipTowerPositionComp*>& getPositions() const { return m_positions; }

private:
    cocos2d::CCSprite* m_pLight = nullptr;
    cocos2d::CCNode* m_pBackground = nullptr;
    std::vector<EquipTowerPositionComp*> m_positions;
    EquipTowerPositionComp* m_pTouchedPosition = nullptr;
};

#endif
