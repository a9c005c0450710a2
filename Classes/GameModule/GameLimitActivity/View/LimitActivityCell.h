#ifndef GAMEMODULE_GAMELIMITACTIVITY_VIEW_LIMITACTIVITYCELL_H
#define GAMEMODULE_GAMELIMITACTIVITY_VIEW_LIMITACTIVITYCELL_H

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "cocos-fwd.h"

class TimeDungeonConfigVo;

// One dungeon of the dungeon list: its name image, its icon and the text of its opening times, green while
// it is open.
class LimitActivityCell : public cocos2d::extension::CCTableViewCell
{
public:
    static LimitActivityCell* create(int nDungeonId);
    // The dungeon id is not used. False when the layout lacks a widget the cell needs.
    virtual bool init(int nDungeonId);

    void setTimeDungeonData(const TimeDungeonConfigVo* pDungeon);
    void setSelected(bool bSelected);

    cocos2d::ui::Widget* getSelectImage() const { return m_pSelectImage; }
    cocos2d::ui::Label* getTimeLabel() const { return m_pLabel_ActivityTime; }

private:
    cocos2d::ui::Widget* m_pActivityBg = nullptr;
    cocos2d::ui::Widget* m_pSelectImage = nullptr;
    cocos2d::ui::Widget* m_pNewImage = nullptr;
    cocos2d::ui::Widget* m_pPanel_Type = nullptr;
    cocos2d::ui::Widget* m_pPanel_ActivityName = nullptr;
    cocos2d::ui::Label* m_pLabel_ActivityTime = nullptr;
};

// Empties the widget and shows one image file in it.
void showOnlyImage(cocos2d::ui::Widget* pWidget, const std::string& strFile);

#endif
