#include "Screenshots.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCOffscreenRenderer.h"
#include "CCScene.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

const float kDesignWidth = 960;
const float kDesignHeight = 640;
const float kFrameInterval = 1.0f / 30.0f;
// A screenshot later than this would keep the shell busy for hours.
const unsigned long kMaxFrame = 100000;

}  // namespace

bool parseScreenshotRequest(const std::string& text, ScreenshotRequest& request)
{
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
    const std::string number = text.substr(0, colon);
    if (number.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    const unsigned long frame = std::strtoul(number.c_str(), NULL, 10);
    if (errno != 0 || frame == 0 || frame > kMaxFrame) return false;
    request.frame = static_cast<unsigned int>(frame);
    request.file = text.substr(colon + 1);
    return true;
}

bool runScreenshots(const std::vector<ScreenshotRequest>& requests)
{
    using namespace cocos2d;
    if (requests.empty()) return true;
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, kResolutionNoBorder);
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(view);
    director->setAnimationInterval(kFrameInterval);
    director->setFixedDeltaTime(kFrameInterval);
    if (!director->getRunningScene()) {
        std::printf("client: no scene is running; screenshots show an empty screen\n");
        director->runWithScene(CCScene::create());
    }
    unsigned int last = 0;
    for (const ScreenshotRequest& request : requests) last = std::max(last, request.frame);
    bool allWritten = true;
    for (unsigned int frame = 1; frame <= last; ++frame) {
        director->mainLoop();
        for (const ScreenshotRequest& request : requests) {
            if (request.frame != frame) continue;
            const bool written = CCOffscreenRenderer::saveScreenshot(request.file);
            std::printf("client: screenshot after frame %u %s %s\n", frame, written ? "written to" : "NOT written to",
                        request.file.c_str());
            allWritten = allWritten && written;
        }
    }
    return allWritten;
}
