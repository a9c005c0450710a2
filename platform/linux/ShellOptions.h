#ifndef PLATFORM_LINUX_SHELLOPTIONS_H
#define PLATFORM_LINUX_SHELLOPTIONS_H

#include <string>
#include <utility>
#include <vector>

#include "Screenshots.h"

// A straight drag of the one finger: down at from before frame, a move before each of the next frames,
// up at to with the last.
struct ShellDrag
{
    unsigned int frame = 0;
    float from[2] = {0, 0};
    float to[2] = {0, 0};
    unsigned int frames = 12;
};

// How the desktop shell runs the client: what a device would fix (the screen) and what the person
// running it chooses (how long, how fast, which lifecycle events, which folders).
struct ShellOptions
{
    std::string resources;
    // Empty: the engine's default writable folder.
    std::string writable;
    float width = 960;
    float height = 640;
    // 0: until asked to quit, or after the last screenshot when screenshots are asked for.
    unsigned int frames = 0;
    // Virtual time: every frame moves the clock by exactly 1/30 s and nothing waits.
    bool fast = false;
    // The engine's and the client's own detail in the log (cache dumps, state counts, version-check
    // internals) besides what the player sees and does.
    bool verbose = false;
    // Frames shown in a desktop window, whose mouse is the player's finger, rather than headless.
    bool window = false;
    // Lifecycle events by name, delivered before their frame.
    std::vector<FrameRequest> events;
    std::vector<FrameRequest> screenshots;
    // Taps at "X,Y" (frame pixels from the top left, as on a screenshot), delivered before their frame.
    std::vector<FrameRequest> taps;
    // Drags, "FRAME:X1,Y1,X2,Y2[,FRAMES]" (pixels as a tap's).
    std::vector<ShellDrag> drags;
    // Settings that replace those of the settings file, in order (--setting, and --server as "ip" and
    // "port").
    std::vector<std::pair<std::string, std::string>> settings;
};

enum class ParseResult
{
    kRun,
    kHelp,
    kError,
};

// Reads the arguments into options (whose fields hold the defaults); a bad argument is reported on
// standard error.
ParseResult parseShellOptions(int argc, char** argv, ShellOptions& options);
void printShellUsage(const char* pszProgram);

// The point of a tap's "X,Y" (two numbers from 0) into pPoint[0] and [1] when given; false when malformed.
bool parseTapPoint(const std::string& strText, float* pPoint);

// A drag's "FRAME:X1,Y1,X2,Y2[,FRAMES]" (FRAMES 1 to 600, 12 when left out); false when malformed.
bool parseDrag(const std::string& strText, ShellDrag& drag);

// False, with why in strWhy, when the resource folder does not exist or holds no settings file: the
// client cannot start on it.
bool checkResourceFolder(const ShellOptions& options, std::string& strWhy);

// The last frame the shell runs, or 0 for no limit.
unsigned int lastShellFrame(const ShellOptions& options);

#endif
