#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_EVILMONSTER_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_EVILMONSTER_H

#include "cocos2d.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class HeroUnit;
class SimpleAttrBar;

// An evil monster's figure: the model of its "MonsterConfig" row standing on the node's bottom centre,
// and a hit-point bar with its icon beneath, both kept hidden. The node is as large as the model's hit
// rectangle, or 1 by 1 without a model.
class EvilMonster : public cocos2d::CCNode
{
public:
    static EvilMonster* create() { return createKept(new EvilMonster()); }
    bool init() override;

    // Replaces the model; an id below 1 leaves none. A monster the table lacks is logged and shows none.
    void setMstModel(int nMonsterId);
    // The model's hit rectangle; empty without a model.
    cocos2d::CCSize getSize();
    void setHpMax(int nHpMax);
    void setHp(int nHp);

    HeroUnit* getModel() const { return m_pModel; }
    SimpleAttrBar* getHpBar() const { return m_pHpBar; }
    cocos2d::CCSprite* getHpIcon() const { return m_pHpIcon; }

private:
    cocos2d::CCSprite* m_pHpIcon = nullptr;
    SimpleAttrBar* m_pHpBar = nullptr;
    HeroUnit* m_pModel = nullptr;
};

#endif
