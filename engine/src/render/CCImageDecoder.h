#ifndef ENGINE_RENDER_CCIMAGEDECODER_H
#define ENGINE_RENDER_CCIMAGEDECODER_H

// Pixels of PNG and JPEG files, decoded into Cairo image surfaces (premultiplied ARGB32).

#include "CCPlatformMacros.h"

#include <string>

typedef struct _cairo_surface cairo_surface_t;

NS_CC_BEGIN

// The decoded image, owned by the caller; NULL with the reason in error when the bytes are no image the
// decoders read or are broken.
cairo_surface_t* decodeImageBytes(const std::string& bytes, std::string& error);

NS_CC_END

#endif
