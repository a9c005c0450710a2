#ifndef GAMEMODULE_GAMEARENA_VIEW_DEFENSEFORMATIONSELFAREA_H
#define GAMEMODULE_GAMEARENA_VIEW_DEFENSEFORMATIONSELFAREA_H

#include "CoreData/DataStore.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"

class DefenseFormatComponent;

// A cell of the defence grid: lit for the held unit by the guard formation's rules (at most five units,
// the role always among them).
class ArenaFormationSelfComp : public FormationSelfComp
{
public:
    static ArenaFormationSelfComp* create(cocos2d::ui::ImageView* pBackground, int nSite);

protected:
    bool isFormationFull() const override;
};

// The defence editor's grid: the pre-battle grid's cells, drag head and hit tests over the guard
// formation, which a drop changes in place; nothing is sent until the editor saves. Accepted drops set
// the editor's changed flag, refused ones redraw and drop the held unit silently.
class DefenseFormationSelfArea : public FormationSelfArea
{
public:
    static const int kGuardUnitLimit = 5;

    static DefenseFormationSelfArea* create(cocos2d::ui::Widget* pGrid);

    void setDefenseFormat(DefenseFormatComponent* pEditor) { m_pDefenseFormat = pEditor; }
    void onClickFormat(FormationSelfComp* pCell) override;
    void onClickCancle() override;
    void playTipsArrowAnimation() override;
    // The grid opens no question of its own; it only lets go of the shared board.
    void onAlert(AlertBoard* pBoard, bool bOk) override;
    // Writes a unit (id 0 and type -1: none) onto a site of a site entry.
    static void writeSite(DataEntry* pSites, const std::string& strSite, long long llId, int nType);

protected:
    FormationSelfComp* makeCell(cocos2d::ui::ImageView* pBackground, int nSite) override;
    // The guard formation's sites; a site or type it lacks is written as empty first (logged).
    DataEntry* shownSites(int nFormationId) override;

private:
    // Whether the drop was accepted; the guard formation is changed only then.
    bool placeHeldUnit(ArenaFormationSelfComp* pCell);

    DefenseFormatComponent* m_pDefenseFormat = nullptr;
    // Drawn when there is no guard formation yet.
    DataEntry m_noSites;
};

#endif
