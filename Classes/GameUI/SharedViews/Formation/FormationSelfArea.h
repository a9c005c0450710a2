#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONSELFAREA_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONSELFAREA_H

#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/SharedViews/FormationGridParts.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class DataEntry;
class FormationElementVo;
class HeadCompFormat;
class HeadIconData;
class FormationEditorLayer;

// One cell of the player's own grid: its background, the unit on it, its head, and the marks that say
// whether it can take the unit selected in the editor.
class FormationSelfComp : public FormationUnitCell
{
public:
    FormationSelfComp();
    // Null when the background is.
    static FormationSelfComp* create(cocos2d::ui::ImageView* pBackground, int nSite);

    virtual bool init();
    virtual void setFormationId(int nFormationId) { m_nFormationId = nFormationId; }
    // Whether the cell can take the selection: bAnyCell when the selection is the king or already placed.
    bool checkCanUnload(bool bSelectedIsKing, bool bSelectedIsPlaced);

    // Draws the unit on the cell, nothing for id 0.
    virtual void setPositionDetail(long long llTargetId, int nType);
    bool isHitOnPosition(const cocos2d::CCPoint& worldPoint);
    void playTipsAction(bool bSelectedIsKing, bool bSelectedIsPlaced);
    void stopTipsAction();
    // The forbid mark of a drop the cell refused, for a moment.
    void showRefused();
    // The frame over the place the guide asks for, blinking apart from the drop marks.
    void setGuideMarked(bool bMarked);
    bool isGuideMarked() const;
    void showHeadComp(bool bShow);
    void removeHeroHead() { showHeadComp(false); }

    HeadCompFormat* getHeadComp() const { return m_pHeadComp; }
    cocos2d::extension::CCScale9Sprite* getLight() const { return m_pLight; }
    cocos2d::extension::CCScale9Sprite* getForbid() const { return m_pForbid; }

protected:
    void loadBackground(const char* pszFrame);
    // Whether the formation the cell belongs to holds as many units as it may.
    virtual bool isFormationFull() const;
    // The head of the cell's unit.
    virtual void fillHeadData(HeadIconData* pData);

    int m_nFormationId;
    HeadCompFormat* m_pHeadComp;
    cocos2d::ui::Widget* m_pHeadBox;
    cocos2d::extension::CCScale9Sprite* m_pLight;
    cocos2d::extension::CCScale9Sprite* m_pForbid;
    cocos2d::extension::CCScale9Sprite* m_pGuideMark = nullptr;
};

// The player's own grid in the formation editor: draws the user formation, turns taps and drops on its
// cells into site changes of the formation module, lights the cells that can take the selected unit and
// asks before a new hero replaces one. The selection lives in the editor.
class FormationSelfArea : public cocos2d::CCObject, public IAlertBoard
{
public:
    FormationSelfArea();
    ~FormationSelfArea() override;
    static FormationSelfArea* create(cocos2d::ui::Widget* pGrid);

    virtual void initPositionArea();
    virtual bool isHitOnArea(const cocos2d::CCPoint& worldPoint);
    virtual bool isHitOnAreaBegan(const cocos2d::CCPoint& worldPoint);
    virtual void isHitOnAreaMoved(const cocos2d::CCPoint& worldPoint);
    virtual void playTipsArrowAnimation();
    void onAlert(AlertBoard* pBoard, bool bOk) override;
    virtual void setHeadDetail(long long llTargetId, int nType);
    virtual void initHeadCompFormatDragging();
    virtual void onClickCancle();
    virtual void hideDragPet(long long llTargetId, int nType);
    // With nothing held the cell's unit becomes the selection; else the selection drops on the cell.
    virtual void onClickFormat(FormationSelfComp* pCell);
    // Drops the editor's selection, not yet in the formation, on the free cell of the lowest site that can
    // take it; false (nothing sent) when it is placed already or no cell is free.
    bool dropSelectedOnFirstFreeCell();

    void setTargetUIWidget(cocos2d::ui::Widget* pGrid) { m_pTargetWidget = pGrid; }
    cocos2d::ui::Widget* getTargetUIWidget() const { return m_pTargetWidget; }
    void setSiteFormat(FormationEditorLayer* pEditor) { m_pSiteFormat = pEditor; }
    // Redraws every cell from that formation and hides the drag head.
    void setFormationId(int nFormationId);
    // The same from the formation the grid edits.
    void redraw();
    void showHeadDragging(bool bShow, const cocos2d::CCPoint& worldPoint);
    void stopTipsAnimation();
    // Marks the cell on that background as the guide's place (none for null), unmarking the others.
    void markGuideCell(cocos2d::ui::Widget* pBackground);
    void onTriggerAlert(int nSite);

    cocos2d::CCArray* getCells() const { return m_pCells; }
    // Null for a site the layout lacks.
    FormationSelfComp* getCellBySite(int nSite) const { return FormationGridParts::cellBySite<FormationSelfComp>(m_pCells, nSite); }
    HeadCompFormat* getDragHead() const { return m_pDragHead; }

protected:
    // A cell of the grid's class on its background; null without a background.
    virtual FormationSelfComp* makeCell(cocos2d::ui::ImageView* pBackground, int nSite);
    // The site entry the cells are drawn from; null draws nothing.
    virtual DataEntry* shownSites(int nFormationId);
    // The formation the grid edits: the user formation here.
    virtual FormationElementVo* editedFormation() const;
    // Places the editor's selection on the cell.
    virtual void dropSelectedOn(FormationSelfComp* pCell);

    cocos2d::CCArray* m_pCells;
    cocos2d::ui::Widget* m_pTargetWidget;
    FormationEditorLayer* m_pSiteFormat;
    HeadCompFormat* m_pDragHead;

private:
    // Sends the selected unit to the site of the user formation and remembers the site.
    void sendSelectedTo(int nSite, bool bFlag);
    // A drop the cell cannot take: nothing is sent, the cell shows its forbid mark and a tip says why.
    void refuseDrop(FormationSelfComp* pCell);
};

#endif
