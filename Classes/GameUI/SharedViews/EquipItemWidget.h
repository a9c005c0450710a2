#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPITEMWIDGET_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPITEMWIDGET_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

class EquipMo;
class GoodsIcon;

// One equipment slot of a unit: the worn piece's icon, or, while empty, the label naming the slot's kind,
// and a mark that the main backpack holds a piece for it. The slot widget "equipIconN" of a layout holds
// the label "Label_equipIconN" and the mark "ImageView_equipIconN".
class EquipItemWidget : public CCWidgetLayer
{
public:
    EquipItemWidget();
    ~EquipItemWidget() override;

    // A slot over the named child of the root; an empty slot when the layout lacks its label or mark.
    static EquipItemWidget* create(cocos2d::ui::Widget* pRoot, const char* pszName);
    void attachToWidget(cocos2d::ui::Widget* pWidget) override;

    // Shows the piece; the piece already shown is left as it is.
    void setEquipMo(EquipMo* pEquip);
    // Back to the empty slot: no icon, the kind's label, no mark.
    void removeEquip();
    void setEquipUsefullFlag(bool bUsefull);

    EquipMo* getEquipMo() const { return m_pEquipMo; }
    bool getEquipUsefullFlag() const { return m_bUsefull; }
    GoodsIcon* getGoodsIcon() const { return m_pGoodsIcon; }
    cocos2d::ui::Label* getTypeNameLabel() const { return m_pEquipTypeNameLabel; }
    cocos2d::ui::ImageView* getUsefullIcon() const { return m_pUsefullIcon; }

private:
    GoodsIcon* m_pGoodsIcon = nullptr;
    // Retained while shown, so a piece the packages drop meanwhile stays readable until the next redraw.
    EquipMo* m_pEquipMo = nullptr;
    cocos2d::ui::Label* m_pEquipTypeNameLabel = nullptr;
    cocos2d::ui::ImageView* m_pUsefullIcon = nullptr;
    bool m_bUsefull = false;
};

#endif
