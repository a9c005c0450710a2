// The decoders refuse a picture whose header claims more than the pixel limit, before the library
// would take the memory the header asks for, and read every kind of PNG as Cairo's own reader does.

#include <cairo.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "CCImageDecoder.h"
#include "CCImageHeader.h"
#include "testing/Harness.h"
#include "testing/PngFixture.h"

namespace {

using namespace cocos2d;

// Feeds PNG files to decodeImageBytes and checks both what it refuses and what it decodes. The
// first suite writes files whose headers claim a size but hold no pixels, and tells a refusal for
// size from other failures by the exact error text. The second builds small PNGs in memory from a
// PngKind: sampleAt invents the samples, rawRow packs them, and pngOfKind deflates the rows and
// wraps them in chunks. The same bytes then go to Cairo's reader and to the decoder, and the
// resulting 32-bit words must agree. Cut copies of those files must be refused with an error.
struct HeaderCase
{
    unsigned int width;
    unsigned int height;
    // True when the error must be the size refusal; false when decoding must fail for some other
    // reason.
    bool bRefusedForSize;
};

class ImageDecoderTest : public ::testing::TestWithParam<HeaderCase>
{
protected:
    cocos2d::testing::Harness m_harness;
};

TEST_P(ImageDecoderTest, APngHeaderBeyondTheLimitIsRefusedBeforeDecoding)
{
    const HeaderCase& c = GetParam();
    const std::string path = m_harness.writablePath() + "claimed.png";
    ASSERT_TRUE(cocos2d::testing::writePng(path, c.width, c.height));
    std::string bytes;
    ASSERT_TRUE(CCFileUtils::sharedFileUtils()->getFileContents(path, bytes));
    std::string error;
    cairo_surface_t* surface = decodeImageBytes(bytes, error);
    // The file holds no pixels: no size decodes, and only those beyond the limit fail for their size.
    EXPECT_EQ(surface, nullptr);
    // The text must match exactly, as in "PNG: size 0x16 refused" for the case 0 by 16.
    const std::string refused =
        "PNG: size " + std::to_string(c.width) + "x" + std::to_string(c.height) + " refused";
    // Checked both ways: a side just at the limit must not give the size refusal, though it fails
    // too.
    EXPECT_EQ(c.bRefusedForSize, error == refused) << error;
}

// The sizes stand one past the limit in width and in height, far past it in both, at zero width,
// and exactly at the limit, the one case that has to get past the size check.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageDecoderTest,
                         ::testing::Values(HeaderCase{65535, 65535, true}, HeaderCase{kMaxImageSide + 1, 1, true},
                                           HeaderCase{1, kMaxImageSide + 1, true}, HeaderCase{0, 16, true},
                                           HeaderCase{kMaxImageSide, 1, false}));

}  // namespace

// Every kind of PNG decodes to the words Cairo's own reader makes of the same file: the pictures are
// written here by hand (raw rows, filter none, deflated), interlaced ones pass by pass.
namespace {

using namespace cocos2d;

struct PngKind
{
    const char* name;
    int colorType;  // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
    // Bits per sample, not per pixel: RGB at depth 8 takes 24 bits a pixel.
    int depth;
    bool bInterlaced;
    // Read only for kinds without a palette; palette kinds get a tRNS chunk of alphas whatever
    // this says.
    bool bTransparencyKey;
};

// Thirteen pixels at depth 1, 2 or 4 do not fill whole bytes, so rows end in a partly used one.
// The size is also large enough for all seven interlace passes to hold pixels.
const int kKindWidth = 13;
const int kKindHeight = 7;

// The default covers grey and also palette pictures, whose single channel is the palette index.
int channelsOf(int colorType)
{
    switch (colorType) {
        case 2: return 3;
        case 4: return 2;
        case 6: return 4;
        default: return 1;
    }
}

// A sample of channel c at (x, y), within the depth.
unsigned int sampleAt(const PngKind& kind, int x, int y, int c)
{
    // The largest value the depth can hold, also used as a mask: 1 at depth 1, 255 at depth 8,
    // 65535 at depth 16.
    const unsigned int top = (1u << kind.depth) - 1;
    // The remainder is taken before the mask, so an index stays below the 16 palette entries. At
    // depth 2, x = 5 and y = 2 give 11, masked to 3.
    if (kind.colorType == 3) return static_cast<unsigned int>(x + y * 3) % 16 & top;
    // Alpha runs through none, full and values between.
    if ((kind.colorType == 4 && c == 1) || (kind.colorType == 6 && c == 3)) {
        // At depth 8 these are 0, 255, 127, 36 and 254; the pixel at (1, 1) takes the fourth, 36.
        const unsigned int alphas[] = {0, top, top / 2, top / 7, top - 1};
        return alphas[static_cast<unsigned int>(x + 2 * y) % 5];
    }
    // The product wraps as unsigned arithmetic does, then is shifted and masked, which scatters
    // neighbouring samples. Channel 0 at (0, 0) is 0.
    return static_cast<unsigned int>(x * 37 + y * 91 + c * 53) * 2654435761u >> 7 & top;
}

// The length counts the data alone, while the CRC covers type and data. Both are written high byte
// first, so the 13 bytes of IHDR give the length 00 00 00 0d.
void appendChunk(std::string& file, const char* type, const std::string& data)
{
    const uint32_t length = static_cast<uint32_t>(data.size());
    const unsigned char size[4] = {static_cast<unsigned char>(length >> 24), static_cast<unsigned char>(length >> 16),
                                   static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
    file.append(reinterpret_cast<const char*>(size), 4);
    const std::string body = std::string(type, 4) + data;
    file += body;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<char>((crc >> shift) & 0xff));
}

// The raw row of the pixels x0, x0 + dx, ... of row y, after its filter byte (none).
std::string rawRow(const PngKind& kind, int y, int x0, int dx)
{
    std::string row(1, '\0');
    unsigned int bits = 0;
    int used = 0;
    for (int x = x0; x < kKindWidth; x += dx) {
        for (int c = 0; c < channelsOf(kind.colorType); ++c) {
            const unsigned int sample = sampleAt(kind, x, y, c);
            if (kind.depth == 16) {
                row.push_back(static_cast<char>(sample >> 8));
                row.push_back(static_cast<char>(sample & 0xff));
            } else if (kind.depth == 8) {
                row.push_back(static_cast<char>(sample));
            } else {
                // Samples fill a byte from its high bits down. Depths 1, 2 and 4 all divide 8, so
                // the count meets 8 exactly and no sample straddles two bytes.
                bits = bits << kind.depth | sample;
                used += kind.depth;
                if (used == 8) {
                    row.push_back(static_cast<char>(bits));
                    bits = 0;
                    used = 0;
                }
            }
        }
    }
    // The last byte is padded with zero bits, as each row starts on a new byte. At depth 1 a full
    // row of 13 pixels leaves 5 bits, moved up by 3.
    if (used > 0) row.push_back(static_cast<char>(bits << (8 - used)));
    return row;
}

std::string pngOfKind(const PngKind& kind)
{
    std::string file("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    for (int value : {kKindWidth, kKindHeight})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<char>((value >> shift) & 0xff));
    // Depth, colour type, compression, filter method and interlacing follow the two sizes, 13
    // bytes in all.
    header += {static_cast<char>(kind.depth), static_cast<char>(kind.colorType), 0, 0,
               static_cast<char>(kind.bInterlaced ? 1 : 0)};
    appendChunk(file, "IHDR", header);
    if (kind.colorType == 3) {
        std::string palette;
        // Channel values wrap to a byte: entry 15, channel 2 is 240 + 140 = 380, stored as 124.
        for (int i = 0; i < 16; ++i)
            for (int c = 0; c < 3; ++c) palette.push_back(static_cast<char>(i * 16 + c * 70));
        appendChunk(file, "PLTE", palette);
        // Entries past those given stay opaque.
        appendChunk(file, "tRNS", std::string("\x00\x40\x80\xff\x10", 5));
    } else if (kind.bTransparencyKey) {
        // The key is the colour of the top left pixel, so at least that one matches it. PNG stores
        // two bytes for each channel even at depth 8: 2 bytes for grey, 6 for RGB.
        std::string value;
        for (int c = 0; c < channelsOf(kind.colorType); ++c) {
            value.push_back(static_cast<char>(sampleAt(kind, 0, 0, c) >> 8));
            value.push_back(static_cast<char>(sampleAt(kind, 0, 0, c) & 0xff));
        }
        appendChunk(file, "tRNS", value);
    }
    std::string raw;
    if (!kind.bInterlaced) {
        for (int y = 0; y < kKindHeight; ++y) raw += rawRow(kind, y, 0, 1);
    } else {
        // Each pass gives its first column, first row, column step and row step. The second, {4,
        // 0, 8, 8}, takes columns 4 and 12 of row 0. Together the passes cover the 91 pixels once
        // each, in 14 rows.
        const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& pass : passes) {
            // A pass without columns has no rows in the file, not even filter bytes; writing them
            // would shift the passes that follow.
            if (pass[0] >= kKindWidth) continue;
            for (int y = pass[1]; y < kKindHeight; y += pass[3]) raw += rawRow(kind, y, pass[0], pass[2]);
        }
    }
    // This is only the upper bound for the buffer; compress2 replaces it with the real length, and
    // the string is trimmed to that before it becomes the chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION);
    packed.resize(packedSize);
    appendChunk(file, "IDAT", packed);
    appendChunk(file, "IEND", "");
    return file;
}

// Cairo's closure for reading from memory. It borrows the string, which must outlive the read.
struct StreamReader
{
    const std::string* bytes;
    size_t offset;
};

cairo_status_t readStream(void* closure, unsigned char* data, unsigned int length)
{
    StreamReader* reader = static_cast<StreamReader*>(closure);
    // A request for more than is left fails whole and copies nothing, so the offset never passes
    // the end and the subtraction cannot wrap.
    if (reader->bytes->size() - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes->data() + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

// Cairo's words for the file, its opaque format given full alpha; empty when it cannot read it.
std::vector<uint32_t> cairoWords(const std::string& file)
{
    StreamReader reader = {&file, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readStream, &reader);
    std::vector<uint32_t> words;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        // Cairo leaves the top byte of RGB24 words undefined, so it is set to full alpha to
        // compare with the decoder's ARGB32.
        const bool bOpaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
        const unsigned char* data = cairo_image_surface_get_data(surface);
        for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
            // Rows are found by the stride, which may be wider than the pixels need.
            const uint32_t* row =
                reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface));
            for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
                words.push_back(bOpaque ? row[x] | 0xff000000u : row[x]);
        }
    }
    cairo_surface_destroy(surface);
    return words;
}

// Returns no words when the decoder refuses the file, leaving its reason in error. Otherwise the
// surface is ours to destroy once its words are copied.
std::vector<uint32_t> decodedWords(const std::string& file, std::string& error)
{
    cairo_surface_t* surface = decodeImageBytes(file, error);
    std::vector<uint32_t> words;
    if (!surface) return words;
    EXPECT_EQ(cairo_image_surface_get_format(surface), CAIRO_FORMAT_ARGB32);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface));
        words.insert(words.end(), row, row + cairo_image_surface_get_width(surface));
    }
    cairo_surface_destroy(surface);
    return words;
}

class PngKindTest : public ::testing::TestWithParam<PngKind>
{
protected:
    cocos2d::testing::Harness m_harness;
};

TEST_P(PngKindTest, DecodesToCairosWords)
{
    const std::string file = pngOfKind(GetParam());
    const std::vector<uint32_t> expected = cairoWords(file);
    // Without this stop, a file neither reader accepts would give two empty lists and pass as
    // equal.
    ASSERT_EQ(expected.size(), static_cast<size_t>(kKindWidth * kKindHeight)) << "Cairo could not read it";
    std::string error;
    EXPECT_EQ(decodedWords(file, error), expected) << error;
}

TEST_P(PngKindTest, AFileCutShortIsRefused)
{
    const std::string file = pngOfKind(GetParam());
    // The picture's data ends halfway through.
    const std::string cut = file.substr(0, file.size() - 12 - 20);
    std::string error;
    EXPECT_TRUE(decodedWords(cut, error).empty());
    EXPECT_EQ(error.compare(0, 5, "PNG: "), 0) << error;
}

// The kind's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, PngKindTest,
                         ::testing::Values(PngKind{"grey1", 0, 1, false, false}, PngKind{"grey8key", 0, 8, false, true},
                                           PngKind{"greyAlpha", 4, 8, false, false},
                                           PngKind{"palette4", 3, 4, false, false}, PngKind{"rgb8", 2, 8, false, false},
                                           PngKind{"rgb8key", 2, 8, false, true},
                                           PngKind{"rgb16interlaced", 2, 16, true, false},
                                           PngKind{"rgba8", 6, 8, false, false},
                                           PngKind{"rgba16interlaced", 6, 16, true, false},
                                           PngKind{"palette2interlaced", 3, 2, true, false}),
                         [](const ::testing::TestParamInfo<PngKind>& info) { return std::string(info.param.name); });

}  // namespace
