#ifndef GAMEMODULE_GAMELIMITACTIVITY_VIEW_LIMITCELL_H
#define GAMEMODULE_GAMELIMITACTIVITY_VIEW_LIMITCELL_H

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class TimeDungeonCustomConfigVo;

// One stage of the selected dungeon: its name with its state (opened, not open, or the level it opens
// at), its reward line, its stamina cost, and either the wins left, a fight-again countdown or a lock.
class LimitCell : public cocos2d::extension::CCTableViewCell
{
public:
    static LimitCell* create() { return createKept(new LimitCell()); }
    // False when the layout lacks a widget the cell needs.
    bool init() override;

    // Shows the stage as the player's record and the module's rules have it now.
    void setTimeDungeonData(TimeDungeonCustomConfigVo* pStage);
    // Counts the cooldown down; at zero the cell shows the stage again.
    void updateCdTime(float dt);

    // A locked stage ignores taps.
    virtual bool getIsLock() const { return m_bIsLock; }
    virtual void setIsLock(bool bLock) { m_bIsLock = bLock; }

    TimeDungeonCustomConfigVo* getStage() const { return m_pStage; }
    int getCdCountdown() const { return m_nCdTime; }
    cocos2d::ui::Label* getTitleLabel() const { return m_pLabelLimitTitle; }

private:
    void showTitle(TimeDungeonCustomConfigVo* pStage, bool bOpened, int nState);
    void showFightAgain();

    cocos2d::ui::Label* m_pLabelLimitTitle = nullptr;
    cocos2d::ui::Label* m_pLabelAward = nullptr;
    cocos2d::ui::Label* m_pLabelPrompt = nullptr;
    cocos2d::ui::Widget* m_pImageTili = nullptr;
    cocos2d::ui::Label* m_pLabelTili = nullptr;
    cocos2d::ui::Widget* m_pImageShade = nullptr;
    cocos2d::ui::Widget* m_pImage_Lock = nullptr;
    TimeDungeonCustomConfigVo* m_pStage = nullptr;
    bool m_bIsLock = false;
    int m_nCdTime = -1;
    CCSymbolParser m_parser;
};

#endif
