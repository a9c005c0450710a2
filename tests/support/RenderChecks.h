#pragma once

namespace cocos2d {
class CCRenderImage;
}

namespace testsupport {

// Something was drawn at the world point: opaque and not the black of an empty screen.
void expectDrawnAt(const cocos2d::CCRenderImage& image, int nX, int nY);

}  // namespace testsupport
