#ifndef ENGINE_DIRECTOR_CCGL_H
#define ENGINE_DIRECTOR_CCGL_H

// The few GL calls game code makes, kept as recorded state: the scissor test flag and box. Matrix calls and
// error checks do nothing.

#include "CCPlatformMacros.h"

typedef unsigned int GLenum;
typedef int GLint;
typedef int GLsizei;
typedef unsigned char GLboolean;
typedef unsigned int GLuint;

#define GL_FALSE 0
#define GL_TRUE 1
#define GL_ZERO 0
#define GL_ONE 1
#define GL_SRC_COLOR 0x0300
#define GL_ONE_MINUS_SRC_COLOR 0x0301
#define GL_SRC_ALPHA 0x0302
#define GL_ONE_MINUS_SRC_ALPHA 0x0303
#define GL_DST_ALPHA 0x0304
#define GL_ONE_MINUS_DST_ALPHA 0x0305
#define GL_DST_COLOR 0x0306
#define GL_ONE_MINUS_DST_COLOR 0x0307
// Blending of premultiplied textures.
#define CC_BLEND_SRC GL_ONE
#define CC_BLEND_DST GL_ONE_MINUS_SRC_ALPHA
#define GL_SCISSOR_BOX 0x0C10
#define GL_SCISSOR_TEST 0x0C11

void glEnable(GLenum cap);
void glDisable(GLenum cap);
GLboolean glIsEnabled(GLenum cap);
// Frame pixels.
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height);
void glGetIntegerv(GLenum pname, GLint* params);

inline void kmGLPushMatrix(void) {}
inline void kmGLPopMatrix(void) {}
#define CHECK_GL_ERROR_DEBUG()

NS_CC_BEGIN
namespace testing {

// [H] What the shim recorded.
struct GLState
{
    bool scissorEnabled;
    GLint scissorBox[4];
    int enableCalls;
    int disableCalls;
    int scissorCalls;
};

GLState& glState();
// Back to nothing enabled and no calls.
void resetGLState();

}  // namespace testing
NS_CC_END

#endif
