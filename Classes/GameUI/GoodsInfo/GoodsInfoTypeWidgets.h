#ifndef GAMEUI_GOODSINFO_GOODSINFOTYPEWIDGETS_H
#define GAMEUI_GOODSINFO_GOODSINFOTYPEWIDGETS_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class ItemMo;
class EquipMo;

// An item head's lines: the item type's name, the level and the count held.
class ItemInfoTypeWidget : public cocos2d::CCNode
{
public:
    ItemInfoTypeWidget();

    bool init() override;
    // A goods made only for display (count 0) shows what the main backpack holds of it.
    void setItemType(ItemMo* pItem);

    cocos2d::ui::Label* getTypeLabel() const { return m_pLabelType; }
    cocos2d::ui::Label* getLevelLabel() const { return m_pLabelLevel; }
    cocos2d::ui::Label* getCountLabel() const { return m_pLabelCount; }

private:
    cocos2d::ui::Label* m_pLabelType;
    cocos2d::ui::Label* m_pLabelLevel;
    cocos2d::ui::Label* m_pLabelCount;
};

// An equipment head's lines: type, level (red while the player is below it), highest star level, fight
// capacity and the arrow against the compared worn piece.
class EquipInfoTypeWidget : public CCWidgetLayer
{
public:
    static const char* const kLayoutFile;

    EquipInfoTypeWidget();

    bool init() override;
    void setEquipType(EquipMo* pEquip);
    // Hidden for 0; "value_up.png" for a gain, "value_down.png" for a loss.
    void setImgState(int nDifference);

    cocos2d::ui::Label* getTypeLabel() const { return m_pLabelType; }
    cocos2d::ui::Label* getLevelLabel() const { return m_pLabelLevel; }
    cocos2d::ui::Label* getStarlevelMaxLabel() const { return m_pLabelStarlevelMax; }
    cocos2d::ui::LabelAtlas* getPowerLabel() const { return m_pLabelPower; }
    cocos2d::ui::ImageView* getStateImage() const { return m_pImgState; }

    // The comparison arrow of a difference, shared with the attribute rows.
    static void showComparison(cocos2d::ui::ImageView* pArrow, int nDifference);

private:
    cocos2d::ui::Label* m_pLabelType;
    cocos2d::ui::Label* m_pLabelLevel;
    cocos2d::ui::Label* m_pLabelStarlevelMax;
    cocos2d::ui::LabelAtlas* m_pLabelPower;
    cocos2d::ui::ImageView* m_pImgState;
};

#endif
