#ifndef CORESHARED_COCOS2DEX_UICTRL_UIPAGEVIEWEXT_H
#define CORESHARED_COCOS2DEX_UICTRL_UIPAGEVIEWEXT_H

#include "UIPageView.h"

NS_CC_BEGIN
namespace ui {

// A page view that can jump to a page without scrolling, and that turns pages only for touches that
// began on it after it appeared.
class UIPageViewExt : public PageView
{
public:
    CREATE_FUNC(UIPageViewExt);

    // An index outside the pages is ignored.
    void switchToPage(int nIndex);

    void onEnter() override;
    void onTouchEnded(CCTouch* pTouch, CCEvent* pEvent) override;
};

}  // namespace ui
NS_CC_END

#endif
