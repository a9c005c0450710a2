#ifndef GAMEUI_COMMONUI_SINGLEVIEWPANEL_H
#define GAMEUI_COMMONUI_SINGLEVIEWPANEL_H

#include "CCSpriteFrameCache.h"
#include "Common/Common.h"
#include "GameUI/CommonUI/FramePanel.h"

// A module window whose content is one view (View::create(), null when it cannot be made): made on the
// first open, kept while the window closes and opens again, and let go when the scene unloads. The view
// takes touches while the window is enabled. Every scene load adds the view's sprite sheet first.
template <class View>
class SingleViewPanel : public FramePanel
{
public:
    ~SingleViewPanel() override { CC_SAFE_RELEASE(m_pMainView); }

    void onSceneLoad() override
    {
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            (uiPath + m_pszSheet + plistExtension).c_str());
        FramePanel::onSceneLoad();
    }

    void onOpen() override
    {
        FramePanel::onOpen();
        openMainView();
        displayModuleName();
    }
    void onClose() override
    {
        FramePanel::onClose();
        setWidgetLayer(nullptr);
    }
    void onSceneUnload() override
    {
        setWidgetLayer(nullptr);
        CC_SAFE_RELEASE_NULL(m_pMainView);
        FramePanel::onSceneUnload();
    }
    void doEnable() override
    {
        FramePanel::doEnable();
        if (m_pMainView) m_pMainView->setTouchEnable(true);
    }
    void doDisable() override
    {
        if (m_pMainView) m_pMainView->setTouchEnable(false);
        FramePanel::doDisable();
    }

    void openMainView()
    {
        if (!m_pMainView) {
            m_pMainView = View::create();
            if (!m_pMainView) return;
            m_pMainView->retain();
        }
        setWidgetLayer(m_pMainView);
    }
    View* getMainView() const { return m_pMainView; }

protected:
    // The title's image and the view's sprite sheet, under the UI folder and without its extension.
    SingleViewPanel(const char* pszTitle, const char* pszSheet) : m_pszSheet(pszSheet) { setModeuleName(pszTitle); }

    View* m_pMainView = nullptr;

private:
    const char* m_pszSheet;
};

#endif
