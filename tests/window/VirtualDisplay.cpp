/*
 * Starts an Xvfb process, learns its display number through a pipe and keeps one Xlib connection
 * to it, on which the other methods work. Mouse and keyboard input is faked in the server with
 * XTest, so it reaches a window by pointer position and focus as real input would. Only
 * findWindow() and capture() check the connection themselves; the acting methods need isRunning()
 * to be true. Requests are buffered by Xlib, so the actions end in XSync, which also brings any X
 * error to reportError() before they return.
 */
#include "VirtualDisplay.h"

// Before Xlib, whose macros (None, Bool) would rename gtest's own names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

extern char** environ;

namespace windowtest {

namespace {

// The descriptor on which Xvfb writes the display number it took.
const int kDisplayFd = 3;
const int kStartSeconds = 20;

// The display number Xvfb writes when ready, "" when it wrote none in time.
std::string readDisplayNumber(int fd)
{
    std::string strNumber;
    // The steady clock keeps the limit right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready = {fd, POLLIN, 0};
        // Waits in slices of 100 ms so that the deadline is checked again even when nothing
        // arrives.
        if (poll(&ready, 1, 100) <= 0) continue;
        char c = 0;
        // End of file means Xvfb ended without a full line, and stops the wait early. It is seen
        // only because the constructor closes its own write end first. Otherwise the bytes "9",
        // "9", newline give "99".
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') return strNumber;
        strNumber += c;
    }
    return "";
}

// Xlib's own handler ends the process at an error; a window gone under the test is a failure it reports.
int reportError(Display* pDisplay, XErrorEvent* pError)
{
    char szText[256] = {};
    XGetErrorText(pDisplay, pError->error_code, szText, sizeof(szText));
    // Records a failure without stopping the test; returning lets Xlib carry on.
    ADD_FAILURE() << "X error " << szText << " for request " << static_cast<int>(pError->request_code);
    return 0;
}

}  // namespace

// A step that fails leaves m_pDisplay null and its reason in m_strWhyNot, and the destructor copes
// with each of these states.
VirtualDisplay::VirtualDisplay(int nWidth, int nHeight, const std::string& strLogFile)
{
    int fds[2];
    // Close-on-exec keeps both ends out of the started program; the dup2 action below gives it the
    // one copy it needs, without that flag.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_strWhyNot = "no pipe for Xvfb";
        return;
    }
    const std::string strScreen = std::to_string(nWidth) + "x" + std::to_string(nHeight) + "x24";
    // -terminate: the server ends when its last client goes, the test's own connection among them, so a
    // test process that dies leaves no server behind.
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(kDisplayFd), "-screen", "0", strScreen,
                                     "-nolisten", "tcp", "-terminate"};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the spawn call
    // has returned.
    for (std::string& arg : args) argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, strLogFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kDisplayFd);
    const int nError = posix_spawnp(&m_server, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (nError != 0) {
        // The process id is unspecified after a failed spawn, so it is reset to keep the
        // destructor from signalling it.
        m_server = -1;
        ::close(fds[0]);
        m_strWhyNot = "Xvfb is not installed (Debian package xvfb, which tools/setup-deps.sh installs)";
        return;
    }
    const std::string strNumber = readDisplayNumber(fds[0]);
    ::close(fds[0]);
    // m_server stays set here, so the destructor still ends a server that was merely slow.
    if (strNumber.empty()) {
        m_strWhyNot = "Xvfb did not start within " + std::to_string(kStartSeconds) + " s (its log: " + strLogFile + ")";
        return;
    }
    m_strName = ":" + strNumber;
    // Xlib keeps one handler for the whole process, so this one also serves other connections and
    // stays set after this object is gone.
    XSetErrorHandler(reportError);
    m_pDisplay = XOpenDisplay(m_strName.c_str());
    if (!m_pDisplay) m_strWhyNot = "cannot connect to Xvfb at " + m_strName;
}

// The connection closes before the server is stopped, since Xlib ends the process when a server
// vanishes under an open connection.
VirtualDisplay::~VirtualDisplay()
{
    if (m_pDisplay) XCloseDisplay(m_pDisplay);
    // A pid of -1 would make kill() signal every process it may. A server already ended by
    // -terminate keeps its pid until waitpid() collects it.
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
}

// Looks at least once, even with nSeconds 0, then every 50 ms. Only direct children of the root
// are compared, by exact title; of several matches the lowest in the stacking order wins.
unsigned long VirtualDisplay::findWindow(const std::string& strTitle, int nSeconds)
{
    if (!m_pDisplay) return 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
    do {
        Window root = 0;
        Window parent = 0;
        Window* pChildren = nullptr;
        unsigned int nChildren = 0;
        Window found = 0;
        if (XQueryTree(m_pDisplay, DefaultRootWindow(m_pDisplay), &root, &parent, &pChildren, &nChildren)) {
            for (unsigned int i = 0; i < nChildren && !found; ++i) {
                char* pszName = nullptr;
                if (XFetchName(m_pDisplay, pChildren[i], &pszName) && pszName) {
                    if (strTitle == pszName) found = pChildren[i];
                    XFree(pszName);
                }
            }
            if (pChildren) XFree(pChildren);
        }
        if (found) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return 0;
}

// XTest takes root coordinates: for a window at (30, 20), the point (200, 150) becomes (230, 170).
// Nothing is flushed here; the caller's XSync does that.
void VirtualDisplay::pointAt(unsigned long window, int nX, int nY)
{
    int nRootX = 0;
    int nRootY = 0;
    Window child = 0;
    XTranslateCoordinates(m_pDisplay, window, DefaultRootWindow(m_pDisplay), nX, nY, &nRootX, &nRootY, &child);
    XTestFakeMotionEvent(m_pDisplay, -1, nRootX, nRootY, CurrentTime);
}

void VirtualDisplay::moveTo(unsigned long window, int nX, int nY)
{
    pointAt(window, nX, nY);
    XSync(m_pDisplay, False);
}

void VirtualDisplay::press(unsigned long window, int nX, int nY)
{
    pointAt(window, nX, nY);
    XTestFakeButtonEvent(m_pDisplay, Button1, True, CurrentTime);
    XSync(m_pDisplay, False);
}

void VirtualDisplay::release(unsigned long window, int nX, int nY)
{
    // The pointer moves while the button is still down, so releasing elsewhere than the press
    // makes a drag.
    pointAt(window, nX, nY);
    XTestFakeButtonEvent(m_pDisplay, Button1, False, CurrentTime);
    XSync(m_pDisplay, False);
}

void VirtualDisplay::click(unsigned long window, int nX, int nY)
{
    press(window, nX, nY);
    release(window, nX, nY);
}

void VirtualDisplay::strike(unsigned long keysym, bool bShift)
{
    const KeyCode key = XKeysymToKeycode(m_pDisplay, keysym);
    const KeyCode shift = XKeysymToKeycode(m_pDisplay, XK_Shift_L);
    // Checked before any event is sent, so a missing key leaves no Shift held down.
    if (key == 0) {
        ADD_FAILURE() << "the display's keyboard has no key for keysym " << keysym;
        return;
    }
    if (bShift) XTestFakeKeyEvent(m_pDisplay, shift, True, CurrentTime);
    XTestFakeKeyEvent(m_pDisplay, key, True, CurrentTime);
    XTestFakeKeyEvent(m_pDisplay, key, False, CurrentTime);
    if (bShift) XTestFakeKeyEvent(m_pDisplay, shift, False, CurrentTime);
    XSync(m_pDisplay, False);
}

void VirtualDisplay::typeText(const std::string& strText)
{
    // Goes byte by byte, so a UTF-8 character of two bytes would be typed as two Latin-1 ones.
    for (const char c : strText) {
        // Latin-1 keysyms are the characters' codes; the key's second level is the shifted one.
        const KeySym keysym = static_cast<unsigned char>(c);
        // For "A" the key's unshifted keysym is "a", which differs, so Shift is held; for "a" it
        // is equal. A missing key passes false and strike() reports it.
        const KeyCode key = XKeysymToKeycode(m_pDisplay, keysym);
        strike(keysym, key != 0 && XkbKeycodeToKeysym(m_pDisplay, key, 0, 0) != keysym);
    }
}

void VirtualDisplay::pressKey(const std::string& strKeyName)
{
    // Shift is never held, so the name "A" types "a".
    strike(XStringToKeysym(strKeyName.c_str()), false);
}

void VirtualDisplay::focus(unsigned long window)
{
    // The server refuses focus for a window that is not viewable, which reportError() turns into a
    // test failure.
    XSetInputFocus(m_pDisplay, window, RevertToParent, CurrentTime);
    XSync(m_pDisplay, False);
}

void VirtualDisplay::focusAway()
{
    XSetInputFocus(m_pDisplay, DefaultRootWindow(m_pDisplay), RevertToParent, CurrentTime);
    XSync(m_pDisplay, False);
}

void VirtualDisplay::hide(unsigned long window)
{
    XUnmapWindow(m_pDisplay, window);
    XSync(m_pDisplay, False);
}

void VirtualDisplay::show(unsigned long window)
{
    XMapWindow(m_pDisplay, window);
    XSync(m_pDisplay, False);
}

void VirtualDisplay::close(unsigned long window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_pDisplay, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_pDisplay, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // Destroys nothing itself: with an empty event mask the message goes to the client that
    // created the window, which decides what to do.
    XSendEvent(m_pDisplay, window, False, NoEventMask, &event);
    XSync(m_pDisplay, False);
}

cocos2d::CCRenderImage VirtualDisplay::capture(unsigned long window, int nWidth, int nHeight)
{
    if (!m_pDisplay) return cocos2d::CCRenderImage();
    // The window must be viewable and the rectangle lie on the screen and within the window, or
    // the server answers with an error and the result is null.
    XImage* pImage = XGetImage(m_pDisplay, window, 0, 0, nWidth, nHeight, AllPlanes, ZPixmap);
    if (!pImage) return cocos2d::CCRenderImage();
    // Each channel's mask gives its place in the server's pixel.
    auto channel = [](unsigned long pixel, unsigned long mask) {
        int nShift = 0;
        // Shifts the mask down to bit 0 and counts the steps; a zero mask skips the loop, which
        // would not end otherwise. Mask 0xf800 gives shift 11 and mask 31, so a field of 16
        // becomes 16 * 255 / 31 = 131.
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++nShift;
        }
        return static_cast<uint32_t>(((pixel >> nShift) & mask) * 255 / (mask ? mask : 1));
    };
    cocos2d::CCRenderImage image(nWidth, nHeight);
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            const unsigned long pixel = XGetPixel(pImage, x, y);
            // Packs alpha, red, green and blue from the high byte down, with alpha set to 255.
            image.words()[static_cast<size_t>(y) * nWidth + x] = 0xff000000u |
                                                                   channel(pixel, pImage->red_mask) << 16 |
                                                                   channel(pixel, pImage->green_mask) << 8 |
                                                                   channel(pixel, pImage->blue_mask);
        }
    }
    XDestroyImage(pImage);
    return image;
}

int countDifferentPixels(const cocos2d::CCRenderImage& first, const cocos2d::CCRenderImage& second, int nTolerance)
{
    // Different sizes count as the larger area, so a comparison with an image of no pixels cannot
    // pass as equal: against 960 x 640 it gives 614400.
    if (first.getWidth() != second.getWidth() || first.getHeight() != second.getHeight())
        return std::max(first.getWidth() * first.getHeight(), second.getWidth() * second.getHeight());
    int nDifferent = 0;
    for (int y = 0; y < first.getHeight(); ++y) {
        for (int x = 0; x < first.getWidth(); ++x) {
            const cocos2d::ccColor4B a = first.pixelAtTopLeft(x, y);
            const cocos2d::ccColor4B b = second.pixelAtTopLeft(x, y);
            // The channel that differs most decides: with tolerance 2, steps of 1, 2, 0 and 0 are
            // accepted, while a single step of 3 counts the pixel once.
            const int nMost = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            if (nMost > nTolerance) ++nDifferent;
        }
    }
    return nDifferent;
}

}  // namespace windowtest
