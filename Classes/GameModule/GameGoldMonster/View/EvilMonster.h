#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_EVILMONSTER_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_EVILMONSTER_H

#include "cocos2d.h"

class GameUnit;

// An evil monster as the map shows it: the figure of its monster's model and its hit points. The bar and
// the rest come with the gold-monster feature.
class EvilMonster : public cocos2d::CCNode
{
public:
    static EvilMonster* create();
    bool init() override;

    // Loads the model of the "MonsterConfig" row; a missing row is logged and leaves no body.
    void setMstModel(int nMonsterId);
    void setHpMax(int nHpMax) { m_nHpMax = nHpMax; }
    void setHp(int nHp) { m_nHp = nHp; }
    int getHpMax() const { return m_nHpMax; }
    int getHp() const { return m_nHp; }
    GameUnit* getFigure() const { return m_pFigure; }

private:
    GameUnit* m_pFigure = nullptr;
    int m_nHpMax = 0;
    int m_nHp = 0;
};

#endif
