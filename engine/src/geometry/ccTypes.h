/*
 * Defines colours as plain structs, in bytes or in floats, with helpers that build, convert and
 * compare them, plus named constants and the text alignment enums. Byte channels run from 0 to 255
 * and map to 0 to 1 in the float form. The structs have no constructors, so a local one declared
 * without an initialiser holds indeterminate values.
 */
#ifndef ENGINE_GEOMETRY_CCTYPES_H
#define ENGINE_GEOMETRY_CCTYPES_H

// Colours and text alignment.

#include "CCPlatformMacros.h"

#include <cstdint>

NS_CC_BEGIN

typedef unsigned char GLubyte;
typedef float GLfloat;

typedef struct _ccColor3B
{
    GLubyte r;
    GLubyte g;
    GLubyte b;
} ccColor3B;

typedef struct _ccColor4B
{
    GLubyte r;
    GLubyte g;
    GLubyte b;
    GLubyte a;
} ccColor4B;

typedef struct _ccColor4F
{
    GLfloat r;
    GLfloat g;
    GLfloat b;
    GLfloat a;
} ccColor4F;

inline ccColor3B ccc3(const GLubyte r, const GLubyte g, const GLubyte b)
{
    ccColor3B c = {r, g, b};
    return c;
}

inline ccColor4B ccc4(const GLubyte r, const GLubyte g, const GLubyte b, const GLubyte o)
{
    ccColor4B c = {r, g, b, o};
    return c;
}

inline ccColor4F ccc4f(const GLfloat r, const GLfloat g, const GLfloat b, const GLfloat a)
{
    ccColor4F c = {r, g, b, a};
    return c;
}

// The source has no alpha, so the result is fully opaque: (255,127,0) becomes about (1, 0.498, 0,
// 1).
inline ccColor4F ccc4FFromccc3B(ccColor3B c)
{
    return ccc4f(c.r / 255.f, c.g / 255.f, c.b / 255.f, 1.f);
}

inline ccColor4F ccc4FFromccc4B(ccColor4B c)
{
    return ccc4f(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
}

// Channels must lie within 0 to 1, as nothing clamps them before the cast. The cast drops the
// fraction: 0.5 * 255 = 127.5 becomes 127.
inline ccColor4B ccc4BFromccc4F(ccColor4F c)
{
    return ccc4(static_cast<GLubyte>(c.r * 255), static_cast<GLubyte>(c.g * 255),
                static_cast<GLubyte>(c.b * 255), static_cast<GLubyte>(c.a * 255));
}

inline bool ccc3BEqual(const ccColor3B& a, const ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Exact float comparison: colours reached by different calculations may differ in the last bit and
// so be unequal.
inline bool ccc4FEqual(ccColor4F a, ccColor4F b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// static gives each source file that includes this header its own copy, so the constants need no
// definition elsewhere.
static const ccColor3B ccWHITE = {255, 255, 255};
static const ccColor3B ccYELLOW = {255, 255, 0};
static const ccColor3B ccBLUE = {0, 0, 255};
static const ccColor3B ccGREEN = {0, 255, 0};
static const ccColor3B ccRED = {255, 0, 0};
static const ccColor3B ccMAGENTA = {255, 0, 255};
static const ccColor3B ccBLACK = {0, 0, 0};
static const ccColor3B ccORANGE = {255, 127, 0};
static const ccColor3B ccGRAY = {166, 166, 166};

// Values count up from 0 in the order written, so reordering the entries changes any stored
// number's meaning.
enum CCTextAlignment
{
    kCCTextAlignmentLeft,
    kCCTextAlignmentCenter,
    kCCTextAlignmentRight,
};

enum CCVerticalTextAlignment
{
    kCCVerticalTextAlignmentTop,
    kCCVerticalTextAlignmentCenter,
    kCCVerticalTextAlignmentBottom,
};

NS_CC_END

#endif
