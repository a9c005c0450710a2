/*
 * A map node that wraps one GameUnit figure. Its init creates the figure, and setMstModel then
 * dresses it from the monster table.
 */
#include "GameModule/GameGoldMonster/View/EvilMonster.h"

#include "Common/Common.h"
#include "GameData/TableNames.h"
#include "GameModule/GameGoldMonster/MonsterModel.h"
#include "GameModule/RecordLookup.h"
#include "GameUI/Figure/GameUnit.h"

EvilMonster* EvilMonster::create()
{
    EvilMonster* pMonster = new EvilMonster();
    pMonster->init();
    pMonster->autorelease();
    return pMonster;
}

bool EvilMonster::init()
{
    if (!CCNode::init()) return false;
    m_pFigure = GameUnit::create();
    addChild(m_pFigure);
    return true;
}

void EvilMonster::setMstModel(int nMonsterId)
{
    MonsterVo* pMonster = findGameRecord<MonsterVo>(MonsterConfig, nMonsterId);
    if (!pMonster) return;
    // The old skin goes before the new one is loaded, so one figure can serve different monsters
    // in turn.
    m_pFigure->unloadSkin();
    m_pFigure->loadSkin(monsterSkinPath, pMonster->getModel());
}
