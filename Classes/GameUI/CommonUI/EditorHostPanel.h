#ifndef GAMEUI_COMMONUI_EDITORHOSTPANEL_H
#define GAMEUI_COMMONUI_EDITORHOSTPANEL_H

#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "GameUI/Component/GameResBar.h"

// A board that hosts an editor of the given class on its own layer, with a resource bar where it has
// one: the three take touches together while the board is enabled. The board keeps the layer and the
// editor.
template <class Editor>
class EditorHostPanel : public TipPanel
{
public:
    ~EditorHostPanel() override
    {
        CC_SAFE_RELEASE(m_pEditor);
        CC_SAFE_RELEASE(m_pLayer);
    }

    Editor* getEditor() const { return m_pEditor; }
    GameResBar* getResBar() const { return m_pResBar; }

    void setViewsTouchEnabled(bool bEnabled) override
    {
        if (m_pLayer) m_pLayer->setTouchEnable(bEnabled);
        if (m_pResBar) m_pResBar->setTouchEnable(bEnabled);
        if (m_pEditor) m_pEditor->setTouchEnable(bEnabled);
    }

protected:
    CCAutoUILayer* m_pLayer = nullptr;
    GameResBar* m_pResBar = nullptr;
    Editor* m_pEditor = nullptr;
};

#endif
