#ifndef GAMEUI_COMPONENT_RESINFOBAR_H
#define GAMEUI_COMPONENT_RESINFOBAR_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

// The components "res_info_box" and "res_crystal_box": a box with a number label and an add button.
// The screens that hold one fill its label.
class ResInfoBar : public CCWidgetLayer
{
public:
    ResInfoBar() : m_pUILabel(NULL) {}

    static CCWidgetLayer* componentFactory(const char* pszName);
    void attachToWidget(cocos2d::ui::Widget* pWidget) override;
    void initButtonEvents() override;

    cocos2d::ui::Label* getUILabel() const { return m_pUILabel; }

protected:
    // The number label and the add button of this kind of box.
    virtual const char* labelName() const { return "lb_num"; }
    virtual const char* addButtonName() const { return "btn_add"; }
    virtual void onButtonAdd(cocos2d::ui::Button* pButton);

    cocos2d::ui::Label* m_pUILabel;
};

class ResCrystalBar : public ResInfoBar
{
public:
    static CCWidgetLayer* componentFactory(const char* pszName);

protected:
    const char* labelName() const override { return "crstal_num"; }
    const char* addButtonName() const override { return "btn_addCrystal"; }
    void onButtonAdd(cocos2d::ui::Button* pButton) override;
};

#endif
