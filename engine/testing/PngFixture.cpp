/*
 * Produces PNG files for tests, either as a bare set of hand-built chunks or as a full picture
 * drawn through a cairo surface. Both routes collect the complete bytes in a string and pass it to
 * writeFile, so nothing reaches the disk before encoding is done.
 */
#include "testing/PngFixture.h"

#include "testing/TempDir.h"

#include <cairo.h>
#include <cstdint>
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

// The length counts only the data, while the checksum covers type and data together, hence the
// joined string. type must point at four characters; with empty data the length is 0 and the CRC
// is taken over the type alone.
void appendChunk(std::string& out, const char* type, const std::string& data)
{
    appendBigEndian(out, static_cast<unsigned int>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    const uLong crc =
        crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    appendBigEndian(out, static_cast<unsigned int>(crc));
}

// Cairo hands over the encoded image in pieces, so each one is appended to the string behind
// closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool writeImagePng(const std::string& path, unsigned int width, unsigned int height,
                   const std::function<ccColor4B(unsigned int x, unsigned int y)>& pixel)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
    // Direct pixel access has to sit between this flush and mark_dirty, or cairo may miss the
    // writes.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (unsigned int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (unsigned int x = 0; x < width; ++x) {
            const ccColor4B c = pixel(x, y);
            // Cairo keeps premultiplied words.
            const auto pre = [&c](unsigned int channel) { return (channel * c.a + 127) / 255; };
            // Adding 127 rounds to nearest: channel 200 at alpha 128 gives 25727 / 255 = 100.
            row[x] = (uint32_t(c.a) << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
        }
    }
    cairo_surface_mark_dirty(surface);
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &png);
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS && writeFile(path, png);
}

bool writePng(const std::string& path, unsigned int width, unsigned int height)
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    // The explicit length keeps the three zero bytes; a plain C string would stop at the first.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // depth 8, RGBA, deflate, adaptive, no interlace
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IEND", std::string());
    return writeFile(path, png);
}

}  // namespace testing
}  // namespace cocos2d
