#ifndef ENGINE_LABEL_CCUTF8_H
#define ENGINE_LABEL_CCUTF8_H

// UTF-8 helpers for text measuring and editing. Malformed bytes count as one U+FFFD character each, so
// broken text still measures and deletes one step at a time.

#include "CCPlatformMacros.h"

#include <string>
#include <vector>

NS_CC_BEGIN

const unsigned int kCCReplacementCharacter = 0xFFFD;

// Code points with the byte length each took.
struct CCUtf8Char
{
    unsigned int codePoint;
    size_t byteLength;
};

std::vector<CCUtf8Char> ccUtf8Decode(const std::string& text);
unsigned int ccUtf8Length(const std::string& text);
// Bytes taken by the last character (0 for empty text).
size_t ccUtf8LastCharLength(const std::string& text);

NS_CC_END

#endif
