#ifndef ENGINE_RENDER_CCPNGWRITER_H
#define ENGINE_RENDER_CCPNGWRITER_H

// Writes premultiplied 32-bit pixels (Cairo's ARGB32) as an 8-bit RGBA PNG file (RGB when every pixel
// is opaque), each row filtered by the row above it and deflated at zlib's fastest level. Cairo's own
// writer tried every filter on every row and deflated at the default level: a 960x640 screenshot cost
// three quarters of the client's first drawn frame (300 of 407 million instructions, callgrind); the file
// is somewhat larger.

#include "CCPlatformMacros.h"

#include <cstdint>
#include <string>

NS_CC_BEGIN

// `words` holds `height` rows of `width` native-endian words, top row first. False, with `error` saying
// why, when the file cannot be written; a partial file is removed.
bool ccWritePng(const std::string& path, const uint32_t* words, int width, int height, std::string& error);

NS_CC_END

#endif
