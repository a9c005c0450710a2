#include "WindowSystem.h"

#include <dlfcn.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>

#include "SdlLibrary.h"

// The display library's headers define short macro names (None, Bool, Status): this source stays out of
// the batched build.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

// clang-format off
#define WINDOW_X11_FUNCTIONS(X) \
    X(XConnectionNumber) X(XCreateGC) X(XEventsQueued) X(XFlush) X(XFreeGC) X(XGetWindowAttributes) X(XPending) \
    X(XSetErrorHandler) X(XSync)
#define WINDOW_XEXT_FUNCTIONS(X) \
    X(XShmAttach) X(XShmCreateImage) X(XShmDetach) X(XShmPutImage) X(XShmQueryExtension)
// clang-format on

struct WindowSystem::Calls
{
#define WINDOW_FUNCTION(name) decltype(&::name) name = nullptr;
    WINDOW_X11_FUNCTIONS(WINDOW_FUNCTION)
    WINDOW_XEXT_FUNCTIONS(WINDOW_FUNCTION)
#undef WINDOW_FUNCTION
    XShmSegmentInfo segment = {};
};

namespace {

// The libraries SDL opened for its X11 window, by the names SDL opens them by; never opened here.
const char* const kX11 = "libX11.so.6";
const char* const kXext = "libXext.so.6";

template <class Function>
bool findX11Function(void* pLibrary, const char* pszName, Function& function)
{
    function = pLibrary ? reinterpret_cast<Function>(dlsym(pLibrary, pszName)) : nullptr;
    return function != nullptr;
}

// The display's complaint about attaching the shared memory (a display elsewhere cannot share it).
bool s_bSharingRefused = false;

int noteSharingRefused(Display*, XErrorEvent*)
{
    s_bSharingRefused = true;
    return 0;
}

}  // namespace

std::unique_ptr<WindowSystem> WindowSystem::follow(SDL_Window* pWindow)
{
    const auto windowInfo = reinterpret_cast<decltype(&SDL_GetWindowWMInfo)>(sdlSymbol("SDL_GetWindowWMInfo"));
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!pWindow || !windowInfo || !windowInfo(pWindow, &info) || info.subsystem != SDL_SYSWM_X11 ||
        !info.info.x11.display)
        return nullptr;
    void* pX11 = dlopen(kX11, RTLD_LAZY | RTLD_NOLOAD);
    void* pXext = dlopen(kXext, RTLD_LAZY | RTLD_NOLOAD);
    std::unique_ptr<Calls> pCalls(new Calls);
    bool bFound = true;
#define WINDOW_FIND(name) bFound = findX11Function(pX11, #name, pCalls->name) && bFound;
    WINDOW_X11_FUNCTIONS(WINDOW_FIND)
#undef WINDOW_FIND
#define WINDOW_FIND(name) bFound = findX11Function(pXext, #name, pCalls->name) && bFound;
    WINDOW_XEXT_FUNCTIONS(WINDOW_FIND)
#undef WINDOW_FIND
    // SDL keeps both open while its window lives, and the window is closed before SDL.
    if (pX11) dlclose(pX11);
    if (pXext) dlclose(pXext);
    if (!pCalls->XPending || !pCalls->XConnectionNumber || !pCalls->XEventsQueued) return nullptr;
    std::unique_ptr<WindowSystem> pSystem(new WindowSystem);
    pSystem->m_pCalls = std::move(pCalls);
    if (!bFound) pSystem->m_bSharedTried = true;
    pSystem->m_pDisplay = info.info.x11.display;
    pSystem->m_window = info.info.x11.window;
    pSystem->m_pWatch = ConnectionWatch::start(pSystem->m_pCalls->XConnectionNumber(info.info.x11.display));
    return pSystem;
}

WindowSystem::~WindowSystem()
{
    // Done polling before the connection closes.
    m_pWatch.reset();
    closeSharedImage();
}

bool WindowSystem::hasInput()
{
    if (sdl().SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
    // Untouched since the last look, the connection can only have brought something new, which the watch
    // sees. A flush reads what waits before it writes, and the display library's flush then takes every
    // event read into its own queue: that queue is counted, without a call. Used by SDL otherwise (a
    // reply waited for may leave events where only a read finds them), the connection is read itself.
    Display* pDisplay = static_cast<Display*>(m_pDisplay);
    if (m_pWatch && m_eConnection != Connection::kUsed) {
        const bool bFlushed = m_eConnection == Connection::kFlushed;
        m_eConnection = Connection::kUntouched;
        return m_pWatch->hasSeenInput() || (bFlushed && m_pCalls->XEventsQueued(pDisplay, QueuedAlready) != 0);
    }
    m_eConnection = Connection::kUntouched;
    if (m_pWatch) m_pWatch->rearm();
    // Events the display library or its connection already read (while waiting for a reply) count too.
    return m_pCalls->XPending(pDisplay) != 0;
}

bool WindowSystem::openSharedImage(int nWidth, int nHeight)
{
    m_bSharedTried = true;
    Display* pDisplay = static_cast<Display*>(m_pDisplay);
    const Calls& x = *m_pCalls;
    if (!x.XShmQueryExtension(pDisplay)) return false;
    XWindowAttributes attributes;
    if (!x.XGetWindowAttributes(pDisplay, m_window, &attributes) || !attributes.visual) return false;
    // The frame's words as they stand: red, green and blue in the low three bytes.
    const Visual* pVisual = attributes.visual;
    if (pVisual->red_mask != 0xff0000 || pVisual->green_mask != 0xff00 || pVisual->blue_mask != 0xff) return false;
    XShmSegmentInfo& segment = m_pCalls->segment;
    XImage* pImage = x.XShmCreateImage(pDisplay, attributes.visual, static_cast<unsigned int>(attributes.depth),
                                       ZPixmap, nullptr, &segment, static_cast<unsigned int>(nWidth),
                                       static_cast<unsigned int>(nHeight));
    if (!pImage) return false;
    const auto dropImage = [pImage]() {
        pImage->data = nullptr;
        pImage->obdata = nullptr;
        pImage->f.destroy_image(pImage);
    };
    if (pImage->bits_per_pixel != 32 || pImage->byte_order != LSBFirst || pImage->bytes_per_line < nWidth * 4) {
        dropImage();
        return false;
    }
    segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(pImage->bytes_per_line) * nHeight, IPC_CREAT | 0600);
    if (segment.shmid < 0) {
        dropImage();
        return false;
    }
    segment.shmaddr = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    segment.readOnly = False;
    bool bAttached = false;
    if (segment.shmaddr != reinterpret_cast<char*>(-1)) {
        s_bSharingRefused = false;
        const auto previous = x.XSetErrorHandler(noteSharingRefused);
        x.XShmAttach(pDisplay, &segment);
        x.XSync(pDisplay, False);
        x.XSetErrorHandler(previous);
        bAttached = !s_bSharingRefused;
        if (!bAttached) shmdt(segment.shmaddr);
    }
    // Gone once both sides let go of it.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    if (!bAttached) {
        dropImage();
        return false;
    }
    pImage->data = segment.shmaddr;
    m_pImage = pImage;
    m_pGc = x.XCreateGC(pDisplay, m_window, 0, nullptr);
    m_nImageWidth = nWidth;
    m_nImageHeight = nHeight;
    return true;
}

void WindowSystem::closeSharedImage()
{
    if (!m_pImage) return;
    Display* pDisplay = static_cast<Display*>(m_pDisplay);
    const Calls& x = *m_pCalls;
    x.XShmDetach(pDisplay, &m_pCalls->segment);
    if (m_pGc) x.XFreeGC(pDisplay, static_cast<GC>(m_pGc));
    // The display is done with the memory before it goes.
    x.XSync(pDisplay, False);
    shmdt(m_pCalls->segment.shmaddr);
    XImage* pImage = static_cast<XImage*>(m_pImage);
    pImage->data = nullptr;
    pImage->obdata = nullptr;
    pImage->f.destroy_image(pImage);
    m_pImage = nullptr;
    m_pGc = nullptr;
}

bool WindowSystem::handOver(const std::uint32_t* pWords, int nWidth, int nHeight,
                            const std::vector<cocos2d::CCPixelBox>& boxes)
{
    if (!m_bSharedTried) openSharedImage(nWidth, nHeight);
    if (!m_pImage || nWidth != m_nImageWidth || nHeight != m_nImageHeight) return false;
    for (const cocos2d::CCPixelBox& box : boxes)
        if (box.left < 0 || box.top < 0 || box.right > nWidth || box.bottom > nHeight) return false;
    XImage* pImage = static_cast<XImage*>(m_pImage);
    Display* pDisplay = static_cast<Display*>(m_pDisplay);
    for (const cocos2d::CCPixelBox& box : boxes) {
        if (box.isEmpty()) continue;
        const std::size_t nBytes = static_cast<std::size_t>(box.right - box.left) * 4;
        for (int y = box.top; y < box.bottom; ++y)
            std::memcpy(pImage->data + static_cast<std::size_t>(y) * pImage->bytes_per_line + box.left * 4,
                        pWords + static_cast<std::size_t>(y) * nWidth + box.left, nBytes);
        m_pCalls->XShmPutImage(pDisplay, m_window, static_cast<GC>(m_pGc), pImage, box.left, box.top, box.left,
                               box.top, static_cast<unsigned int>(box.right - box.left),
                               static_cast<unsigned int>(box.bottom - box.top), False);
    }
    m_pCalls->XFlush(pDisplay);
    if (m_eConnection == Connection::kUntouched) m_eConnection = Connection::kFlushed;
    return true;
}
