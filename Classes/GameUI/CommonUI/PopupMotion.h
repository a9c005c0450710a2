#ifndef GAMEUI_COMMONUI_POPUPMOTION_H
#define GAMEUI_COMMONUI_POPUPMOTION_H

#include "cocos2d.h"

// The drop-in and fly-out of a pop-up's UI root layer. Offsets are fractions of the screen height;
// times are seconds. A run holds the board controller's interaction lock once: its end call, or a
// cut when the board closes first, gives it back exactly once.
struct PopupMotion
{
    float fDropFrom;    // where the drop starts, above its place
    float fDip;         // how far it overshoots below its place
    float fDropTime;    // to the overshoot
    float fSettleTime;  // back to its place
    float fFadeInTime;
    float fRise;  // how far the fly-out goes up
    float fRiseTime;
    float fFadeOutTime;

    // Unless a run is going: sets the flag, takes the lock and drops the layer from origin + fDropFrom
    // down past the origin and back, fading it in; then the end call on the target.
    void playOpen(cocos2d::CCNode* pLayer, cocos2d::CCPoint origin, bool& bPlaying, cocos2d::CCObject* pTarget,
                  cocos2d::SEL_CallFunc end) const;
    // Unless a run is going: sets the flag, takes the lock and moves the layer up by fRise, fading it
    // out; the end call follows the move.
    void playClose(cocos2d::CCNode* pLayer, bool& bPlaying, cocos2d::CCObject* pTarget,
                   cocos2d::SEL_CallFunc end) const;
    // Clears the flag and gives the lock back, when a run was going.
    static void end(bool& bPlaying);
    // A close during a run: the layer stops, goes back to (0, 0), and the run ends.
    static void cut(cocos2d::CCNode* pLayer, bool& bPlaying);

private:
    static bool begin(bool& bPlaying);
};

#endif
