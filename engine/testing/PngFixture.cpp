#include "testing/PngFixture.h"

#include "testing/TempDir.h"

#include <zlib.h>

namespace cocos2d {
namespace testing {

namespace {

void appendBigEndian(std::string& out, unsigned int value)
{
    out += static_cast<char>((value >> 24) & 0xff);
    out += static_cast<char>((value >> 16) & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
    out += static_cast<char>(value & 0xff);
}

void appendChunk(std::string& out, const char* type, const std::string& data)
{
    appendBigEndian(out, static_cast<unsigned int>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    const uLong crc =
        crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    appendBigEndian(out, static_cast<unsigned int>(crc));
}

}  // namespace

bool writePng(const std::string& path, unsigned int width, unsigned int height)
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);  // depth 8, RGBA, deflate, adaptive, no interlace
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IEND", std::string());
    return writeFile(path, png);
}

}  // namespace testing
}  // namespace cocos2d
