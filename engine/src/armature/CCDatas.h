#ifndef ENGINE_ARMATURE_CCDATAS_H
#define ENGINE_ARMATURE_CCDATAS_H

// What an armature file describes, with the public fields game code reads: the skeleton (armature, bone
// and display data), the movements (animation, movement, per-bone movement and key frame data) and the
// texture pivots.

#include "CCAffineTransform.h"
#include "CCArmatureDefine.h"
#include "CCArray.h"
#include "CCDictionary.h"

#include <string>
#include <vector>

NS_CC_EXT_BEGIN

// A place as the animation editor writes it: position, scales and skews (radians; a turn is skewX = -skewY).
struct CCEditorTransform
{
    float x = 0.0f;
    float y = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float skewX = 0.0f;
    float skewY = 0.0f;

    // The matrix this place stands for.
    CCAffineTransform toAffine() const;
};

class CCDisplayData : public CCObject
{
public:
    static CCDisplayData* create();
    CCDisplayData();

    DisplayType displayType;
    // A sprite-frame name for sprites, an armature name for armatures.
    std::string displayName;
    // Where the display sits on its bone (the first "skin_data" entry).
    CCEditorTransform skin;
};

// The reader makes display data of these kinds, so code written for them may cast by displayType.
class CCSpriteDisplayData : public CCDisplayData
{
public:
    static CCSpriteDisplayData* create();
    CCSpriteDisplayData() { displayType = CS_DISPLAY_SPRITE; }
};

class CCArmatureDisplayData : public CCDisplayData
{
public:
    static CCArmatureDisplayData* create();
    CCArmatureDisplayData() { displayType = CS_DISPLAY_ARMATURE; }
};

class CCBoneData : public CCObject
{
public:
    static CCBoneData* create();
    CCBoneData();

    void addDisplayData(CCDisplayData* displayData);
    // NULL when out of range.
    CCDisplayData* getDisplayData(int index);

    std::string name;
    std::string parentName;
    int zOrder;
    float x;
    float y;
    // The bone's rest place under its parent (x and y repeat the fields above).
    CCEditorTransform rest;
    CCArray displayDataList;
};

class CCArmatureData : public CCObject
{
public:
    static CCArmatureData* create();
    CCArmatureData();

    void addBoneData(CCBoneData* boneData);
    CCBoneData* getBoneData(const char* boneName);

    std::string name;
    // name -> CCBoneData, in file order
    CCDictionary boneDataDic;
    float dataVersion;
};

class CCFrameData : public CCObject
{
public:
    static CCFrameData* create();
    CCFrameData();

    int frameID;
    int duration;
    // -1 hides the bone's display.
    int displayIndex;
    // "" when the key frame carries no event.
    std::string strEvent;
    int tweenEasing;
    float x;
    float y;
    float scaleX;
    float scaleY;
    float skewX;
    float skewY;
    int zOrder;
};

class CCMovementBoneData : public CCObject
{
public:
    static CCMovementBoneData* create();
    CCMovementBoneData();

    void addFrameData(CCFrameData* frameData);
    // NULL when out of range.
    CCFrameData* getFrameData(int index);

    std::string name;
    float delay;
    float scale;
    float duration;
    // Key frames in ascending frameID.
    CCArray frameList;
};

class CCMovementData : public CCObject
{
public:
    static CCMovementData* create();
    CCMovementData();

    void addMovementBoneData(CCMovementBoneData* movBoneData);
    CCMovementBoneData* getMovementBoneData(const char* boneName);

    std::string name;
    // In frames.
    int duration;
    float scale;
    int durationTo;
    int durationTween;
    bool loop;
    int tweenEasing;
    // bone name -> CCMovementBoneData, in file order
    CCDictionary movBoneDataDic;
};

class CCAnimationData : public CCObject
{
public:
    static CCAnimationData* create();
    CCAnimationData();

    void addMovement(CCMovementData* movData);
    CCMovementData* getMovement(const char* movementName);
    int getMovementCount();

    std::string name;
    CCDictionary movementDataDic;
    // In file order; playByIndex indexes it.
    std::vector<std::string> movementNames;
};

class CCTextureData : public CCObject
{
public:
    static CCTextureData* create();
    CCTextureData();

    std::string name;
    float width;
    float height;
    float pivotX;
    float pivotY;
    std::string plistFile;
};

NS_CC_EXT_END

#endif
