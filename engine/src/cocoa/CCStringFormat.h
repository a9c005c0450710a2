#ifndef ENGINE_COCOA_CCSTRINGFORMAT_H
#define ENGINE_COCOA_CCSTRINGFORMAT_H

#include <cstdarg>
#include <string>

namespace cocos2d {

// printf into a std::string of whatever length the result needs.
std::string formatStringV(const char* format, va_list args);

}  // namespace cocos2d

#endif
