#ifndef GAMEMODULE_GAMEFIGHT_VIEW_AUTOFIGHTBUTTON_H
#define GAMEMODULE_GAMEFIGHT_VIEW_AUTOFIGHTBUTTON_H

#include <functional>
#include <vector>

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"

// A button that steps through its states 1..n on each tap, showing one image of its layout box per state
// ("img_<prefix>_<index>"); image 0 is the unusable look. It lives as a node beside its images, over the
// image on show, so the scene's touch route reaches it while its touch is on; usable and taking touches,
// it is a control (ControlMark.h).
class MultiStateButton : public CCWidgetLayer
{
public:
    typedef std::function<void(int)> StateCallback;

    // Null when the box is missing or a state image is (a layout fault, logged and asserted).
    static MultiStateButton* attachWidgetWithRoot(cocos2d::ui::Widget* pRoot, const char* pszBox, int nStateCount,
                                                  const char* pszPrefix);

    virtual bool attachToWidgetWithRoot(cocos2d::ui::Widget* pRoot, const char* pszBox, const char* pszPrefix);
    virtual void onStateChange(int nState);
    // Index 0 leaves the remembered state as it is.
    virtual void setImageByIndex(int nIndex, bool bNotify);
    // Shows the current state's image when enabled and usable, else image 0; tells nobody.
    void setEnable(bool bEnable) override;

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    void setButtonCallBack(const StateCallback& callback) { m_stateCallback = callback; }
    void setupTouch();
    void releaseTouch();
    // The image on show stays until the next setImageByIndex or setEnable.
    void setUnused(bool bUnused);
    bool isEnable() const { return m_bEnable; }
    int getCurrentState() const { return m_nCurrentState; }
    cocos2d::ui::Widget* getImage(int nIndex) const;

protected:
    explicit MultiStateButton(int nStateCount);
    // Plays the tap sound and shows the next state, 1, 2, ..., n, 1, with notification.
    void stepState();
    bool isOnShownImage(cocos2d::CCTouch* pTouch) const;
    // Lies over the image on show, and is marked a control while a tap steps it.
    void coverShownImage();
    template <class T>
    static T* attachButton(T* pButton, cocos2d::ui::Widget* pRoot, const char* pszBox, const char* pszPrefix);

private:
    StateCallback m_stateCallback;
    bool m_bEnable = true;
    bool m_bUnused = false;
    cocos2d::ui::Widget* m_pShownImage = nullptr;
    int m_nCurrentState = 1;
    int m_nStateCount;
    std::vector<cocos2d::ui::Widget*> m_images;
};

// The automatic-fight button: its state is the live mode's automatic flag; image 0 says the battle may not
// be fought automatically.
class AutoFightButton : public MultiStateButton
{
public:
    static const int kStateOff = 1;
    static const int kStateOn = 2;

    static AutoFightButton* attachWidgetWithRoot(cocos2d::ui::Widget* pRoot, const char* pszBox, const char* pszPrefix);

    void onStateChange(int nState) override;
    void setImageByIndex(int nIndex, bool bNotify) override;
    // A battle that may not be fought automatically only shows why.
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    AutoFightButton() : MultiStateButton(2) {}
};

#endif
