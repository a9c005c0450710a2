/*
 * Puts each slot on the battle's clock at construction and has its parent re-sort the cells after
 * a move.
 */
#include "GameModule/GameFight/View/FightSiteNode.h"

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCReordeNode.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

FightSiteNode::FightSiteNode() : m_pFightSite(nullptr), m_orgPosition(CCPointZero)
{
    setScheduler(Singleton<FightManager>::instance()->getScheduler());
}

void FightSiteNode::setPosition(const CCPoint& position)
{
    CCNode::setPosition(position);
    // A slot that has no reorder node as its parent yet simply moves.
    if (CCReorderNode* pParent = dynamic_cast<CCReorderNode*>(getParent())) pParent->reorderChild();
}
