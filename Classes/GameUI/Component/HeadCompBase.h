#ifndef GAMEUI_COMPONENT_HEADCOMPBASE_H
#define GAMEUI_COMPONENT_HEADCOMPBASE_H

#include "cocos2d.h"
#include "cocos-fwd.h"

class Head;
class HeadIconData;
class StarSmallListForHead;

// The job mark of a head: defence, physical attack or assist; none for genre 0.
class GamePetTypeFlag : public cocos2d::CCNode
{
public:
    GamePetTypeFlag() : m_pImage(nullptr) {}
    CREATE_FUNC(GamePetTypeFlag);
    bool init() override;

    void setPetType(int nGenre);
    cocos2d::ui::ImageView* getImage() const { return m_pImage; }

private:
    cocos2d::ui::ImageView* m_pImage;
};

// The 80 x 80 portrait of a hero, the monster king or a monster, filled from one HeadIconData: framed
// head, small stars, job mark, equipment mark, the quality-upgrade level or the top-quality mark, and a
// flag that jumps while a quality upgrade is possible. Screens holding heads handle taps and drags.
class HeadCompBase : public cocos2d::CCNode
{
public:
    HeadCompBase();
    CREATE_FUNC(HeadCompBase);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Nothing for a null record.
    virtual void setHeadDetail(HeadIconData* pData);
    virtual void createBaseComps();

    Head* getHead() const { return m_pHead; }
    cocos2d::CCNode* getEquipFlag() const;
    cocos2d::CCNode* getUpgradeFlag() const;
    cocos2d::CCLabelAtlas* getUpgradeLabel() const { return m_pUpgradeLabel; }
    cocos2d::CCSprite* getMaxMark() const { return m_pMaxMark; }
    StarSmallListForHead* getStarRow() const { return m_pStarRow; }
    GamePetTypeFlag* getTypeFlag() const { return m_pTypeFlag; }

protected:
    // Head, equipment and upgrade flags, upgrade label and job mark: what every head has.
    void createPortraitComps();
    void playCanUpgradeAction();
    void stopCanUpgradeAction();
    // A small star row with its anchor at the top left, placed at that fraction of the head.
    StarSmallListForHead* addStarRow(float fX, float fY);

    Head* m_pHead;
    cocos2d::extension::CCScale9Sprite* m_pEquipFlag;
    cocos2d::extension::CCScale9Sprite* m_pUpgradeFlag;
    cocos2d::CCLabelAtlas* m_pUpgradeLabel;
    cocos2d::CCSprite* m_pMaxMark;
    StarSmallListForHead* m_pStarRow;
    GamePetTypeFlag* m_pTypeFlag;
    bool m_bCanUpgrade;
};

#endif
