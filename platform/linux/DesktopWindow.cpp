#include "DesktopWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "AppDelegate.h"
#include "CCOffscreenRenderer.h"
#include "CCPixelsAhead.h"
#include "CCSceneVisit.h"
#include "EntryHooks.h"
#include "GameUI/InputUI/KeyboardKeys.h"
#include "ScreenTouch.h"
#include "SdlLibrary.h"
#include "cocos2d.h"

USING_NS_CC;

namespace {

const char* const kTitle = "Card game client";
// A scene that keeps bringing new pictures is still drawn after this many frames held for them.
const unsigned int kMostFramesHeld = 6;
// Changed areas are drawn in at most this many boxes: each box visits the scene's fills once more in
// Cairo's clip, while a box joining two far apart draws what lies between.
const std::size_t kMaxBoxes = 4;
// The pictures of boxes kept to be copied back when what they show comes back: a looping figure's poses.
const std::size_t kBoxPictureBytes = 16u << 20;
// SDL is asked for its events at least this often, whatever the display connection shows: a third of a
// second at 30 frames a second, for two seconds after the display last brought something. SDL holds a
// focus change back for a fifth of a second and makes it in a later look; every look reads the connection
// five to eight times, so a window left alone, with no text being typed, is looked at every other second.
const unsigned int kMostFramesUnasked = 10;
const unsigned int kFramesKeptAsking = 60;
const unsigned int kMostFramesUnaskedQuiet = 60;

// The window systems the environment names a display of, in SDL's driver names. SDL would otherwise fall
// back to drawing nowhere, and a person would wait for a window that never shows.
std::string displayDrivers()
{
    std::string strDrivers;
    const char* pszX = std::getenv("DISPLAY");
    const char* pszWayland = std::getenv("WAYLAND_DISPLAY");
    if (pszX && *pszX) strDrivers = "x11";
    if (pszWayland && *pszWayland) strDrivers += strDrivers.empty() ? "wayland" : ",wayland";
    return strDrivers;
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(int nWidth, int nHeight, std::string& strWhy)
{
    // SDL_VIDEODRIVER, when set, is the person's own choice of where to draw.
    const char* pszChosen = std::getenv("SDL_VIDEODRIVER");
    const std::string strDrivers = pszChosen && *pszChosen ? pszChosen : displayDrivers();
    if (strDrivers.empty()) {
        strWhy = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (!openSdl(strWhy)) return nullptr;
    // Over the environment's: an empty SDL_VIDEODRIVER would let SDL fall back to drawing nowhere.
    sdl().SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, strDrivers.c_str(), SDL_HINT_OVERRIDE);
    std::unique_ptr<DesktopWindow> pWindow(new DesktopWindow(nWidth, nHeight));
    if (!pWindow->create(strWhy)) return nullptr;
    return pWindow;
}

DesktopWindow::DesktopWindow(int nWidth, int nHeight)
    : m_nWidth(nWidth),
      m_nHeight(nHeight),
      m_nShownWidth(nWidth),
      m_nShownHeight(nHeight),
      m_boxPictures(kBoxPictureBytes)
{
}

DesktopWindow::~DesktopWindow()
{
    ccSetSceneVisitedByScreen(false);
    // Its shared picture and drawing state belong to the window and the display connection.
    m_pSystem.reset();
    if (m_pWindow) sdl().SDL_DestroyWindow(m_pWindow);
    if (m_bVideoStarted) sdl().SDL_Quit();
}

bool DesktopWindow::create(std::string& strWhy)
{
    const SdlLibrary& lib = sdl();
    // SIGINT and SIGTERM stay the shell's: they end the run as they do headless.
    lib.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The frame is drawn on the CPU already; a plain copy to the window system shows it exactly, with no
    // graphics driver to load behind the window's surface.
    lib.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (lib.SDL_Init(SDL_INIT_VIDEO) != 0) {
        strWhy = std::string("cannot reach a display (SDL: ") + lib.SDL_GetError() + ")";
        return false;
    }
    m_bVideoStarted = true;
    m_pWindow = lib.SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_nWidth, m_nHeight,
                                     SDL_WINDOW_SHOWN);
    if (!m_pWindow || !lib.SDL_GetWindowSurface(m_pWindow)) {
        strWhy = std::string("cannot open a window: ") + lib.SDL_GetError();
        return false;
    }
    // Text comes in throughout, an input method's composed characters too; it goes only to a box that
    // has the keyboard, and keys pressed just after the tap that gave it the keyboard are not lost.
    lib.SDL_StartTextInput();
    m_pSystem = WindowSystem::follow(m_pWindow);
    // Every frame's digest visits the scene, so the director need not as well.
    ccSetSceneVisitedByScreen(true);
    return true;
}

std::string DesktopWindow::describe() const
{
    return "a window of " + std::to_string(m_nWidth) + "x" + std::to_string(m_nHeight) + " (SDL window surface)";
}

bool DesktopWindow::takeInput()
{
    if (m_pSystem) {
        // An input method's text comes through SDL's own channel, not the display: while text is typed,
        // SDL is asked as often as ever.
        const bool bQuiet = m_nFramesQuiet >= kFramesKeptAsking && !KeyboardKeys::isOpen();
        const unsigned int nMostUnasked = bQuiet ? kMostFramesUnaskedQuiet : kMostFramesUnasked;
        if (m_pSystem->hasInput()) {
            m_nFramesQuiet = 0;
        } else {
            if (m_nFramesQuiet < kFramesKeptAsking) ++m_nFramesQuiet;
            if (m_nFramesUnasked + 1 < nMostUnasked) {
                ++m_nFramesUnasked;
                return true;
            }
        }
    }
    m_nFramesUnasked = 0;
    ++m_nTimesAsked;
    SDL_Event event;
    bool bGoOn = true;
    while (sdl().SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            CCLog("client: the window was closed");
            bGoOn = false;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(event);
            break;
        case SDL_TEXTINPUT:
            KeyboardKeys::type(event.text.text);
            break;
        case SDL_KEYDOWN:
            handleKey(event);
            break;
        default:
            break;
        }
    }
    if (m_pSystem) m_pSystem->noteConnectionUsed();
    return bGoOn;
}

void DesktopWindow::handleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        change(WindowChange::kFocusLost);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        change(WindowChange::kFocusGained);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        m_bShowAgain = true;
        break;
    // Not hidden and shown: SDL hides and shows a new window on its own while it sets it up.
    case SDL_WINDOWEVENT_MINIMIZED:
        change(WindowChange::kMinimised);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        m_bShowAgain = true;
        change(WindowChange::kRestored);
        break;
    default:
        break;
    }
}

void DesktopWindow::change(WindowChange change)
{
    // A finger the window no longer follows would stay down for ever.
    if (m_bFingerDown && (change == WindowChange::kFocusLost || change == WindowChange::kMinimised)) {
        m_bFingerDown = false;
        CCLog("client: finger taken away at %.0f,%.0f", m_fFingerX, m_fFingerY);
        touchScreenCancel(m_fFingerX, m_fFingerY);
    }
    for (const char* pszEvent : m_lifecycle.onChange(change)) fnGameAppEvent(pszEvent, &sharedAppDelegate());
}

void DesktopWindow::handleMouse(const SDL_Event& event)
{
    if (event.type == SDL_MOUSEMOTION) {
        if (!m_bFingerDown) return;
        m_fFingerX = frameX(event.motion.x);
        m_fFingerY = frameY(event.motion.y);
        touchScreenMove(m_fFingerX, m_fFingerY);
        return;
    }
    // The left button is the finger; the others are not the player's.
    if (event.button.button != SDL_BUTTON_LEFT) return;
    m_fFingerX = frameX(event.button.x);
    m_fFingerY = frameY(event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN && !m_bFingerDown) {
        m_bFingerDown = true;
        CCLog("client: finger down at %.0f,%.0f", m_fFingerX, m_fFingerY);
        touchScreenDown(m_fFingerX, m_fFingerY);
    } else if (event.type == SDL_MOUSEBUTTONUP && m_bFingerDown) {
        m_bFingerDown = false;
        CCLog("client: finger up at %.0f,%.0f", m_fFingerX, m_fFingerY);
        touchScreenUp(m_fFingerX, m_fFingerY);
    }
}

void DesktopWindow::handleKey(const SDL_Event& event)
{
    const SDL_Keycode key = event.key.keysym.sym;
    const bool bRepeat = event.key.repeat != 0;
    if (key == SDLK_BACKSPACE) {
        KeyboardKeys::backspace();
    } else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !bRepeat) {
        KeyboardKeys::enter();
    } else if (key == SDLK_ESCAPE && !bRepeat) {
        KeyboardKeys::escape();
    } else if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) && !bRepeat && KeyboardKeys::isOpen()) {
        char* pszClipboard = sdl().SDL_GetClipboardText();
        if (pszClipboard) {
            KeyboardKeys::paste(pszClipboard);
            sdl().SDL_free(pszClipboard);
        }
    }
}

float DesktopWindow::frameX(int nX) const
{
    const long lX = static_cast<long>(nX - m_nShownLeft) * m_nWidth / std::max(m_nShownWidth, 1);
    return static_cast<float>(std::min(std::max(lX, 0L), static_cast<long>(m_nWidth - 1)));
}

float DesktopWindow::frameY(int nY) const
{
    const long lY = static_cast<long>(nY - m_nShownTop) * m_nHeight / std::max(m_nShownHeight, 1);
    return static_cast<float>(std::min(std::max(lY, 0L), static_cast<long>(m_nHeight - 1)));
}

void DesktopWindow::showFrame()
{
    // Nobody sees a minimised window; the scene is still visited once a frame, as the director would.
    if (m_lifecycle.isInBackground()) {
        if (CCScene* pScene = CCDirector::sharedDirector()->getRunningScene()) pScene->visit();
        return;
    }
    // The digest names every picture by its texture's serial, so an unchanged digest is an unchanged
    // picture and nothing is drawn again on a timer.
    const std::uint64_t uDigest = CCOffscreenRenderer::sceneDigest(&m_fills, &m_reach, &m_undecoded);
    const bool bWhole = !m_bDrawn;
    if (!bWhole && uDigest == m_uShownDigest) {
        if (m_bShowAgain) present();
        m_bShowAgain = false;
        return;
    }
    if (!bWhole && m_nFramesHeld < kMostFramesHeld && !decodeAhead()) {
        ++m_nFramesHeld;
        if (m_bShowAgain) present();
        m_bShowAgain = false;
        return;
    }
    m_nFramesHeld = 0;
    std::vector<CCPixelBox> boxes;
    if (bWhole) {
        boxes.push_back({0, 0, m_nWidth, m_nHeight});
        m_frame = CCOffscreenRenderer::renderScene();
        if (m_frame.getWidth() != m_nWidth || m_frame.getHeight() != m_nHeight) return;
        ++m_nWholeFramesDrawn;
    } else {
        boxes = changedBoxes(m_shownFills, m_fills, m_nWidth, m_nHeight, kMaxBoxes);
        const int copied = m_boxPictures.update(m_frame, boxes, m_fills, [this](const std::vector<CCPixelBox>& drawn) {
            const std::vector<CCPixelBox> whole =
                m_grounds.drawOverGrounds(m_frame, drawn, m_shownFills, m_fills, m_reach);
            return whole.empty() || CCOffscreenRenderer::renderSceneInBoxes(m_frame, whole, &m_reach);
        });
        if (copied < 0) return;
        m_nBoxesCopied += static_cast<unsigned long>(copied);
    }
    show(boxes);
    m_bDrawn = true;
    m_bShowAgain = false;
    m_uShownDigest = uDigest;
    m_shownFills.swap(m_fills);
    ++m_nFramesDrawn;
}

bool DesktopWindow::decodeAhead()
{
    // Decoding a new screen's pictures in the frame that draws them had made that frame more than a
    // frame's budget, and so had decoding them ahead in the frames before: one background alone, some
    // 3 MB of fresh pixels, took 10 to 35 ms. They are decoded on the decoding thread instead.
    bool bReady = true;
    for (CCTexture2D* pTexture : m_undecoded) bReady = ccDecodePixelsAhead(pTexture) && bReady;
    if (!bReady) ++m_nFramesDecodedAhead;
    return bReady;
}

void DesktopWindow::show(const std::vector<CCPixelBox>& boxes)
{
    for (const CCPixelBox& box : boxes) m_ullPixelsDrawn += static_cast<unsigned long long>(box.area());
    const SdlLibrary& lib = sdl();
    SDL_Surface* pWindow = lib.SDL_GetWindowSurface(m_pWindow);
    if (!pWindow) return;
    if (m_bShowAgain || pWindow->w != m_nWidth || pWindow->h != m_nHeight) {
        present();
        return;
    }
    if (boxes.empty()) return;
    if (m_pSystem && m_pSystem->handOver(m_frame.words(), m_nWidth, m_nHeight, boxes)) return;
    SDL_Surface* pFrame = frameSurface();
    if (!pFrame) return;
    std::vector<SDL_Rect> rects;
    for (const CCPixelBox& box : boxes) {
        SDL_Rect rect = {box.left, box.top, box.right - box.left, box.bottom - box.top};
        SDL_Rect to = rect;
        lib.SDL_UpperBlit(pFrame, &rect, pWindow, &to);
        rects.push_back(rect);
    }
    lib.SDL_FreeSurface(pFrame);
    lib.SDL_UpdateWindowSurfaceRects(m_pWindow, rects.data(), static_cast<int>(rects.size()));
    // SDL waits for the display's reply, reading what came before it.
    if (m_pSystem) m_pSystem->noteConnectionUsed();
}

void DesktopWindow::present()
{
    const SdlLibrary& lib = sdl();
    SDL_Surface* pWindow = lib.SDL_GetWindowSurface(m_pWindow);
    // Nothing is shown before the first frame is drawn.
    const bool bFrame = m_frame.getWidth() == m_nWidth && m_frame.getHeight() == m_nHeight;
    SDL_Surface* pFrame = pWindow && bFrame ? frameSurface() : nullptr;
    if (!pFrame) return;
    // The frame covers a window of its own size whole; in one sized otherwise it keeps its shape, in the
    // middle, and the borders are cleared.
    const double dScale = std::min(static_cast<double>(pWindow->w) / m_nWidth,
                                   static_cast<double>(pWindow->h) / m_nHeight);
    m_nShownWidth = std::max(1, static_cast<int>(std::lround(m_nWidth * dScale)));
    m_nShownHeight = std::max(1, static_cast<int>(std::lround(m_nHeight * dScale)));
    m_nShownLeft = (pWindow->w - m_nShownWidth) / 2;
    m_nShownTop = (pWindow->h - m_nShownHeight) / 2;
    SDL_Rect to = {m_nShownLeft, m_nShownTop, m_nShownWidth, m_nShownHeight};
    if (m_nShownWidth == m_nWidth && m_nShownHeight == m_nHeight) {
        lib.SDL_UpperBlit(pFrame, nullptr, pWindow, &to);
    } else {
        lib.SDL_FillRect(pWindow, nullptr, 0);
        lib.SDL_UpperBlitScaled(pFrame, nullptr, pWindow, &to);
    }
    lib.SDL_FreeSurface(pFrame);
    lib.SDL_UpdateWindowSurface(m_pWindow);
    if (m_pSystem) m_pSystem->noteConnectionUsed();
}

SDL_Surface* DesktopWindow::frameSurface()
{
    // The render's words are Cairo's ARGB32 in native order, opaque: SDL's ARGB8888 as they stand, copied
    // as they are (a surface with alpha would otherwise be blended over the window's pixels).
    SDL_Surface* pFrame = sdl().SDL_CreateRGBSurfaceWithFormatFrom(m_frame.words(), m_nWidth, m_nHeight, 32,
                                                                   m_frame.getStride(), SDL_PIXELFORMAT_ARGB8888);
    if (pFrame) sdl().SDL_SetSurfaceBlendMode(pFrame, SDL_BLENDMODE_NONE);
    return pFrame;
}
