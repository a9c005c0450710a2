/*
 * Keeps a bone's display nodes in a list, attaches at most one as a child, and works out where the
 * bone stands. Calls that change the shown display end in showDisplay(), which keeps the child and
 * the current index in step. The place combines the rest place, the last key frame and the parent
 * bones, which are found by name through the armature; it therefore needs both setBoneData() and
 * setArmature() before parents take effect.
 */
#include "CCBone.h"

#include "CCArmature.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "ccCreateHelpers.h"

NS_CC_EXT_BEGIN

namespace {

CCNode* createDisplay(CCDisplayData* pData)
{
    if (pData->displayType == CS_DISPLAY_ARMATURE) return CCArmature::create(pData->displayName.c_str());
    // A missing frame leaves an empty sprite, so display indices keep their meaning.
    CCSpriteFrame* pFrame =
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(pData->displayName.c_str());
    CCSprite* pSprite = pFrame ? CCSprite::createWithSpriteFrame(pFrame) : NULL;
    if (!pSprite) pSprite = CCSprite::create();
    // The skin's place on its bone, as node transform values give the same matrix.
    pSprite->setPosition(CCPoint(pData->skin.x, pData->skin.y));
    pSprite->setScaleX(pData->skin.scaleX);
    pSprite->setScaleY(pData->skin.scaleY);
    // Node rotations are clockwise degrees, skews are radians, hence the sign on skewY. A turn of
    // skewX 0.5236 and skewY -0.5236 gives 30 for both rotations.
    pSprite->setRotationX(CC_RADIANS_TO_DEGREES(pData->skin.skewX));
    pSprite->setRotationY(CC_RADIANS_TO_DEGREES(-pData->skin.skewY));
    return pSprite;
}

// Deeper parent chains than this are taken as a cycle in the data.
const int kMaxBoneDepth = 64;

}  // namespace

CCBone::CCBone()
    : m_pBoneData(NULL),
      m_pArmature(NULL),
      m_pDisplayList(new CCArray()),
      m_nCurrentDisplayIndex(-1),
      m_bForceChangeDisplay(false)
{
}

// Releases the data and the list, which the bone holds references to; the armature is not retained
// and so is left alone.
CCBone::~CCBone()
{
    CC_SAFE_RELEASE(m_pBoneData);
    m_pDisplayList->release();
}

CCBone* CCBone::create()
{
    return create(NULL);
}

CCBone* CCBone::create(const char* name)
{
    CCBone* pBone = new CCBone();
    return ccAutoreleaseOrDelete(pBone, pBone->init(name));
}

bool CCBone::init()
{
    return init(NULL);
}

bool CCBone::init(const char* name)
{
    if (!CCNode::init()) return false;
    m_strName = name ? name : "";
    return true;
}

void CCBone::setBoneData(CCBoneData* boneData)
{
    if (!boneData) return;
    // Retained before the old data is released, so setting the same data again cannot free it in
    // between.
    CC_SAFE_RETAIN(boneData);
    CC_SAFE_RELEASE(m_pBoneData);
    m_pBoneData = boneData;
    m_strName = boneData->name;
    setZOrder(boneData->zOrder);

    // Must come before the list is emptied: showDisplay() finds the old child through the list,
    // and it would otherwise stay attached. Afterwards nothing is shown until a display is chosen.
    showDisplay(-1);
    m_pDisplayList->removeAllObjects();
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(&boneData->displayDataList, pObject)
    {
        addDisplay(createDisplay(static_cast<CCDisplayData*>(pObject)), -1);
    }
}

void CCBone::setKeyFrameTransform(const CCEditorTransform& frame)
{
    // Replaces the previous key frame; places do not add up from frame to frame.
    m_keyFrame = frame;
    // A bone is placed through the bones above it in the armature, which hang beside it under the
    // armature rather than above it: every bone there draws somewhere else now.
    CCNode* pHolder = getParent();
    if (!pHolder) {
        markDrawnChange();
        return;
    }
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pHolder->getChildren(), pObject)
    {
        static_cast<CCNode*>(pObject)->markDrawnChange();
    }
}

CCAffineTransform CCBone::placeInArmature(int depth)
{
    CCEditorTransform place = m_keyFrame;
    if (m_pBoneData) {
        // Frames are relative to the rest place; scales add up around 1.
        const CCEditorTransform& rest = m_pBoneData->rest;
        place.x += rest.x;
        place.y += rest.y;
        place.skewX += rest.skewX;
        place.skewY += rest.skewY;
        // A rest scale of 2 with a frame scale of 1.5 gives 2.5, not 3; a frame scale of 1 leaves
        // the rest scale as it is.
        place.scaleX += rest.scaleX - 1.0f;
        place.scaleY += rest.scaleY - 1.0f;
    }
    CCAffineTransform transform = place.toAffine();
    CCBone* pParent = m_pArmature && m_pBoneData && !m_pBoneData->parentName.empty()
                          ? m_pArmature->getBone(m_pBoneData->parentName.c_str())
                          : NULL;
    // Depth starts at 0, so at most 64 parents are applied. A bone naming itself as parent is
    // treated as having none.
    if (pParent && pParent != this && depth < kMaxBoneDepth) {
        // The bone's own transform is applied first, then the parent's, so the bone's place is
        // read in the parent's space.
        transform = CCAffineTransformConcat(transform, pParent->placeInArmature(depth + 1));
    }
    return transform;
}

// The node's own position, scale and rotation come last, in the armature's space. They are not
// part of placeInArmature(), so child bones follow a parent's key frames but not values set on the
// parent node.
CCAffineTransform CCBone::nodeToParentTransform()
{
    return CCAffineTransformConcat(placeInArmature(0), CCNode::nodeToParentTransform());
}

void CCBone::addDisplay(CCNode* display, int index)
{
    if (!display) return;
    applyLook(display);
    if (index >= 0 && static_cast<unsigned int>(index) < m_pDisplayList->count()) {
        const bool shown = index == m_nCurrentDisplayIndex;
        // Taken down while the list still holds the old node, then shown again. Going through -1
        // also keeps the second call from returning early for an unchanged index.
        if (shown) showDisplay(-1);
        m_pDisplayList->replaceObjectAtIndex(static_cast<unsigned int>(index), display);
        if (shown) showDisplay(index);
        return;
    }
    // Index 9 with three displays ends up at 3; no gaps are made.
    m_pDisplayList->addObject(display);
}

void CCBone::changeDisplayByIndex(int index, bool force)
{
    // The count is cast to int because in an unsigned comparison -1 would look huge and hiding
    // would be refused.
    if (index >= static_cast<int>(m_pDisplayList->count())) {
        CCLOG("CCBone %s: display index %d out of range (%u displays)", m_strName.c_str(), index,
              m_pDisplayList->count());
        return;
    }
    // Set only after the range check, so a rejected index leaves an earlier forced choice in
    // place.
    m_bForceChangeDisplay = force;
    showDisplay(index < -1 ? -1 : index);
}

void CCBone::changeDisplayByKeyFrame(int index)
{
    if (m_bForceChangeDisplay) return;
    if (index >= static_cast<int>(m_pDisplayList->count())) {
        CCLOG("CCBone %s: key frame display index %d out of range (%u displays)", m_strName.c_str(), index,
              m_pDisplayList->count());
        return;
    }
    showDisplay(index < -1 ? -1 : index);
}

void CCBone::showDisplay(int index)
{
    if (index == m_nCurrentDisplayIndex) return;
    CCNode* pOld = getDisplayRenderNode();
    // No cleanup: the list still holds the node, and its actions survive until it is shown again.
    // The parent test spares a display that has been moved under another node.
    if (pOld && pOld->getParent() == this) removeChild(pOld, false);
    m_nCurrentDisplayIndex = index;
    CCNode* pNew = getDisplayRenderNode();
    // A node that already has a parent is not added, as addChild() does not accept one.
    if (pNew && pNew->getParent() == NULL) addChild(pNew);
}

CCNode* CCBone::getDisplayRenderNode()
{
    if (m_nCurrentDisplayIndex < 0 ||
        static_cast<unsigned int>(m_nCurrentDisplayIndex) >= m_pDisplayList->count()) {
        return NULL;
    }
    return static_cast<CCNode*>(
        m_pDisplayList->objectAtIndex(static_cast<unsigned int>(m_nCurrentDisplayIndex)));
}

// Gives a newly added display the bone's current colour and opacity; the setters below reach only
// those already listed.
void CCBone::applyLook(CCNode* display)
{
    display->setColor(getColor());
    display->setOpacity(getOpacity());
}

void CCBone::setColor(const ccColor3B& color)
{
    CCNode::setColor(color);
    CCObject* pObject = NULL;
    // Hidden displays are coloured too, so a later switch needs no update.
    CCARRAY_FOREACH(m_pDisplayList, pObject)
    {
        static_cast<CCNode*>(pObject)->setColor(color);
    }
}

void CCBone::setOpacity(GLubyte opacity)
{
    CCNode::setOpacity(opacity);
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pDisplayList, pObject)
    {
        static_cast<CCNode*>(pObject)->setOpacity(opacity);
    }
}

NS_CC_EXT_END
