#ifndef PLATFORM_LINUX_DESKTOPWINDOW_H
#define PLATFORM_LINUX_DESKTOPWINDOW_H

// The client in a desktop window (--window): each frame the engine's off-screen render is copied to the
// window, the mouse is the player's one finger (button down, drag, up) and the window's focus and
// minimising are the phone's lifecycle events. SDL draws the window; it is opened only here.

#include <memory>
#include <string>

#include "ClientShell.h"
#include "WindowLifecycle.h"

struct SDL_Renderer;
struct SDL_Texture;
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

private:
    DesktopWindow(int nWidth, int nHeight);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    bool create(std::string& strWhy);
    void handleWindowEvent(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void change(WindowChange change);
    // A mouse position as a frame pixel, kept inside the frame: the finger may leave the window.
    float frameX(int nX) const;
    float frameY(int nY) const;

    int m_nWidth;
    int m_nHeight;
    std::string m_strRenderer;
    bool m_bVideoStarted = false;
    SDL_Window* m_pWindow = nullptr;
    SDL_Renderer* m_pRenderer = nullptr;
    SDL_Texture* m_pTexture = nullptr;
    WindowLifecycle m_lifecycle;
    bool m_bFingerDown = false;
    float m_fFingerX = 0;
    float m_fFingerY = 0;
};

#endif
