#ifndef GAMEEFFECT_ACTIONSTRATEGY_TREEPARTS_H
#define GAMEEFFECT_ACTIONSTRATEGY_TREEPARTS_H

#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameModule/GameFight/View/FightSite.h"

// Small pieces both builders of a round's trees use.
namespace TreeParts {

// Effects of a unit on the right side are drawn mirrored.
inline bool isFlipped(FightSite* pSite)
{
    return pSite && pSite->getSiteType() == FightSite::SiteTypeRight;
}

// Builders answer null for a part with nothing to show; such a part is left out of its tree.
template <class TGroup>
void addIfAny(TGroup* pGroup, CCAutoState* pState)
{
    if (pState) pGroup->addChildState(pState);
}

}  // namespace TreeParts

#endif
