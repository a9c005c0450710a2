#ifndef ENGINE_TESTING_PNGFIXTURE_H
#define ENGINE_TESTING_PNGFIXTURE_H

#include <functional>
#include <string>

#include "ccTypes.h"

namespace cocos2d {
namespace testing {

// Writes the smallest file the engine reads as a PNG of the given size: the signature, an IHDR chunk
// (8-bit RGBA) and IEND. No pixel data: the headless engine only reads image headers. Creates missing
// folders; false on failure.
bool writePng(const std::string& path, unsigned int width, unsigned int height);

// Writes a real PNG whose pixel (x, y), counted from the top-left corner, is pixel(x, y) (straight
// alpha). Creates missing folders; false on failure.
bool writeImagePng(const std::string& path, unsigned int width, unsigned int height,
                   const std::function<ccColor4B(unsigned int x, unsigned int y)>& pixel);

}  // namespace testing
}  // namespace cocos2d

#endif
