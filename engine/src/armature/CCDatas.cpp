/*
 * Creates the armature data objects and gives them their defaults, adders and lookups. Things
 * addressed by position go into arrays, things addressed by name into dictionaries. Both retain
 * their entries, and lookups hand back pointers the caller does not own. A name is read as the key
 * when the entry is added, so it must be set before that.
 */
#include "CCDatas.h"

#include <cmath>

NS_CC_EXT_BEGIN

#define ARMATURE_DATA_CREATE(T) \
    T* T::create()              \
    {                           \
        T* pRet = new T();      \
        pRet->autorelease();    \
        return pRet;            \
    }

ARMATURE_DATA_CREATE(CCDisplayData)
ARMATURE_DATA_CREATE(CCSpriteDisplayData)
ARMATURE_DATA_CREATE(CCArmatureDisplayData)
ARMATURE_DATA_CREATE(CCBoneData)
ARMATURE_DATA_CREATE(CCArmatureData)
ARMATURE_DATA_CREATE(CCFrameData)
ARMATURE_DATA_CREATE(CCMovementBoneData)
ARMATURE_DATA_CREATE(CCMovementData)
ARMATURE_DATA_CREATE(CCAnimationData)
ARMATURE_DATA_CREATE(CCTextureData)

#undef ARMATURE_DATA_CREATE

namespace {

// The cast is unchecked: T must be the type the array was filled with.
template <typename T>
T* elementAt(CCArray& array, int index)
{
    if (index < 0 || static_cast<unsigned int>(index) >= array.count()) return NULL;
    return static_cast<T*>(array.objectAtIndex(static_cast<unsigned int>(index)));
}

}  // namespace

// skewY turns the x axis and skewX the y axis. With scales of 1, skewX -90 and skewY 90 degrees
// (in radians) give the axes (0, 1) and (-1, 0), a quarter turn counter-clockwise.
CCAffineTransform CCEditorTransform::toAffine() const
{
    return CCAffineTransformMake(scaleX * cosf(skewY), scaleX * sinf(skewY), scaleY * sinf(skewX),
                                 scaleY * cosf(skewX), x, y);
}

// The derived kinds set their own type afterwards, in their constructor bodies.
CCDisplayData::CCDisplayData() : displayType(CS_DISPLAY_SPRITE) {}

CCBoneData::CCBoneData() : zOrder(0), x(0.0f), y(0.0f)
{
    displayDataList.init();
}

void CCBoneData::addDisplayData(CCDisplayData* displayData)
{
    displayDataList.addObject(displayData);
}

CCDisplayData* CCBoneData::getDisplayData(int index)
{
    return elementAt<CCDisplayData>(displayDataList, index);
}

CCArmatureData::CCArmatureData() : dataVersion(0.1f) {}

void CCArmatureData::addBoneData(CCBoneData* boneData)
{
    boneDataDic.setObject(boneData, boneData->name);
}

// A NULL name is looked up as "".
CCBoneData* CCArmatureData::getBoneData(const char* boneName)
{
    return static_cast<CCBoneData*>(boneDataDic.objectForKey(boneName ? boneName : ""));
}

CCFrameData::CCFrameData()
    : frameID(0),
      duration(1),
      displayIndex(0),
      tweenEasing(0),
      x(0.0f),
      y(0.0f),
      scaleX(1.0f),
      scaleY(1.0f),
      skewX(0.0f),
      skewY(0.0f),
      zOrder(0)
{
}

CCMovementBoneData::CCMovementBoneData() : delay(0.0f), scale(1.0f), duration(0.0f)
{
    frameList.init();
}

// Appends without sorting; the caller has to add frames in ascending frameID, as the file reader
// does.
void CCMovementBoneData::addFrameData(CCFrameData* frameData)
{
    frameList.addObject(frameData);
}

CCFrameData* CCMovementBoneData::getFrameData(int index)
{
    return elementAt<CCFrameData>(frameList, index);
}

CCMovementData::CCMovementData()
    : duration(0), scale(1.0f), durationTo(0), durationTween(0), loop(true), tweenEasing(0)
{
}

void CCMovementData::addMovementBoneData(CCMovementBoneData* movBoneData)
{
    movBoneDataDic.setObject(movBoneData, movBoneData->name);
}

CCMovementBoneData* CCMovementData::getMovementBoneData(const char* boneName)
{
    return static_cast<CCMovementBoneData*>(movBoneDataDic.objectForKey(boneName ? boneName : ""));
}

CCAnimationData::CCAnimationData() {}

void CCAnimationData::addMovement(CCMovementData* movData)
{
    // Must run before setObject(), after which the name would always be found. Adding "run",
    // "walk", "run" lists "run" and "walk" once each, and the second "run" takes over the first
    // one's position.
    if (!movementDataDic.objectForKey(movData->name)) movementNames.push_back(movData->name);
    movementDataDic.setObject(movData, movData->name);
}

CCMovementData* CCAnimationData::getMovement(const char* movementName)
{
    return static_cast<CCMovementData*>(movementDataDic.objectForKey(movementName ? movementName : ""));
}

// Agrees with the size of movementNames as long as movements are added through addMovement().
int CCAnimationData::getMovementCount()
{
    return static_cast<int>(movementDataDic.count());
}

CCTextureData::CCTextureData() : width(0.0f), height(0.0f), pivotX(0.5f), pivotY(0.5f) {}

NS_CC_EXT_END
