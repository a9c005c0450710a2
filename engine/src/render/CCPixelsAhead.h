#ifndef ENGINE_RENDER_CCPIXELSAHEAD_H
#define ENGINE_RENDER_CCPIXELSAHEAD_H

// Pictures decoded on a thread of their own before they are first painted. A new screen's large pictures
// (a 1136x640 background is some 3 MB of fresh pixels) cost the frame that decodes them 10 to 35 ms; a
// screen that knows which pictures it is about to paint asks for them here, goes on showing what it
// showed, and paints once they are ready. The texture then takes the decoded pixels when it is first
// drawn (CCTexture2D::getPixels) instead of decoding them itself. Whatever cannot be decoded ahead (a
// texture made up at a size, a file that cannot be read or decoded) is decoded when drawn, as before,
// with its log line from there. For the main thread only; the decoding thread only reads and decodes.

#include "CCPlatformMacros.h"

#include <cstddef>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

NS_CC_BEGIN

class CCTexture2D;

// True when the texture's pixels may be taken without waiting: decoded already, decoded ahead, or not to
// be decoded ahead. Else starts decoding them ahead, when not yet started, and is false.
bool ccDecodePixelsAhead(CCTexture2D* texture);

// The picture decoded ahead from the file, owned by the caller from then on; waits while its decoding
// runs. NULL when none was asked for, or when it could not be read or decoded.
cairo_surface_t* ccTakePixelsDecodedAhead(const std::string& filePath);

// Pictures decoded ahead and not taken are let go (the first asked first) beyond this many bytes.
const size_t kMostBytesDecodedAhead = size_t(48) << 20;

NS_CC_END

#endif
