#pragma once

#include <string>

// The standard alphabet of RFC 4648, "=" padding.
extern const std::string base64_chars;

// Standard Base64 without line breaks; empty input gives empty text.
std::string base64_encode(unsigned char const* bytes, unsigned int length);

// Lenient decoding: the data ends, without error, at the end of the text, at the
// first "=" or at the first character outside the alphabet (a space or line
// break included). A last group of 2 or 3 characters gives 1 or 2 bytes; a
// single leftover character gives nothing.
std::string base64_decode(const std::string& text);
