/*
 * Keeps a record of GL calls in one shared GLState instead of drawing anything. The C functions
 * update it through glState(), whose first call also registers resetGLState with the purge
 * registry. Enable and disable calls are counted for any capability, but the stored flag follows
 * GL_SCISSOR_TEST alone, and glIsEnabled and glGetIntegerv read back what was recorded.
 */
#include "CCGL.h"

#include "CCSingletonRegistry.h"

NS_CC_BEGIN
namespace testing {

namespace {

GLState s_state = {false, {0, 0, 0, 0}, 0, 0, 0};

}  // namespace

GLState& glState()
{
    // Registered on first use so the harness puts the state back between tests.
    static bool s_bRegistered = false;
    if (!s_bRegistered) {
        s_bRegistered = true;
        registerSingletonPurge("GLState", kCCPurgeOrderScheduling, &resetGLState);
    }
    return s_state;
}

void resetGLState()
{
    s_state = GLState{false, {0, 0, 0, 0}, 0, 0, 0};
}

}  // namespace testing
NS_CC_END

void glEnable(GLenum cap)
{
    cocos2d::testing::GLState& state = cocos2d::testing::glState();
    ++state.enableCalls;
    if (cap == GL_SCISSOR_TEST) state.scissorEnabled = true;
}

void glDisable(GLenum cap)
{
    cocos2d::testing::GLState& state = cocos2d::testing::glState();
    ++state.disableCalls;
    if (cap == GL_SCISSOR_TEST) state.scissorEnabled = false;
}

GLboolean glIsEnabled(GLenum cap)
{
    if (cap == GL_SCISSOR_TEST) return cocos2d::testing::glState().scissorEnabled ? GL_TRUE : GL_FALSE;
    return GL_FALSE;
}

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    cocos2d::testing::GLState& state = cocos2d::testing::glState();
    ++state.scissorCalls;
    state.scissorBox[0] = x;
    state.scissorBox[1] = y;
    state.scissorBox[2] = width;
    state.scissorBox[3] = height;
}

// Names other than GL_SCISSOR_BOX leave params untouched; for the box the caller's buffer needs
// room for four ints.
void glGetIntegerv(GLenum pname, GLint* params)
{
    if (!params) return;
    if (pname == GL_SCISSOR_BOX) {
        const cocos2d::testing::GLState& state = cocos2d::testing::glState();
        for (int i = 0; i < 4; ++i) params[i] = state.scissorBox[i];
    }
}
