#ifndef GAMEMODULE_GAMESHOP_VIEW_VIPRIGHTCELL_H
#define GAMEMODULE_GAMESHOP_VIEW_VIPRIGHTCELL_H

#include <string>

#include "cocos-ext.h"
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

    cocos2d::ui::LabelAtlas* getIndexLabel() const { return m_pLabelIndex; }
    cocos2d::ui::Widget* getDescBox() const { return m_pBoxDesc; }

private:
    CCWidgetLayer* m_pLayer = nullptr;
    cocos2d::ui::Widget* m_pBoxDesc = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelIndex = nullptr;
    CCSymbolParser m_parser;
};

#endif
