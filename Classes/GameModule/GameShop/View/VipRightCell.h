#ifndef GAMEMODULE_GAMESHOP_VIEW_VIPRIGHTCELL_H
#define GAMEMODULE_GAMESHOP_VIEW_VIPRIGHTCELL_H

#include <string>

#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/RichText/CCSymbolParser.h"

class CCWidgetLayer;

// One numbered line of a VIP level's rights, drawn as rich text.
class VipRightCell : public cocos2d::extension::CCTableViewCell
{
public:
    static const int kTextWidth = 500;

    // Null (logged) when the cell's layout lacks a widget.
    CREATE_FUNC(VipRightCell);
    bool init() override;

    void setVipRightCellDetail(int nIndex, const std::string& strText);


private:
    CCWidgetLayer* m_pLayer = nullptr;
    WIDGET_TABLE((LabelAtlas, m_pLabelIndex, "lb_num_index"),
                 (Widget, m_pBoxDesc, "box_item_desc"))

private:
    CCSymbolParser m_parser;
};

#endif
