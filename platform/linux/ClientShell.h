#ifndef PLATFORM_LINUX_CLIENTSHELL_H
#define PLATFORM_LINUX_CLIENTSHELL_H

#include <string>

#include "ShellOptions.h"

// What drives the shell from outside, frame by frame (a scenario): asked before each frame whether to
// go on, told after each frame. It runs on the main thread between frames.
class IShellDriver
{
public:
    virtual ~IShellDriver() = default;
    // False ends the run before this frame (counted from 1).
    virtual bool beforeFrame(unsigned int frame) = 0;
    virtual void afterFrame(unsigned int frame) = 0;
    // Every log line, as it goes to standard error.
    virtual void onLogLine(const char* pszLine) = 0;
    // Non-zero when the driver failed; the shell then exits with 1.
    virtual int getExitStatus() const = 0;
};

// Where the shell shows its frames and takes the player's own input from: a desktop window (--window).
class IShellScreen
{
public:
    virtual ~IShellScreen() = default;
    // What the frames are shown in, for the log.
    virtual std::string describe() const = 0;
    // Hands on what the player did since the last frame (touches, lifecycle events), before the frame;
    // false when the player closed the screen, which ends the run.
    virtual bool takeInput() = 0;
    // Shows the frame just run.
    virtual void showFrame() = 0;
};

// The lifecycle events, taps and drags the options ask for before this frame (counted from 1), delivered.
void deliverShellInputBefore(unsigned int frame, const ShellOptions& options);

// The desktop shell of the client, headless unless given a screen: fills the hook table, creates the view at the frame
// size, launches the engine once and runs frames, delivering the lifecycle events and writing the
// screenshots asked for, until the last frame, until SIGINT or SIGTERM asks it to quit or until the
// driver, when given, ends the run, or the screen, when given, is closed. Logs go to standard error. Returns the exit status: 0, or 1 when a
// screenshot could not be written or the driver failed.
int runClientShell(const ShellOptions& options, IShellDriver* pDriver = nullptr, IShellScreen* pScreen = nullptr);

#endif
