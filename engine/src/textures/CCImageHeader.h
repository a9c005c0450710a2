#ifndef ENGINE_TEXTURES_CCIMAGEHEADER_H
#define ENGINE_TEXTURES_CCIMAGEHEADER_H

// Image sizes from file headers only (PNG and JPEG); no pixel is decoded.

#include "CCPlatformMacros.h"

#include <string>

NS_CC_BEGIN

// True and the size when bytes start a PNG or JPEG whose header gives one.
bool readImageHeaderSize(const std::string& bytes, unsigned int& width, unsigned int& height);

// The longest side of a picture that any decoder and the renderer take: a header may claim anything,
// so a larger picture is refused before pixel memory is taken.
const unsigned int kMaxImageSide = 8192;
// Both sides from 1 to kMaxImageSide.
bool isImageSizeAccepted(unsigned int width, unsigned int height);

NS_CC_END

#endif
