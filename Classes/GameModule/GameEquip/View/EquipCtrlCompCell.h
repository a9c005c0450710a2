#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLCOMPCELL_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLCOMPCELL_H

#include <string>

#include "cocos-ext.h"

class CCWidgetLayer;
class EquipMo;

// A row of the enhancement tabs' equipment lists: the piece's icon, its name in its quality's colour, a
// level text and the head of the unit wearing it. The tab sets the marks; the cell takes no touches.
class EquipCtrlCompCell : public cocos2d::extension::CCTableViewCell
{
public:
    // Null target, built, autoreleased; null when the layout lacks a widget.
    CREATE_FUNC(EquipCtrlCompCell);
    virtual bool init();

    // Not retained: the tab's list holds it.
    virtual EquipMo* getTargetEquipMo() const { return m_pTargetEquipMo; }
    virtual void setTargetEquipMo(EquipMo* pEquip) { m_pTargetEquipMo = pEquip; }
    // Redraws the cell from its piece; nothing without one.
    virtual void updateEquipDetail();

    // The star text of a piece: its top star reached, no star yet, or the star.
    static std::string starLevelText(EquipMo* pEquip);
    // The refine text of a piece: unrefined, or its refine level.
    static std::string refineLevelText(EquipMo* pEquip);

    cocos2d::ui::ImageView* getSelectImage() const { return m_pImgSelect; }
    cocos2d::ui::ImageView* getForbidImage() const { return m_pImgForbid; }
    cocos2d::ui::Label* getNameLabel() const { return m_pLabelEquipName; }

protected:
    // The name, icon and wearer's head, with the level label showing the text.
    void drawWith(const std::string& strLevelText);

    EquipMo* m_pTargetEquipMo = nullptr;
    CCWidgetLayer* m_pWidgetLayer = nullptr;
    cocos2d::ui::ImageView* m_pImgSelect = nullptr;
    cocos2d::ui::ImageView* m_pImgForbid = nullptr;
    cocos2d::ui::Widget* m_pBoxGoodsIcon = nullptr;
    cocos2d::ui::Widget* m_pBoxHeadIcon = nullptr;
    cocos2d::ui::Label* m_pLabelEquipName = nullptr;
    cocos2d::ui::Label* m_pLabelUpgradeValue = nullptr;

private:
    void showWearerHead();
};

// The refine list's row: the refine level instead of the star.
class EquipCtrlCompCellRefine : public EquipCtrlCompCell
{
public:
    bool init() override { return EquipCtrlCompCell::init(); }
    void updateEquipDetail() override;
};

// The transfer list's row: the refine level, then the star.
class EquipCtrlCompCellTransfer : public EquipCtrlCompCell
{
public:
    bool init() override { return EquipCtrlCompCell::init(); }
    void updateEquipDetail() override;
};

#endif
