/*
 * Splits a request into its frame number and text, and saves the screenshots whose frame has come.
 * The parser leaves the text unread, so other frame-bound options can share it.
 */
#include "Screenshots.h"

#include "CCConsole.h"
#include "CCOffscreenRenderer.h"

#include <cerrno>
#include <cstdlib>

namespace {

// A frame later than this would keep the shell busy for days of real time.
const unsigned long kMaxFrame = 100000000;

}  // namespace

bool parseFrameRequest(const std::string& strText, FrameRequest& request)
{
    // The first colon splits, so the text may hold more: "12:a:b.png" is frame 12 and "a:b.png".
    const size_t colon = strText.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= strText.size()) return false;
    const std::string number = strText.substr(0, colon);
    // strtoul alone would accept leading blanks and a sign.
    if (number.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    const unsigned long frame = std::strtoul(number.c_str(), NULL, 10);
    if (errno != 0 || frame == 0 || frame > kMaxFrame) return false;
    request.frame = static_cast<unsigned int>(frame);
    request.text = strText.substr(colon + 1);
    return true;
}

bool writeScreenshotsAfter(unsigned int frame, const std::vector<FrameRequest>& requests)
{
    bool bAllWritten = true;
    for (const FrameRequest& request : requests) {
        if (request.frame != frame) continue;
        const bool bWritten = cocos2d::CCOffscreenRenderer::saveScreenshot(request.text);
        cocos2d::CCLog("client: screenshot after frame %u %s %s", frame, bWritten ? "written to" : "NOT written to",
                       request.text.c_str());
        // A failed file does not stop the ones after it.
        bAllWritten = bAllWritten && bWritten;
    }
    return bAllWritten;
}
