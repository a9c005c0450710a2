#ifndef GAMEMODULE_GAMETEAM_VIEW_UPGRADEQUALITYCELL_H
#define GAMEMODULE_GAMETEAM_VIEW_UPGRADEQUALITYCELL_H

#include "GameModule/GameTeam/View/UpgradeStarCell.h"

// An attribute row of the quality board: the attribute's name and icon, its value now and, when there is
// one, after the next quality.
class UpgradeQualityCell : public UpgradeStarCell
{
public:
    static const float kWidth;
    static const float kHeight;

    CREATE_FUNC(UpgradeQualityCell);
    bool init() override;
    // A key without an "AttrDescription" row is logged and leaves the row as it was.
    void setAttrDetail(int nKey, int nCur, int nNext);
    int getNextValue() const { return m_nNext; }

private:
    int m_nNext = 0;
};

#endif
