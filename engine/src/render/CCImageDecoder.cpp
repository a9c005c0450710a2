#include "CCImageDecoder.h"

#include "CCDrawingLibraries.h"
#include "CCImageHeader.h"

#include <cairo.h>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

NS_CC_BEGIN

namespace {

struct ByteReader
{
    const std::string* bytes;
    size_t offset;
};

cairo_status_t readPngBytes(void* closure, unsigned char* data, unsigned int length)
{
    ByteReader* reader = static_cast<ByteReader*>(closure);
    if (reader->bytes->size() - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes->data() + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

std::string refusedSize(unsigned int width, unsigned int height)
{
    return "size " + std::to_string(width) + "x" + std::to_string(height) + " refused";
}

const cairo_user_data_key_t kHeldPixels = {0};

void destroyHeldSurface(void* surface)
{
    drawLibs().cairo_surface_destroy(static_cast<cairo_surface_t*>(surface));
}

// An opaque surface (RGB, grey or palette files) as ARGB32 in place, its unused byte made full alpha:
// both formats are a word a pixel. Copied and converted, a 1136x640 background had taken a second 2.9 MB
// and a pass of Cairo's over it on the first frame that drew it. The new surface holds the old one,
// whose memory it uses.
cairo_surface_t* opaqueAsArgb(cairo_surface_t* surface)
{
    drawLibs().cairo_surface_flush(surface);
    unsigned char* data = drawLibs().cairo_image_surface_get_data(surface);
    const int width = drawLibs().cairo_image_surface_get_width(surface);
    const int height = drawLibs().cairo_image_surface_get_height(surface);
    const int stride = drawLibs().cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) row[x] |= 0xff000000u;
    }
    cairo_surface_t* argb =
        drawLibs().cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, stride);
    if (drawLibs().cairo_surface_status(argb) != CAIRO_STATUS_SUCCESS ||
        drawLibs().cairo_surface_set_user_data(argb, &kHeldPixels, surface, destroyHeldSurface) !=
            CAIRO_STATUS_SUCCESS) {
        drawLibs().cairo_surface_destroy(argb);
        drawLibs().cairo_surface_destroy(surface);
        return NULL;
    }
    return argb;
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
    ByteReader reader = {&bytes, 0};
    cairo_surface_t* surface = drawLibs().cairo_image_surface_create_from_png_stream(readPngBytes, &reader);
    if (drawLibs().cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = std::string("PNG: ") +
                drawLibs().cairo_status_to_string(drawLibs().cairo_surface_status(surface));
        drawLibs().cairo_surface_destroy(surface);
        return NULL;
    }
    const cairo_format_t format = drawLibs().cairo_image_surface_get_format(surface);
    if (format == CAIRO_FORMAT_ARGB32) return surface;
    if (format == CAIRO_FORMAT_RGB24) {
        cairo_surface_t* argb = opaqueAsArgb(surface);
        if (!argb) error = "PNG: no surface for the pixels";
        return argb;
    }
    // Other formats are converted; the renderer works on ARGB32 only.
    cairo_surface_t* converted = drawLibs().cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, drawLibs().cairo_image_surface_get_width(surface),
        drawLibs().cairo_image_surface_get_height(surface));
    cairo_t* cr = drawLibs().cairo_create(converted);
    drawLibs().cairo_set_source_surface(cr, surface, 0, 0);
    drawLibs().cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    drawLibs().cairo_paint(cr);
    drawLibs().cairo_destroy(cr);
    drawLibs().cairo_surface_destroy(surface);
    return converted;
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
    info.err = drawLibs().jpeg_std_error(&manager.base);
    manager.base.error_exit = jpegErrorExit;
    manager.base.emit_message = jpegWarning;
    manager.message[0] = '\0';
    manager.damaged = false;
    cairo_surface_t* volatile surface = NULL;
    unsigned char* volatile row = NULL;
    if (setjmp(manager.jump)) {
        drawLibs().jpeg_destroy_decompress(&info);
        delete[] row;
        if (surface) drawLibs().cairo_surface_destroy(surface);
        return NULL;
    }
    drawLibs().jpeg_CreateDecompress(&info, JPEG_LIB_VERSION, sizeof(info));
    drawLibs().jpeg_mem_src(&info, bytes, length);
    drawLibs().jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    if (!isImageSizeAccepted(info.image_width, info.image_height)) {
        std::snprintf(manager.message, sizeof(manager.message), "size %ux%u refused", info.image_width,
                      info.image_height);
        longjmp(manager.jump, 1);
    }
    drawLibs().jpeg_start_decompress(&info);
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
        drawLibs().jpeg_read_scanlines(&info, rows, 1);
        uint32_t* out = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + x * 3;
            out[x] = 0xff000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
    }
    if (manager.damaged) longjmp(manager.jump, 1);
    drawLibs().jpeg_finish_decompress(&info);
    drawLibs().jpeg_destroy_decompress(&info);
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
