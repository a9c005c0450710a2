#ifndef PLATFORM_LINUX_SCREENSHOTS_H
#define PLATFORM_LINUX_SCREENSHOTS_H

// The shell's --screenshot FRAME:FILE requests: the screen written to a PNG after the frame.

#include <string>
#include <vector>

// Something the shell does before or after a given frame (counted from 1).
struct FrameRequest
{
    unsigned int frame = 0;
    std::string text;
};

// "FRAME:TEXT" with FRAME a whole number from 1 and a non-empty TEXT; false when malformed.
bool parseFrameRequest(const std::string& strText, FrameRequest& request);

// Writes every screenshot requested after this frame; true when each was written.
bool writeScreenshotsAfter(unsigned int frame, const std::vector<FrameRequest>& requests);

#endif
