/*
 * Finds a picture's width and height by walking the first bytes of a PNG or JPEG held in memory.
 * The PNG reader takes them from fixed places, the JPEG reader steps from segment to segment until
 * a frame header. The sizes are returned as the file claims them; isImageSizeAccepted is a
 * separate check for the caller to make.
 */
#include "CCImageHeader.h"

NS_CC_BEGIN

namespace {

// Does no bounds check, so callers compare the size first. The cast keeps bytes above 0x7F from
// being sign-extended; 0x01 0x02 gives 258.
unsigned int bigEndian(const std::string& bytes, size_t at, size_t count)
{
    unsigned int value = 0;
    for (size_t i = 0; i < count; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

bool readPngSize(const std::string& bytes, unsigned int& width, unsigned int& height)
{
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // signature (8), chunk length (4), "IHDR" (4), width (4), height (4)
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0) return false;
    if (bytes.compare(12, 4, "IHDR") != 0) return false;
    width = bigEndian(bytes, 16, 4);
    height = bigEndian(bytes, 20, 4);
    return true;
}

bool isStartOfFrame(unsigned char marker)
{
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool readJpegSize(const std::string& bytes, unsigned int& width, unsigned int& height)
{
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8) {
        return false;
    }
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return false;
        const unsigned char marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const unsigned int length = bigEndian(bytes, at + 2, 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return false;
        if (isStartOfFrame(marker)) {
            // length (2), precision (1), height (2), width (2)
            if (at + 9 > bytes.size()) return false;
            height = bigEndian(bytes, at + 5, 2);
            width = bigEndian(bytes, at + 7, 2);
            return true;
        }
        // Skips the two marker bytes and the segment: at 2 with length 16, the next marker is at
        // 20.
        at += 2 + length;
    }
    return false;
}

}  // namespace

bool isImageSizeAccepted(unsigned int width, unsigned int height)
{
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide;
}

bool readImageHeaderSize(const std::string& bytes, unsigned int& width, unsigned int& height)
{
    // The outputs are written only on success, so a failed PNG attempt leaves nothing behind.
    return readPngSize(bytes, width, height) || readJpegSize(bytes, width, height);
}

NS_CC_END
