#ifndef GAMEMODULE_GAMEFIGHT_VIEW_FIGHTSITENODE_H
#define GAMEMODULE_GAMEFIGHT_VIEW_FIGHTSITENODE_H

#include "cocos2d.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class FightSite;

// The fixed slot of one grid cell of the battlefield. It runs on the battle's clock and keeps its home
// point, to which the battlefield returns it between battles (a melee move may leave it elsewhere).
class FightSiteNode : public cocos2d::CCNode
{
public:
    FightSiteNode();
    static FightSiteNode* create() { return createKept(new FightSiteNode()); }

    // Moving a slot re-sorts the drawing order of the cells, which follows their height on screen.
    void setPosition(const cocos2d::CCPoint& position) override;
    using cocos2d::CCNode::setPosition;

    void setFightSite(FightSite* pSite) { m_pFightSite = pSite; }
    // The site placed in this slot, not retained (the slot's child).
    FightSite* getFightSite() const { return m_pFightSite; }
    void setOrgPosition(const cocos2d::CCPoint& position) { m_orgPosition = position; }
    const cocos2d::CCPoint& getOrgPosition() const { return m_orgPosition; }

private:
    FightSite* m_pFightSite;
    cocos2d::CCPoint m_orgPosition;
};

#endif
