#ifndef COREUI_UIBOARD_H
#define COREUI_UIBOARD_H

#include <functional>

#include "cocos2d.h"

class CCWidgetLayer;
namespace cocos2d {
namespace extension {
class ActionObject;
}
}  // namespace cocos2d

// The flags of a push by name, each where the pushes take it: the boards beneath hidden while the board
// shows, or kept in sight; the loading tip while an unloaded board loads, or none; the load started on the
// next frame, after the touch that asked for the board, or at once.
namespace Push {
const bool kHideBelow = true;
const bool kKeepBelow = false;
const bool kShowLoading = true;
const bool kNoLoadingTip = false;
const bool kLoadNextFrame = true;
const bool kLoadNow = false;
}  // namespace Push

// The base of every panel, dialog and screen. A board never puts itself on screen: open, close
// and the pushes hand it to the board controller, which stacks, loads, shows and activates it.
// Two counters let several boards above it disable or hide it; only the 0/1 edges act.
class UIBoard : public cocos2d::CCNode
{
    friend class UIController;

public:
    UIBoard();
    virtual ~UIBoard();

    virtual void open();
    virtual void close();
    virtual void onOpen();
    virtual void onClose();
    // Closes every board, then pushes this one.
    void showUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc);
    void pushUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc, bool bShowLoading, bool bDelayShow);
    void pushUIBoard(const std::function<void()>& completion, bool bHideBelow, bool bShowLoading,
                     bool bDelayShow);
    // Closes the top board, then pushes this one.
    void switchTopUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc);
    // Loads the board's resources. The base is loaded at once and reports it; a board that loads
    // over several frames calls loadComplete() when done.
    virtual void onSceneLoad();
    virtual void onSceneUnload();
    CCWidgetLayer* getWidgetLayer();
    // Replaces the widget layer; null only removes the old one.
    void setWidgetLayer(CCWidgetLayer* pLayer);
    virtual void doEnable();
    virtual void doDisable();
    // The board's own views and checks that take touches when the board does: doEnable and doDisable
    // switch them after the board's touch route. None by default.
    virtual void setViewsTouchEnabled(bool bEnabled);
    virtual void doVisiable();
    virtual void doUnVisiable();
    cocos2d::CCNode* getBackLayer();
    cocos2d::CCNode* getContentLayer();
    cocos2d::CCNode* getUIRootLayer();
    cocos2d::CCNode* getTopLayer();
    virtual void onActive();
    virtual void onInactive();

    void enable();
    void disable();
    void visiable();
    void unvisiable();
    void resetUIBoard();

    bool isLoaded() const { return m_bLoaded; }
    bool isOpened() const { return m_bOpened; }
    bool isActived() const { return m_bIsActived; }
    int getEnableCount() const { return m_nEnableCount; }
    int getVisiableCount() const { return m_nVisiableCount; }

    // Not retained; the board controller sets and clears it.
    void setLoadCallback(cocos2d::CCCallFuncN* pCallback) { m_pLoadCallback = pCallback; }
    void loadComplete();

    cocos2d::extension::ActionObject* getActionByName(const char* pszName);
    // The animation plays under the interaction lock and the function runs at its end; a null
    // animation runs the function at once.
    void palyUIAction(cocos2d::extension::ActionObject* pAction, const std::function<void()>& func);

    // Open animation, then onOpen.
    void doOpen();
    // Close animation, then onInactive when active, onClose and off the board layer.
    void doClose();

private:
    void runLoadCallback();
    void _onOpen();
    void _onClose();

    CCWidgetLayer* m_pWidgetLayer = nullptr;
    cocos2d::CCNode* m_pBackLayer;
    cocos2d::CCNode* m_pContentLayer;
    cocos2d::CCNode* m_pUIRootLayer;
    cocos2d::CCNode* m_pTopLayer;
    cocos2d::CCCallFuncN* m_pLoadCallback = nullptr;

protected:
    bool m_bIsActived = false;
    bool m_bLoaded = false;
    int m_nEnableCount = 1;
    int m_nVisiableCount = 1;
    bool m_bOpened = false;
};

#endif
