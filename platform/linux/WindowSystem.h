#ifndef PLATFORM_LINUX_WINDOWSYSTEM_H
#define PLATFORM_LINUX_WINDOWSYSTEM_H

// The window's way to the X display past SDL, for the two things SDL does at a cost every frame:
// - Asking SDL for its events reads the display connection several times over (about a tenth of the
//   window's CPU on the idle home screen) while nothing has come in on most frames: the connection is
//   looked at once, and SDL is asked only when something is there. A frame after one that left the
//   connection alone, or only flushed it, does not look at it either, but asks a thread watching it
//   (ConnectionWatch) and counts what a flush took into the display library's queue.
// - SDL hands the window's changed rectangles to the display and then waits for the display's reply
//   (a round trip every drawn frame, about a tenth of the window's CPU): here the changed boxes go
//   through shared memory and are sent without waiting. A box written again before the display has
//   copied it is copied with the newer pixels, and is sent again with them, so the window ends on the
//   last frame's picture.
// Either is there only for a window on X11 with the libraries SDL loaded for it; null otherwise, and the
// window uses SDL as before.

#include <cstdint>
#include <memory>
#include <vector>

#include "CCChangedArea.h"
#include "ConnectionWatch.h"

struct SDL_Window;

class WindowSystem
{
public:
    // The display connection of the window; null when the window is not on X11 or a function is missing.
    static std::unique_ptr<WindowSystem> follow(SDL_Window* pWindow);
    ~WindowSystem();

    // False only when nothing is waiting: no event queued by SDL, none on the connection or read off it.
    bool hasInput();
    // The connection was used past this class (SDL asked for events, or drew): the next look reads it.
    void noteConnectionUsed() { m_eConnection = Connection::kUsed; }

    // Copies the boxes of a frame of the window's size (words of 0xAARRGGBB, opaque, row after row) to the
    // window through shared memory and sends them; false when that cannot be done (the display shares no
    // memory, its pixels are laid out otherwise, a box leaves the window), for SDL to do instead.
    bool handOver(const std::uint32_t* pWords, int nWidth, int nHeight, const std::vector<cocos2d::CCPixelBox>& boxes);

private:
    WindowSystem() = default;
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;
    bool openSharedImage(int nWidth, int nHeight);
    void closeSharedImage();

    struct Calls;
    std::unique_ptr<Calls> m_pCalls;
    void* m_pDisplay = nullptr;
    std::unique_ptr<ConnectionWatch> m_pWatch;
    // What was done with the connection since the last look at it; used at first, by SDL opening the window.
    enum class Connection
    {
        kUntouched,
        kFlushed,
        kUsed,
    };
    Connection m_eConnection = Connection::kUsed;
    unsigned long m_window = 0;
    // The shared image and its place; tried once.
    bool m_bSharedTried = false;
    void* m_pImage = nullptr;
    void* m_pSegment = nullptr;
    void* m_pGc = nullptr;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
};

#endif
