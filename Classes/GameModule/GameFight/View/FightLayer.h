#ifndef GAMEMODULE_GAMEFIGHT_VIEW_FIGHTLAYER_H
#define GAMEMODULE_GAMEFIGHT_VIEW_FIGHTLAYER_H

#include <map>
#include <string>

#include "GameModule/GameWorldMap/GameWorldMapEvent.h"
#include "cocos2d.h"

class CCReorderNode;
class FightSite;
class FightSiteNode;
class FightSkillLayer;
class HeroUnit;

// The battlefield, held as Singleton<FightLayer> and kept under the battle scene: a 960 x 640 stage with
// a two-part background, a ground and a sky layer for effects, and two 3 x 3 grids of cells, the player's
// side (0) on the left and the enemy (1) on the right. A cell is (side, column x from the front, row y from
// the top). Everything on it runs on the battle's clock.
class FightLayer : public cocos2d::CCNode, public IGameWorldMapEvent
{
public:
    static const int kSideCount = 2;
    static const int kGridSize = 3;
    static const int kSiteCount = kSideCount * kGridSize * kGridSize;

    FightLayer();
    ~FightLayer() override;

    // The home point of a cell in the battlefield's space.
    static cocos2d::CCPoint getSitePoint(int nSide, int nX, int nY);

    // The background "<name>/bg.plist" of the scene folder; a missing one is logged and the battle goes on.
    void loadFightLayer(const std::string& strName);
    // A new background for a battle restarted in place.
    void reloadFinghtLayer(const std::string& strName);
    // Empties the layers when the scene is left and gives the loaded effect armatures back.
    void unloadFightLayer();

    void onEnter() override;
    void onExit() override;

    // The site of a unit, entered under its unit key; with place it stands in the cell's slot.
    FightSite* generateFightSiteByHeroUnit(HeroUnit* pUnit, int nSide, int nX, int nY, bool bPlace);
    // The site standing in the cell, null when the cell is empty or off the grid.
    FightSite* getFightSiteByIndex(int nSide, int nX, int nY);
    // Stands the site in the slot of its own cell (side by its type), in place of what stood there;
    // false (logged) when the cell is off the grid.
    bool placeFightSite(FightSite* pSite);
    // Every unit a battle names was placed: an unknown key is the caller's bug (asserted).
    FightSite* getFightSiteByID(const std::string& strUnitKey);
    // The same for keys that come from the server: null, quietly, when there is no such site.
    FightSite* findFightSiteByID(const std::string& strUnitKey) const;
    FightSiteNode* getFightSiteNode(int nSide, int nX, int nY);
    // Empties the grid between battles and puts every slot back on its home point.
    void resetFightSite();

    void playFightStartAnimate();
    void onFightStartAnimateEnd();

    // The final action's completion: told to the battle, then the end waits for the triggered states.
    void onWin();
    void onLost();
    void checkFightFinish();
    void onFightActionsComplete();

    // Darkens the ground under a stunt attack.
    void blackLayer(bool bShow);
    cocos2d::CCLayerColor* getBlackLayer() const { return m_pBlackLayer; }

    // A count of running hit-point bar animations that the battle waits on.
    void lockAction();
    // Taking off a lock that nobody holds is the caller's bug (asserted).
    void unlockAction();
    bool emptyLock() const;
    int getLockCount() const { return m_lockCount; }

    cocos2d::CCNode* getGroundLayer() const { return m_pGroundLayer; }
    cocos2d::CCNode* getSkyLayer() const { return m_pSkyLayer; }
    cocos2d::CCNode* getBackgroundLayer() const { return m_pBackgroundLayer; }
    cocos2d::CCNode* getSiteLayer() const;
    const cocos2d::CCPoint& getOrgPosition() const { return m_orgPosition; }
    FightSkillLayer* getUnitInfoPanel() const { return m_pUnitInfoPanel; }

    // Around every action of the player's own role; nothing to do on this stage.
    void onLeaderAttackStart() {}
    void onLeaderAttackFinish() {}

    void setIsBeginFight(bool bValue) { m_bIsBeginFight = bValue; }

    // While on stage, a stage's star count goes to the world map.
    void onPositionInfoReply(const MapProtocol::SinglePositionInfoVO& info) override;

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    // Map stages and the tower show no enemy mana; a gold-monster boss shows no bars at all.
    void hideBarsByFightType(FightSite* pSite, int nSide);
    static int siteIndex(int nSide, int nX, int nY);
    // Runs onFightActionsComplete once the triggered states have all finished.
    void waitForTriggers();

    int m_lockCount;
    std::map<std::string, FightSite*> m_sitesByKey;
    cocos2d::CCNode* m_pBackgroundLayer;
    cocos2d::CCNode* m_pSkyLayer;
    CCReorderNode* m_pSiteLayer;
    cocos2d::CCNode* m_pGroundLayer;
    cocos2d::CCNode* m_pSkyContent;
    cocos2d::CCNode* m_pGroundContent;
    FightSiteNode* m_siteNodes[kSiteCount];
    cocos2d::CCLayerColor* m_pBlackLayer;
    FightSkillLayer* m_pUnitInfoPanel;
    cocos2d::CCPoint m_orgPosition;
    bool m_bIsBeginFight;
};

#endif
