#ifndef PLATFORM_LINUX_DESKTOPWINDOW_H
#define PLATFORM_LINUX_DESKTOPWINDOW_H

// The client in a desktop window (--window): the engine's off-screen render of a frame is copied to the
// window when the picture changed (the scene's digest tells, at a small part of a render's cost) or the
// window needs it again. Only the areas of the fills that changed are drawn again and copied; only those
// areas go to the window system too, through the window's
// own surface (no renderer: a renderer copies and hands over the whole window each frame). The mouse is the player's one finger (button
// down, drag, up), the keyboard types into the text box that has the phone's keyboard (KeyboardKeys.h),
// and the window's focus and minimising are the phone's lifecycle events. SDL draws the window; it is
// opened only here.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CCBoxGrounds.h"
#include "CCChangedArea.h"
#include "CCRenderImage.h"

#include "ClientShell.h"
#include "WindowSystem.h"
#include "WindowLifecycle.h"

namespace cocos2d {
class CCTexture2D;
}
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

class DesktopWindow : public IShellScreen
{
public:
    // A window of the frame size; null, with why in strWhy, when SDL or a display is missing.
    static std::unique_ptr<DesktopWindow> open(int nWidth, int nHeight, std::string& strWhy);
    ~DesktopWindow() override;

    std::string describe() const override;
    bool takeInput() override;
    void showFrame() override;

    const WindowLifecycle& lifecycle() const { return m_lifecycle; }
    // Frames rendered and copied to the window so far.
    unsigned long getFramesDrawn() const { return m_nFramesDrawn; }
    // Of those, the frames drawn whole, and the pixels drawn over all frames.
    unsigned long getWholeFramesDrawn() const { return m_nWholeFramesDrawn; }
    unsigned long long getPixelsDrawn() const { return m_ullPixelsDrawn; }
    // Frames held while pictures of the scene were decoded ahead.
    unsigned long getFramesDecodedAhead() const { return m_nFramesDecodedAhead; }
    // Boxes copied back from a kept picture rather than drawn.
    unsigned long getBoxesCopied() const { return m_nBoxesCopied; }
    // Times SDL was asked for events, and whether the player's finger (the left button) is down.
    unsigned long getTimesAskedForEvents() const { return m_nTimesAsked; }
    bool isFingerDown() const { return m_bFingerDown; }

private:
    DesktopWindow(int nWidth, int nHeight);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    bool create(std::string& strWhy);
    void handleWindowEvent(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void change(WindowChange change);
    // Has the pictures the frame would paint undecoded decoded ahead, off this thread; false while any is
    // not ready (the frame is not drawn yet).
    bool decodeAhead();
    // Copies the boxes of the frame to the window and shows them; the whole frame when the window lost its
    // picture or has another size.
    void show(const std::vector<cocos2d::CCPixelBox>& boxes);
    // The whole frame to the window, scaled into the middle of a window of another size, black around it.
    void present();
    // The frame's pixels as a surface to copy from (null when SDL cannot make one); freed by the caller.
    SDL_Surface* frameSurface();
    // A mouse position as a frame pixel, kept inside the frame: the finger may leave the window, and a
    // window of another size shows the frame scaled.
    float frameX(int nX) const;
    float frameY(int nY) const;

    int m_nWidth;
    int m_nHeight;
    bool m_bVideoStarted = false;
    SDL_Window* m_pWindow = nullptr;
    // Where the frame stands in the window, in window pixels.
    int m_nShownLeft = 0;
    int m_nShownTop = 0;
    int m_nShownWidth;
    int m_nShownHeight;
    WindowLifecycle m_lifecycle;
    // The picture shown, its digest and fills; none before the first.
    bool m_bDrawn = false;
    cocos2d::CCRenderImage m_frame;
    std::uint64_t m_uShownDigest = 0;
    std::vector<cocos2d::CCDrawnFill> m_shownFills;
    std::vector<cocos2d::CCDrawnFill> m_fills;
    // What each node of the scene painted in this frame's digest: the boxes are drawn without the rest.
    std::vector<cocos2d::CCNodeReach> m_reach;
    // The pictures this frame would paint that are not decoded yet.
    std::vector<cocos2d::CCTexture2D*> m_undecoded;
    unsigned long m_nFramesDecodedAhead = 0;
    // Pictures of boxes drawn before, copied back when a box shows the same again.
    cocos2d::CCBoxPictures m_boxPictures;
    // Grounds under boxes changing frame after frame (a turning button).
    cocos2d::CCBoxGrounds m_grounds;
    unsigned long m_nBoxesCopied = 0;
    // Frames in a row not drawn while pictures were decoded.
    unsigned int m_nFramesHeld = 0;
    // The window system lost what the window showed: the picture goes up again.
    bool m_bShowAgain = false;
    unsigned long m_nFramesDrawn = 0;
    unsigned long m_nWholeFramesDrawn = 0;
    unsigned long long m_ullPixelsDrawn = 0;
    // The display past SDL, when the window is on X11: SDL is asked for events only when there are any
    // (and every kMostFramesUnasked-th frame for a while after the display last brought something, for
    // SDL's own timed work, such as focus changes it holds back), and changed boxes are handed over without
    // waiting for the display.
    std::unique_ptr<WindowSystem> m_pSystem;
    unsigned int m_nFramesUnasked = 0;
    // Frames since the display last brought something, counted up to the quiet bound.
    unsigned int m_nFramesQuiet = 0;
    unsigned long m_nTimesAsked = 0;
    bool m_bFingerDown = false;
    float m_fFingerX = 0;
    float m_fFingerY = 0;
};

#endif
