#ifndef ENGINE_DIRECTOR_CCEGLVIEW_H
#define ENGINE_DIRECTOR_CCEGLVIEW_H

// The window without a window: frame size, design resolution and its policy, the scissor in points, and
// touch input in frame pixels (origin top-left), which it turns into CCTouch objects for the dispatcher.

#include "CCGeometry.h"
#include "CCObject.h"

NS_CC_BEGIN

class CCTouch;

enum ResolutionPolicy
{
    kResolutionExactFit,
    kResolutionNoBorder,
    kResolutionShowAll,
    kResolutionFixedHeight,
    kResolutionFixedWidth,
    kResolutionUnKnown,
};

class CCEGLView : public CCObject
{
public:
    static CCEGLView* sharedOpenGLView();
    // [H] Drops the shared view and its touches.
    static void purgeSharedOpenGLView();

    const CCSize& getFrameSize() const { return m_obScreenSize; }
    // [H] Default 960 x 640. Keeps the design size and policy, recomputing the scale.
    void setFrameSize(float width, float height);
    void setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy);
    const CCSize& getDesignResolutionSize() const { return m_obDesignResolutionSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_eResolutionPolicy; }
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    // Frame pixels covered by the design area.
    const CCRect& getViewPortRect() const { return m_obViewPortRect; }
    CCSize getVisibleSize() const;
    CCPoint getVisibleOrigin() const;
    bool isOpenGLReady() { return true; }
    void end() {}
    void swapBuffers() {}
    void setViewName(const char* pszViewName) { CC_UNUSED_PARAM(pszViewName); }

    void setIMEKeyboardState(bool bOpen) { m_bIMEKeyboardOpen = bOpen; }
    // [H]
    bool isIMEKeyboardOpen() const { return m_bIMEKeyboardOpen; }

    // Design points.
    void setScissorInPoints(float x, float y, float w, float h);
    bool isScissorEnabled();
    CCRect getScissorRect();

    // Frame pixels, origin top-left. A begin for an id already down is ignored; at most 5 touches.
    void handleTouchesBegin(int num, int ids[], float xs[], float ys[]);
    void handleTouchesMove(int num, int ids[], float xs[], float ys[]);
    void handleTouchesEnd(int num, int ids[], float xs[], float ys[]);
    void handleTouchesCancel(int num, int ids[], float xs[], float ys[]);

    // [H] Frame pixel to view point (design points, origin top-left) and back.
    CCPoint frameToView(float px, float py) const;
    CCPoint viewToFrame(const CCPoint& viewPoint) const;

private:
    enum
    {
        kMaxTouches = 5,
    };

    CCEGLView();
    ~CCEGLView();
    void updateDesignResolution();
    // Updates and collects the touches of known ids; ending ones leave the table.
    void collectTouches(int num, int ids[], float xs[], float ys[], bool bEnding, unsigned int uPhase);

    CCSize m_obScreenSize;
    CCSize m_obRequestedDesignSize;
    CCSize m_obDesignResolutionSize;
    CCRect m_obViewPortRect;
    ResolutionPolicy m_eResolutionPolicy;
    float m_fScaleX;
    float m_fScaleY;
    bool m_bIMEKeyboardOpen;

    int m_touchIds[kMaxTouches];  // platform id per slot, -1 when free
    CCTouch* m_pTouches[kMaxTouches];
};

NS_CC_END

#endif
