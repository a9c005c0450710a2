#pragma once

#include <string>

namespace cocos2d {
class CCRenderImage;
}

namespace testsupport {

// Something was drawn at the world point: opaque and not the black of an empty screen.
void expectDrawnAt(const cocos2d::CCRenderImage& image, int nX, int nY);

// Keeps the picture as the named PNG in the folder SCREENSHOT_DIR names, or else in the fallback folder,
// for a person to look at; false when it could not be written.
bool keepPicture(const cocos2d::CCRenderImage& image, const std::string& strFallbackDir, const std::string& strName);

}  // namespace testsupport
