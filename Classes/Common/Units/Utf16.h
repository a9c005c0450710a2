#ifndef COMMON_UNITS_UTF16_H
#define COMMON_UNITS_UTF16_H

#include <string>

// Conversions between the UTF-8 of every interface and the UTF-16 code units rich text is edited in.
// Text from other players passes through here, so malformed input never stops a conversion: a byte
// that starts no valid sequence (or an overlong, surrogate or out-of-range one) becomes one U+FFFD,
// and so does an unpaired surrogate on the way back.
std::u16string utf8ToUtf16(const std::string& strText);
std::string utf16ToUtf8(const std::u16string& strText);

#endif
