#ifndef ENGINE_RENDER_CCDRAWINGLIBRARIES_H
#define ENGINE_RENDER_CCDRAWINGLIBRARIES_H

// The drawing libraries (Cairo, FreeType, fontconfig, libpng) are opened the first time something is
// drawn or decoded, not when the program starts: the client draws only into images (screenshots, tests),
// so a run that asks for none never loads them. They and what they pull in are 17 of the 56 shared
// libraries the client loaded at start. Client start-up on tables without rows (pinned, interleaved,
// machine load 10): 69 → 60 ms CPU, 1,193 → 1,057 page faults.
// Render code calls them through drawLibs(), e.g. drawLibs().cairo_paint(cr). libjpeg is opened on its
// own, by the first JPEG decoded (jpegLib()): the shipped pictures are all PNG, and opening it with the
// others had cost every first drawing 8 page faults and about a millisecond.

#include "CCPlatformMacros.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cstdio>
#include <jpeglib.h>
#include <png.h>

// The functions render code uses, each by its library's own name.
// clang-format off
#define CC_CAIRO_FUNCTIONS(X) \
    X(cairo_append_path) X(cairo_arc) X(cairo_clip) X(cairo_clip_extents) X(cairo_close_path) X(cairo_copy_path) X(cairo_create) X(cairo_destroy) \
    X(cairo_fill) \
    X(cairo_get_antialias) X(cairo_get_fill_rule) X(cairo_get_matrix) X(cairo_get_source) X(cairo_get_tolerance) \
    X(cairo_identity_matrix) X(cairo_image_surface_create) \
    X(cairo_image_surface_create_for_data) \
    X(cairo_image_surface_get_data) X(cairo_image_surface_get_format) X(cairo_image_surface_get_height) \
    X(cairo_image_surface_get_stride) X(cairo_image_surface_get_width) X(cairo_line_to) X(cairo_mask) \
    X(cairo_mask_surface) X(cairo_matrix_init) X(cairo_matrix_multiply) X(cairo_matrix_transform_point) \
    X(cairo_move_to) X(cairo_new_path) X(cairo_paint) X(cairo_paint_with_alpha) X(cairo_path_destroy) X(cairo_path_extents) \
    X(cairo_pattern_add_color_stop_rgb) X(cairo_pattern_create_for_surface) X(cairo_pattern_create_linear) \
    X(cairo_pattern_destroy) X(cairo_pattern_get_color_stop_count) X(cairo_pattern_get_color_stop_rgba) \
    X(cairo_pattern_get_linear_points) X(cairo_pattern_get_matrix) X(cairo_pattern_get_rgba) \
    X(cairo_pattern_get_surface) X(cairo_pattern_get_type) X(cairo_pattern_set_extend) X(cairo_pattern_set_filter) \
    X(cairo_pattern_set_matrix) X(cairo_pop_group_to_source) X(cairo_push_group) X(cairo_recording_surface_create) \
    X(cairo_recording_surface_ink_extents) X(cairo_rectangle) \
    X(cairo_restore) X(cairo_save) X(cairo_set_antialias) X(cairo_set_fill_rule) X(cairo_set_line_cap) \
    X(cairo_set_line_join) X(cairo_set_line_width) X(cairo_set_matrix) X(cairo_set_operator) \
    X(cairo_set_source) X(cairo_set_source_rgb) X(cairo_set_source_rgba) X(cairo_set_source_surface) X(cairo_set_tolerance) \
    X(cairo_status) X(cairo_status_to_string) X(cairo_stroke) X(cairo_stroke_extents) X(cairo_surface_create_for_rectangle) X(cairo_surface_destroy) \
    X(cairo_surface_flush) X(cairo_surface_mark_dirty) X(cairo_surface_reference) X(cairo_surface_set_user_data) X(cairo_surface_status) \
    X(cairo_transform) X(cairo_user_to_device)
#define CC_FREETYPE_FUNCTIONS(X) \
    X(FT_Done_Face) X(FT_Done_FreeType) X(FT_Get_Char_Index) X(FT_Init_FreeType) X(FT_Load_Glyph) \
    X(FT_New_Face) X(FT_Set_Char_Size)
#define CC_FONTCONFIG_FUNCTIONS(X) \
    X(FcConfigDestroy) X(FcConfigSubstitute) X(FcDefaultSubstitute) X(FcFontMatch) \
    X(FcInitLoadConfigAndFonts) X(FcNameParse) X(FcPatternDestroy) X(FcPatternGetInteger) X(FcPatternGetString)
#define CC_PNG_FUNCTIONS(X) \
    X(png_create_info_struct) X(png_create_read_struct) X(png_destroy_read_struct) X(png_error) \
    X(png_get_IHDR) X(png_get_error_ptr) X(png_get_io_ptr) X(png_get_rowbytes) X(png_get_valid) X(png_longjmp) \
    X(png_read_end) X(png_read_image) X(png_read_info) X(png_read_update_info) X(png_set_expand_gray_1_2_4_to_8) \
    X(png_set_gray_to_rgb) X(png_set_interlace_handling) X(png_set_longjmp_fn) X(png_set_option) \
    X(png_set_packing) X(png_set_palette_to_rgb) X(png_set_read_fn) X(png_set_read_user_transform_fn) \
    X(png_set_strip_16) X(png_set_tRNS_to_alpha) X(png_set_user_transform_info)
#define CC_JPEG_FUNCTIONS(X) \
    X(jpeg_CreateDecompress) X(jpeg_destroy_decompress) X(jpeg_finish_decompress) X(jpeg_mem_src) \
    X(jpeg_read_header) X(jpeg_read_scanlines) X(jpeg_start_decompress) X(jpeg_std_error)
// clang-format on

NS_CC_BEGIN

struct CCDrawingLibraries
{
#define CC_DRAWING_FUNCTION(name) decltype(&::name) name;
    CC_CAIRO_FUNCTIONS(CC_DRAWING_FUNCTION)
    CC_FREETYPE_FUNCTIONS(CC_DRAWING_FUNCTION)
    CC_FONTCONFIG_FUNCTIONS(CC_DRAWING_FUNCTION)
    CC_PNG_FUNCTIONS(CC_DRAWING_FUNCTION)
#undef CC_DRAWING_FUNCTION
};

struct CCJpegLibrary
{
#define CC_DRAWING_FUNCTION(name) decltype(&::name) name;
    CC_JPEG_FUNCTIONS(CC_DRAWING_FUNCTION)
#undef CC_DRAWING_FUNCTION
};

// Opens the libraries on the first call, from any thread. A library that cannot be opened, or lacks a
// function, ends the process with a message naming it, as the loader would have at start.
const CCDrawingLibraries& drawLibs();
// libjpeg, opened on the first call in the same way.
const CCJpegLibrary& jpegLib();

NS_CC_END

#endif
