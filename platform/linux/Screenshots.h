#ifndef PLATFORM_LINUX_SCREENSHOTS_H
#define PLATFORM_LINUX_SCREENSHOTS_H

// The shell's --screenshot FRAME:FILE requests: run the director that many frames and write the screen
// to a PNG after each requested frame.

#include <string>
#include <vector>

struct ScreenshotRequest
{
    unsigned int frame;
    std::string file;
};

// "FRAME:FILE" with FRAME a whole number from 1 and a non-empty FILE; false when malformed.
bool parseScreenshotRequest(const std::string& text, ScreenshotRequest& request);

// Sets up the view at the design size, runs frames at 30 per second up to the last requested one and
// writes each screenshot after its frame. True when every file was written.
bool runScreenshots(const std::vector<ScreenshotRequest>& requests);

#endif
