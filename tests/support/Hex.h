#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// "AC 02 0f" -> {0xAC, 0x02, 0x0F}; spaces are ignored, anything else but hex
// digits fails the calling test.
Bytes fromHex(const std::string& hex);

// {0xAC, 0x02} -> "AC 02".
std::string toHex(const void* data, std::size_t length);
std::string toHex(const Bytes& bytes);

// Joins byte runs, for vectors written field by field.
Bytes concat(std::initializer_list<Bytes> parts);

}  // namespace testsupport
