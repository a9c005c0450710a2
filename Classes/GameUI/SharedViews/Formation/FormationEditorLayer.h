#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONEDITORLAYER_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONEDITORLAYER_H

#include <vector>

#include "GameUI/SharedViews/Formation/FormatHeldUnit.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

class FightCapacityNodeHelper;
class FormatHeadListHelperMgr;
class FormatPetListComp;
class FormationSelfArea;
class SkillShortTipBoard;
class TeamHeadsVo;

// What the formation editors share: the player's grid, the hero list in pages beside it with its cache of
// heads, the power figure and the skill tip. A unit is held by a drag from the pages or a touch on the
// grid and dropped on a cell; each editor decides where a touch goes and what a drop changes.
class FormationEditorLayer : public CCWidgetLayer, public FormatHeldUnit
{
public:
    // 0 no unit held, 1 a unit held from the list or a cell.
    enum SitePositionStateEnum
    {
        kSiteStateNone = 0,
        kSiteStateSelected = 1,
    };

    ~FormationEditorLayer() override;

    // The layer's widgets, its own touches and the list's page view together.
    virtual void setTouchEnable(bool bEnable);

    // A tap on a head of the pages selects its unit and places it on the first free cell.
    void onSelectPageGrid(cocos2d::CCObject* pHead, cocos2d::CCObject* pRecord) override;
    // A drag from the pages holds the head's unit and carries its head over the grid.
    void onDragPageGridBegan(cocos2d::CCObject* pHead, cocos2d::CCObject* pRecord, cocos2d::CCPoint& point) override;
    void onDragPageGrid(cocos2d::CCObject* pHead, cocos2d::CCObject* pRecord, cocos2d::CCPoint& point) override;
    void onDragEndPageGrid(cocos2d::CCObject* pHead, cocos2d::CCObject* pRecord, cocos2d::CCPoint& point) override;

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    // A touch the system takes away drops the unit its begin picked up.
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    // The same decisions on world points.
    virtual bool touchBeganAt(const cocos2d::CCPoint& point) = 0;
    virtual void touchMovedAt(const cocos2d::CCPoint& point);
    virtual void touchEndedAt(const cocos2d::CCPoint& point) = 0;

    // A cell's unit becomes the held unit; nothing for an empty cell.
    virtual void handleSelectPetStateFromFormat(long long llTargetId, int nType);
    virtual void unSelectPetList(long long llTargetId, int nType);
    void resetFormatState() override;
    // Redraws the heads of the units that changed, then fills the list from the roster.
    virtual void updatePetList();
    // Stops the attack marks of the enemy grid; an editor without one has none to stop.
    virtual void enemyAreaStopAttackAction() {}

    // The site last sent for the held unit, whose attack marks the enemy grid plays next; 0 none.
    virtual int getLastUpdatePos() const { return m_nLastUpdatePos; }
    virtual void setLastUpdatePos(int nSite) { m_nLastUpdatePos = nSite; }
    // Shows the formation anew after a change the editor made itself, without the formation module's
    // word; the editors that hear the module do it then too.
    virtual void onUpdateFormationMainView() {}

    FightCapacityNodeHelper* getPowerCounter() const { return m_pFightCapacity; }
    FormatHeadListHelperMgr* getHeadListCache() const { return m_pHeadListCache; }
    SkillShortTipBoard* getSkillTipBoard() const { return m_pSkillTipBoard; }

protected:
    FormationEditorLayer();

    // The head's unit becomes the selection: the list marks it and the cells that can take it are lit.
    void selectListHead(TeamHeadsVo* pHead);
    // Greys the layout's king pagers, which have nothing to turn.
    void greyKingPagers();

    // The king id held with a unit picked from the grid; none here.
    virtual int heldKingId(long long, int) const { return 0; }
    // Puts the roster's hero ids in the order the list shows them; the roster's own order here.
    virtual void orderPetIds(std::vector<long long>&) {}
    // Keeps the list and its head cache, both new: the list on its box, turned by the two buttons,
    // reporting to the editor and drawing its heads through the cache.
    void setUpPetList(FormatPetListComp* pList, FormatHeadListHelperMgr* pCache, cocos2d::ui::Widget* pBox,
                      cocos2d::ui::Widget* pPrevious, cocos2d::ui::Widget* pNext);

    FormationSelfArea* m_pFormationSelfArea = nullptr;
    FormatPetListComp* m_pFormatPetListComp = nullptr;
    FormatHeadListHelperMgr* m_pHeadListCache = nullptr;
    FightCapacityNodeHelper* m_pFightCapacity = nullptr;
    SkillShortTipBoard* m_pSkillTipBoard = nullptr;
    int m_nLastUpdatePos = 0;
    // Where the touch under way began.
    cocos2d::CCPoint m_touchBeganPoint;
};

#endif
