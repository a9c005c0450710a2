#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_GUIDEVIEW_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_GUIDEVIEW_H

#include "CoreUI/UIBoard.h"

// The short animation of a tower seat over the dimmed screen: seats 1 to 4 play "Animation0" to "Animation3"
// of its layout, and the board closes itself when the animation ends, at once for any other seat.
class GuideView : public UIBoard
{
public:
    static const int kDimOpacity = 120;

    GuideView() = default;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void onEnter() override;
    void onActionCallback();

    void setSite(int nSite) { m_nSite = nSite; }
    int getSite() const { return m_nSite; }
    // The seat's animation name; null for a seat without one.
    static const char* animationName(int nSite);

private:
    int m_nSite = 1;
};

#endif
