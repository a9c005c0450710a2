#include "CCImageDecoder.h"

#include "CCDrawingLibraries.h"
#include "CCImageHeader.h"
#include "CCPixelMemory.h"

#include <cairo.h>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

NS_CC_BEGIN

namespace {

std::string refusedSize(unsigned int width, unsigned int height)
{
    return "size " + std::to_string(width) + "x" + std::to_string(height) + " refused";
}

// PNG files are read with libpng into pixel memory of the engine's own (CCPixelMemory.h) rather than
// through Cairo's reader, whose heap block for a 1136x640 background was faulted in page by page: some
// 700 of the 2,700 page faults of the client's first drawn frame. The pixels are converted as Cairo's
// reader converts them, so every picture decodes to the same words: palettes, grey and 16-bit samples
// to 8-bit RGB(A), transparency keys to alpha, alpha premultiplied and rounded as Cairo rounds,
// opaque pixels with full alpha.
struct PngSource
{
    const std::string* bytes;
    size_t offset;
    char message[128];
};

struct PngPixels
{
    void* memory;
    size_t bytes;
};

void givePngPixels(void* pixels)
{
    PngPixels* held = static_cast<PngPixels*>(pixels);
    ccGivePixelMemory(held->memory, held->bytes);
    delete held;
}

const cairo_user_data_key_t kPngPixels = {0};

void readPngBytes(png_structp png, png_bytep data, png_size_t length)
{
    PngSource* source = static_cast<PngSource*>(drawLibs().png_get_io_ptr(png));
    if (source->bytes->size() - source->offset < length) drawLibs().png_error(png, "file cut short");
    std::memcpy(data, source->bytes->data() + source->offset, length);
    source->offset += length;
}

void pngFailed(png_structp png, png_const_charp message)
{
    PngSource* source = static_cast<PngSource*>(drawLibs().png_get_error_ptr(png));
    std::snprintf(source->message, sizeof(source->message), "%s", message);
    drawLibs().png_longjmp(png, 1);
}

// Warnings leave a picture readable; like Cairo's reader, the decoder says nothing of them.
void pngWarned(png_structp, png_const_charp) {}

uint8_t premultiplied(uint8_t alpha, uint8_t channel)
{
    const int product = alpha * channel + 0x80;
    return static_cast<uint8_t>((product + (product >> 8)) >> 8);
}

// R, G, B, A bytes into native-endian premultiplied words, in place.
void premultiplyPngRow(png_structp, png_row_infop row, png_bytep data)
{
    for (png_size_t i = 0; i + 4 <= row->rowbytes; i += 4) {
        png_bytep p = data + i;
        const uint8_t alpha = p[3];
        uint32_t word = 0;
        if (alpha == 0xff) {
            word = 0xff000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        } else if (alpha != 0) {
            word = (uint32_t(alpha) << 24) | (uint32_t(premultiplied(alpha, p[0])) << 16) |
                   (uint32_t(premultiplied(alpha, p[1])) << 8) | premultiplied(alpha, p[2]);
        }
        std::memcpy(p, &word, sizeof(word));
    }
}

// R, G, B bytes into native-endian opaque words, in place (the row has room for the words): from the last
// pixel back, so no word overwrites bytes not yet read. One pass, where a filler byte added by the library
// first had been a second.
void opaquePngRow(png_structp, png_row_infop row, png_bytep data)
{
    for (png_uint_32 x = row->width; x-- > 0;) {
        const png_bytep p = data + static_cast<size_t>(x) * 3;
        const uint32_t word = 0xff000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        std::memcpy(data + static_cast<size_t>(x) * 4, &word, sizeof(word));
    }
}

// Kept free of C++ objects with destructors between setjmp and the library calls, as the JPEG decoder
// below; false with the reason in the source's message.
bool decodePngPixels(PngSource& source, PngPixels& pixels, int& width, int& height)
{
    png_structp png = drawLibs().png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, pngFailed, pngWarned);
    if (!png) {
        std::snprintf(source.message, sizeof(source.message), "no memory for the reader");
        return false;
    }
    png_infop info = drawLibs().png_create_info_struct(png);
    void* volatile memory = NULL;
    volatile size_t bytes = 0;
    png_bytep* volatile rows = NULL;
    if (setjmp(*drawLibs().png_set_longjmp_fn(png, longjmp, sizeof(jmp_buf)))) {
        drawLibs().png_destroy_read_struct(&png, info ? &info : NULL, NULL);
        ccGivePixelMemory(memory, bytes);
        std::free(rows);
        return false;
    }
    if (!info) drawLibs().png_error(png, "no memory for the reader");
    drawLibs().png_set_read_fn(png, &source, readPngBytes);
    // Every chunk's CRC is checked; the stream's own checksum, over all the pixels again, is not.
    drawLibs().png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    drawLibs().png_read_info(png, info);
    png_uint_32 pngWidth = 0;
    png_uint_32 pngHeight = 0;
    int depth = 0;
    int colorType = 0;
    int interlace = 0;
    drawLibs().png_get_IHDR(png, info, &pngWidth, &pngHeight, &depth, &colorType, &interlace, NULL, NULL);
    if (colorType == PNG_COLOR_TYPE_PALETTE) drawLibs().png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY) drawLibs().png_set_expand_gray_1_2_4_to_8(png);
    if (drawLibs().png_get_valid(png, info, PNG_INFO_tRNS)) drawLibs().png_set_tRNS_to_alpha(png);
    if (depth == 16) drawLibs().png_set_strip_16(png);
    if (depth < 8) drawLibs().png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) drawLibs().png_set_gray_to_rgb(png);
    if (interlace != PNG_INTERLACE_NONE) drawLibs().png_set_interlace_handling(png);
    const bool bAlpha =
        (colorType & PNG_COLOR_MASK_ALPHA) != 0 || drawLibs().png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Rows without alpha come as RGB and leave the transform as words: 8 bits, 4 channels.
    if (!bAlpha) drawLibs().png_set_user_transform_info(png, NULL, 8, 4);
    drawLibs().png_set_read_user_transform_fn(png, bAlpha ? premultiplyPngRow : opaquePngRow);
    drawLibs().png_read_update_info(png, info);
    drawLibs().png_get_IHDR(png, info, &pngWidth, &pngHeight, &depth, &colorType, &interlace, NULL, NULL);
    const size_t stride = static_cast<size_t>(pngWidth) * 4;
    if (depth != 8 || colorType != (bAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB) ||
        drawLibs().png_get_rowbytes(png, info) != stride)
        drawLibs().png_error(png, "pixel format not converted to 8-bit RGB");
    bytes = stride * pngHeight;
    memory = ccTakePixelMemory(bytes);
    rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * (pngHeight ? pngHeight : 1)));
    if (!memory || !rows) drawLibs().png_error(png, "no memory for the pixels");
    for (png_uint_32 y = 0; y < pngHeight; ++y) rows[y] = static_cast<png_bytep>(memory) + y * stride;
    drawLibs().png_read_image(png, rows);
    drawLibs().png_read_end(png, info);
    drawLibs().png_destroy_read_struct(&png, &info, NULL);
    std::free(rows);
    pixels.memory = memory;
    pixels.bytes = bytes;
    width = static_cast<int>(pngWidth);
    height = static_cast<int>(pngHeight);
    return true;
}

cairo_surface_t* decodePng(const std::string& bytes, std::string& error)
{
    // The library takes the pixel memory the header claims before it reads a pixel.
    unsigned int width = 0;
    unsigned int height = 0;
    if (!readImageHeaderSize(bytes, width, height)) {
        error = "PNG: no image header";
        return NULL;
    }
    if (!isImageSizeAccepted(width, height)) {
        error = "PNG: " + refusedSize(width, height);
        return NULL;
    }
    PngSource source = {&bytes, 0, {0}};
    PngPixels pixels = {NULL, 0};
    int decodedWidth = 0;
    int decodedHeight = 0;
    if (!decodePngPixels(source, pixels, decodedWidth, decodedHeight)) {
        error = std::string("PNG: ") + source.message;
        return NULL;
    }
    cairo_surface_t* surface = drawLibs().cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels.memory), CAIRO_FORMAT_ARGB32, decodedWidth, decodedHeight,
        decodedWidth * 4);
    PngPixels* held = new PngPixels(pixels);
    if (drawLibs().cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        drawLibs().cairo_surface_set_user_data(surface, &kPngPixels, held, givePngPixels) != CAIRO_STATUS_SUCCESS) {
        error = std::string("PNG: no surface for the pixels");
        drawLibs().cairo_surface_destroy(surface);
        givePngPixels(held);
        return NULL;
    }
    return surface;
}

struct JpegErrorManager
{
    jpeg_error_mgr base;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool damaged;
};

void jpegErrorExit(j_common_ptr info)
{
    JpegErrorManager* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    longjmp(manager->jump, 1);
}

// Warnings mark damaged data (a file cut short decodes as grey): such an image counts as broken.
void jpegWarning(j_common_ptr info, int level)
{
    if (level >= 0) return;
    JpegErrorManager* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    if (!manager->damaged) (*info->err->format_message)(info, manager->message);
    manager->damaged = true;
}

// Kept free of C++ objects with destructors between setjmp and the library calls, so the jump out of a
// failing decode skips nothing that needs cleaning up; null on failure, with the reason in the manager.
cairo_surface_t* decodeJpegPixels(const unsigned char* bytes, unsigned long length, JpegErrorManager& manager)
{
    jpeg_decompress_struct info;
    info.err = jpegLib().jpeg_std_error(&manager.base);
    manager.base.error_exit = jpegErrorExit;
    manager.base.emit_message = jpegWarning;
    manager.message[0] = '\0';
    manager.damaged = false;
    cairo_surface_t* volatile surface = NULL;
    unsigned char* volatile row = NULL;
    if (setjmp(manager.jump)) {
        jpegLib().jpeg_destroy_decompress(&info);
        delete[] row;
        if (surface) drawLibs().cairo_surface_destroy(surface);
        return NULL;
    }
    jpegLib().jpeg_CreateDecompress(&info, JPEG_LIB_VERSION, sizeof(info));
    jpegLib().jpeg_mem_src(&info, bytes, length);
    jpegLib().jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    if (!isImageSizeAccepted(info.image_width, info.image_height)) {
        std::snprintf(manager.message, sizeof(manager.message), "size %ux%u refused", info.image_width,
                      info.image_height);
        longjmp(manager.jump, 1);
    }
    jpegLib().jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    surface = drawLibs().cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    drawLibs().cairo_surface_flush(surface);
    unsigned char* data = drawLibs().cairo_image_surface_get_data(surface);
    const int stride = drawLibs().cairo_image_surface_get_stride(surface);
    row = new unsigned char[static_cast<size_t>(width) * 3];
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row};
        jpegLib().jpeg_read_scanlines(&info, rows, 1);
        uint32_t* out = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + x * 3;
            out[x] = 0xff000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
    }
    if (manager.damaged) longjmp(manager.jump, 1);
    jpegLib().jpeg_finish_decompress(&info);
    jpegLib().jpeg_destroy_decompress(&info);
    delete[] row;
    drawLibs().cairo_surface_mark_dirty(surface);
    return surface;
}

// The text of a failure is made outside the function that jumps, where no string may live.
cairo_surface_t* decodeJpeg(const std::string& bytes, std::string& error)
{
    JpegErrorManager manager;
    cairo_surface_t* surface = decodeJpegPixels(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<unsigned long>(bytes.size()), manager);
    if (!surface) error = std::string("JPEG: ") + manager.message;
    return surface;
}

bool startsWith(const std::string& bytes, const char* magic, size_t length)
{
    return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

}  // namespace

cairo_surface_t* decodeImageBytes(const std::string& bytes, std::string& error)
{
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) return decodePng(bytes, error);
    if (startsWith(bytes, "\xff\xd8", 2)) return decodeJpeg(bytes, error);
    error = "neither PNG nor JPEG";
    return NULL;
}

NS_CC_END
