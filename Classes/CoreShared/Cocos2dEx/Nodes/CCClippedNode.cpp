/*
 * Limits what a subtree draws to a rectangle of screen pixels. The rectangle is computed ahead of
 * drawing, on entering the scene and on a move or resize, and visit only reads it, sets the
 * scissor box around the children's drawing and then restores the scissor state it found.
 */
#include "CoreShared/Cocos2dEx/Nodes/CCClippedNode.h"

#include "CCEGLView.h"
#include "CCGL.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "ccCreateHelpers.h"

#include <algorithm>

using cocos2d::CCEGLView;
using cocos2d::CCPoint;
using cocos2d::CCRect;
using cocos2d::CCSize;

CCClippedNode::CCClippedNode() : m_bClipping(true)
{
}

CCClippedNode* CCClippedNode::create()
{
    CCClippedNode* pRet = new CCClippedNode();
    return cocos2d::ccAutoreleaseOrDelete(pRet, pRet->init());
}

void CCClippedNode::setPosition(const CCPoint& position)
{
    // The base call comes first, because the rectangle is derived from the node's updated
    // transform.
    CCNode::setPosition(position);
    transformClipRect();
}

void CCClippedNode::setContentSize(const CCSize& size)
{
    CCNode::setContentSize(size);
    transformClipRect();
}

void CCClippedNode::onEnter()
{
    CCNode::onEnter();
    transformClipRect();
}

void CCClippedNode::transformClipRect()
{
    markDrawnChange();
    // Off the scene there is no final world place to measure; onEnter computes the rectangle
    // later.
    if (!isRunning()) return;
    const CCSize& size = getContentSize();
    const CCRect world = cocos2d::CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height),
                                                             nodeToWorldTransform());
    CCEGLView* pView = CCEGLView::sharedOpenGLView();
    const float scaleX = pView->getScaleX();
    const float scaleY = pView->getScaleY();
    // Design points to frame pixels: the screen may start left of or below the design space.
    const CCPoint shift = WinEnv::worldWinRect().origin() - WinEnv::screenWinRect().origin();
    // With scale 2, a world x of 10 and a screen that starts 5 points left of the design space,
    // the box starts at (10 + 5) * 2 = 30.
    m_clipRect = CCRect(world.origin.x * scaleX + shift.x * scaleX, world.origin.y * scaleY + shift.y * scaleY,
                        world.size.width * scaleX, world.size.height * scaleY);
}

void CCClippedNode::visit()
{
    if (!isVisible() || !m_bClipping) {
        CCNode::visit();
        return;
    }
    // Inside another clipping view only what both show is drawn, and that view's clip is put back
    // afterwards, so the siblings drawn after this node stay clipped.
    const bool nested = glIsEnabled(GL_SCISSOR_TEST);
    GLint parent[4] = {0, 0, 0, 0};
    GLint box[4] = {static_cast<GLint>(m_clipRect.origin.x), static_cast<GLint>(m_clipRect.origin.y),
                    static_cast<GLint>(m_clipRect.size.width), static_cast<GLint>(m_clipRect.size.height)};
    if (nested) {
        glGetIntegerv(GL_SCISSOR_BOX, parent);
        const GLint left = std::max(box[0], parent[0]);
        const GLint bottom = std::max(box[1], parent[1]);
        // The overlap is worked out on edges, not sizes: a box from 0 to 100 inside a parent from
        // 50 to 150 leaves 50 to 100, a width of 50.
        const GLint right = std::min(box[0] + box[2], parent[0] + parent[2]);
        const GLint top = std::min(box[1] + box[3], parent[1] + parent[3]);
        box[0] = left;
        box[1] = bottom;
        // Boxes that don't meet would give a negative size, which glScissor rejects, keeping the
        // old box; zero draws nothing instead.
        box[2] = std::max(0, right - left);
        box[3] = std::max(0, top - bottom);
    } else {
        glEnable(GL_SCISSOR_TEST);
    }
    glScissor(box[0], box[1], box[2], box[3]);
    CCNode::visit();
    if (nested) {
        glScissor(parent[0], parent[1], parent[2], parent[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}
