#pragma once

// An X display without a screen (Xvfb) for the tests of the desktop window: it starts its own server on a
// free display number, and acts on a window as a person would, through the server: the mouse by XTest,
// focus, hiding and showing, the close button, and a capture of what the window shows.

#include <sys/types.h>

#include <string>

#include "CCRenderImage.h"

typedef struct _XDisplay Display;

namespace windowtest {

// The client window's frame size and title when nothing asks for others.
const int kWidth = 960;
const int kHeight = 640;
const char* const kTitle = "Card game client";

class VirtualDisplay
{
public:
    // A screen of the given size; isRunning() says whether it started, whyNot() why not.
    VirtualDisplay(int nWidth, int nHeight, const std::string& strLogFile);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool isRunning() const { return m_pDisplay != nullptr; }
    const std::string& whyNot() const { return m_strWhyNot; }
    // ":N", the value of DISPLAY for a program that shows its windows here.
    const std::string& name() const { return m_strName; }

    // The top-level window of that title, waiting for it (bounded); 0 when none came.
    unsigned long findWindow(const std::string& strTitle, int nSeconds = 30);

    // The mouse at a pixel of the window (from its top left), its left button going down or up there.
    void moveTo(unsigned long window, int nX, int nY);
    void press(unsigned long window, int nX, int nY);
    void release(unsigned long window, int nX, int nY);
    void click(unsigned long window, int nX, int nY);

    // Keys pressed and let go on the keyboard, to the window that has the focus: each character of the
    // text (letters, digits, space and what a US keyboard types with or without Shift), or one key by its
    // X name ("Return", "BackSpace", "Escape").
    void typeText(const std::string& strText);
    void pressKey(const std::string& strKeyName);

    // The keyboard focus on the window, or taken away to the screen's root.
    void focus(unsigned long window);
    void focusAway();
    // Hidden and shown again, as a window manager minimises and restores a window.
    void hide(unsigned long window);
    void show(unsigned long window);
    // The window's close button: the window system asks the program to close it.
    void close(unsigned long window);

    // What the window shows now, as opaque pixels; empty when it cannot be read.
    cocos2d::CCRenderImage capture(unsigned long window, int nWidth, int nHeight);

private:
    void pointAt(unsigned long window, int nX, int nY);
    // The key of that keysym down and up, Shift held when bShift.
    void strike(unsigned long keysym, bool bShift);

    pid_t m_server = -1;
    Display* m_pDisplay = nullptr;
    std::string m_strName;
    std::string m_strWhyNot;
};

// How many pixels of the two images differ by more than the tolerance in any channel; every pixel when
// their sizes differ.
int countDifferentPixels(const cocos2d::CCRenderImage& first, const cocos2d::CCRenderImage& second, int nTolerance);

}  // namespace windowtest
