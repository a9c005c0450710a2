#ifndef GAMEUI_COMMONUI_LAYOUTTIPPANEL_H
#define GAMEUI_COMMONUI_LAYOUTTIPPANEL_H

#include <string>
#include <vector>

#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCWidgetLayer;

// A pop-up of one layout whose buttons all come to onUIButton. initPanel adds the veil, makes the layout the
// widget layer and hands its root to bindLayout; a layout that does not load is logged and leaves the board
// without widgets.
class LayoutTipPanel : public TipPanel
{
public:
    // Builds the panel at once.
    bool init() override;
    void initPanel() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton) = 0;

protected:
    explicit LayoutTipPanel(std::vector<const char*> buttons) : m_buttons(std::move(buttons)) {}

    // The layout's path under the UI folder, without its extension.
    virtual std::string layoutName() const = 0;
    virtual void bindLayout(cocos2d::ui::Widget* pRoot) = 0;

private:
    std::vector<const char*> m_buttons;
};

#endif
