/*
 * Turns the text of an armature file into a tree of data objects. parse() checks that the root is
 * an object and walks its top-level arrays; the read functions each build one level and call the
 * reader of the level below. They fetch values through the small typed getters, which turn a
 * missing or mistyped value into a fallback, so one bad field does not fail the file. Strings and
 * numbers are copied out, because the JSON document lives only until parse() returns.
 */
#include "CCArmatureFileReader.h"

#include "CCConsole.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <climits>
#include <cmath>

NS_CC_EXT_BEGIN

namespace {

typedef rapidjson::Value JsonValue;

// The pointer leads into the document and is good only as long as the document lives. An object
// that is not a JSON object gives NULL as an absent key does, so callers can pass array entries of
// whatever type.
const JsonValue* member(const JsonValue& object, const char* key)
{
    if (!object.IsObject()) return NULL;
    JsonValue::ConstMemberIterator it = object.FindMember(key);
    return it == object.MemberEnd() ? NULL : &it->value;
}

// Booleans count as 1 or 0. A number written as a string, such as "12", is not converted and gives
// the fallback, as do null, arrays and objects.
double numberOf(const JsonValue& object, const char* key, double fallback)
{
    const JsonValue* pValue = member(object, key);
    if (!pValue) return fallback;
    if (pValue->IsNumber()) return pValue->GetDouble();
    if (pValue->IsBool()) return pValue->GetBool() ? 1.0 : 0.0;
    return fallback;
}

float floatOf(const JsonValue& object, const char* key, float fallback)
{
    const double value = numberOf(object, key, fallback);
    return std::isfinite(value) ? static_cast<float>(value) : fallback;
}

int intOf(const JsonValue& object, const char* key, int fallback)
{
    const double value = numberOf(object, key, fallback);
    // Out-of-range values from a broken file must not turn into undefined conversions.
    if (!std::isfinite(value) || value < INT_MIN || value > INT_MAX) return fallback;
    // The cast drops the fraction toward zero: 2.9 becomes 2 and -2.9 becomes -2.
    return static_cast<int>(value);
}

// Goes through numberOf(), so 0 and 1 work as well as false and true, and other nonzero numbers
// count as true. The string "false" is no number and gives the fallback.
bool boolOf(const JsonValue& object, const char* key, bool fallback)
{
    return numberOf(object, key, fallback ? 1.0 : 0.0) != 0.0;
}

std::string stringOf(const JsonValue& object, const char* key)
{
    const JsonValue* pValue = member(object, key);
    // The length is passed along so that a string with an embedded NUL is not cut short. Callers
    // cannot tell an absent key from an empty string.
    return pValue && pValue->IsString() ? std::string(pValue->GetString(), pValue->GetStringLength()) : "";
}

// The array under the key; an empty array when absent or of another type.
const JsonValue& arrayOf(const JsonValue& object, const char* key)
{
    // Static because a reference to it is returned; a local value would be gone by the time the
    // caller loops over it.
    static const JsonValue kEmpty(rapidjson::kArrayType);
    const JsonValue* pValue = member(object, key);
    return pValue && pValue->IsArray() ? *pValue : kEmpty;
}

// Names serve as dictionary keys for bones and movements, so a nameless entry could not be looked
// up. An entry that is not an object fails here too, since stringOf() gives "" for it.
bool hasName(const JsonValue& entry, const char* what, const std::string& fileName)
{
    if (!stringOf(entry, "name").empty()) return true;
    CCLOG("Armature file %s: %s without a name skipped", fileName.c_str(), what);
    return false;
}

// Bones, key frames and skins share these keys. Absent ones leave the identity: an entry with only
// "x": 10 is moved by 10, with scales of 1 and no skew.
CCEditorTransform readEditorTransform(const JsonValue& json)
{
    CCEditorTransform transform;
    transform.x = floatOf(json, "x", 0.0f);
    transform.y = floatOf(json, "y", 0.0f);
    transform.scaleX = floatOf(json, "cX", 1.0f);
    transform.scaleY = floatOf(json, "cY", 1.0f);
    transform.skewX = floatOf(json, "kX", 0.0f);
    transform.skewY = floatOf(json, "kY", 0.0f);
    return transform;
}

CCBoneData* readBone(const JsonValue& json)
{
    CCBoneData* pBone = CCBoneData::create();
    pBone->name = stringOf(json, "name");
    pBone->parentName = stringOf(json, "parent");
    pBone->zOrder = intOf(json, "z", 0);
    pBone->rest = readEditorTransform(json);
    pBone->x = pBone->rest.x;
    pBone->y = pBone->rest.y;
    const JsonValue& displays = arrayOf(json, "display_data");
    // Nameless displays are kept, unlike nameless bones: key frames pick a display by its position
    // in this list, and skipping one would shift those after it.
    for (rapidjson::SizeType i = 0; i < displays.Size(); ++i) {
        const int type = intOf(displays[i], "displayType", CS_DISPLAY_SPRITE);
        // Particle displays are not supported headless; they and unknown kinds load as (empty) sprites.
        CCDisplayData* pDisplay = NULL;
        // The class made here fixes displayType through its constructor, and CCBone later chooses
        // between sprite and armature by that field.
        if (type == CS_DISPLAY_ARMATURE) {
            pDisplay = CCArmatureDisplayData::create();
        } else {
            pDisplay = CCSpriteDisplayData::create();
        }
        pDisplay->displayName = stringOf(displays[i], "name");
        const JsonValue& skins = arrayOf(displays[i], "skin_data");
        // Only the first skin counts; without one the display keeps the identity place.
        if (skins.Size() > 0) pDisplay->skin = readEditorTransform(skins[0]);
        pBone->addDisplayData(pDisplay);
    }
    return pBone;
}

CCArmatureData* readArmature(const JsonValue& json, const std::string& fileName)
{
    CCArmatureData* pArmature = CCArmatureData::create();
    pArmature->name = stringOf(json, "name");
    pArmature->dataVersion = floatOf(json, "version", 0.1f);
    const JsonValue& bones = arrayOf(json, "bone_data");
    for (rapidjson::SizeType i = 0; i < bones.Size(); ++i) {
        if (!hasName(bones[i], "bone", fileName)) continue;
        pArmature->addBoneData(readBone(bones[i]));
    }
    return pArmature;
}

// An absent "dr" is read as 0, not as the 1 a fresh CCFrameData has. That 0 tells
// readMovementBone() to work the duration out.
CCFrameData* readFrame(const JsonValue& json)
{
    CCFrameData* pFrame = CCFrameData::create();
    pFrame->frameID = intOf(json, "fi", 0);
    pFrame->duration = intOf(json, "dr", 0);
    pFrame->displayIndex = intOf(json, "dI", 0);
    pFrame->strEvent = stringOf(json, "evt");
    pFrame->tweenEasing = intOf(json, "twE", 0);
    const CCEditorTransform place = readEditorTransform(json);
    pFrame->x = place.x;
    pFrame->y = place.y;
    pFrame->scaleX = place.scaleX;
    pFrame->scaleY = place.scaleY;
    pFrame->skewX = place.skewX;
    pFrame->skewY = place.skewY;
    pFrame->zOrder = intOf(json, "z", 0);
    return pFrame;
}

// Works in an order that matters: read all frames, sort them, store them, and only then fill in
// durations, which depend on the following frame.
CCMovementBoneData* readMovementBone(const JsonValue& json, int movementDuration)
{
    CCMovementBoneData* pBone = CCMovementBoneData::create();
    pBone->name = stringOf(json, "name");
    pBone->delay = floatOf(json, "dl", 0.0f);
    pBone->scale = floatOf(json, "sc", 1.0f);
    pBone->duration = static_cast<float>(movementDuration);
    const JsonValue& frames = arrayOf(json, "frame_data");
    // Plain pointers are enough here: the frames are autoreleased and stay alive until frameList
    // takes them.
    std::vector<CCFrameData*> ordered;
    for (rapidjson::SizeType i = 0; i < frames.Size(); ++i) ordered.push_back(readFrame(frames[i]));
    // The animation walks key frames by ascending index.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](CCFrameData* a, CCFrameData* b) { return a->frameID < b->frameID; });
    for (CCFrameData* pFrame : ordered) pBone->addFrameData(pFrame);
    // Frames without their own duration last until the next key frame (the last one to the end).
    const unsigned int count = pBone->frameList.count();
    for (unsigned int i = 0; i < count; ++i) {
        CCFrameData* pFrame = pBone->getFrameData(static_cast<int>(i));
        // Zero and negative durations are both replaced; a positive one from the file stands, even
        // if it overlaps the next frame.
        if (pFrame->duration > 0) continue;
        // With a movement of 20 frames and key frames at 0, 5 and 12, the durations become 5, 7
        // and 8.
        const int next =
            i + 1 < count ? pBone->getFrameData(static_cast<int>(i + 1))->frameID : movementDuration;
        // A frame sharing its index with the next one, or a last frame at or past the movement's
        // end, gets 0 instead of a negative duration.
        pFrame->duration = next > pFrame->frameID ? next - pFrame->frameID : 0;
    }
    return pBone;
}

CCMovementData* readMovement(const JsonValue& json, const std::string& fileName)
{
    CCMovementData* pMovement = CCMovementData::create();
    pMovement->name = stringOf(json, "name");
    pMovement->duration = intOf(json, "dr", 0);
    // Clamped before the bones are read, because each of them takes this value as its own duration
    // and as the end of its last key frame.
    if (pMovement->duration < 0) pMovement->duration = 0;
    pMovement->scale = floatOf(json, "sc", 1.0f);
    pMovement->durationTo = intOf(json, "to", 0);
    pMovement->durationTween = intOf(json, "drTW", 0);
    pMovement->loop = boolOf(json, "lp", true);
    pMovement->tweenEasing = intOf(json, "twE", 0);
    const JsonValue& bones = arrayOf(json, "mov_bone_data");
    for (rapidjson::SizeType i = 0; i < bones.Size(); ++i) {
        if (!hasName(bones[i], "movement bone", fileName)) continue;
        pMovement->addMovementBoneData(readMovementBone(bones[i], pMovement->duration));
    }
    return pMovement;
}

CCAnimationData* readAnimation(const JsonValue& json, const std::string& fileName)
{
    CCAnimationData* pAnimation = CCAnimationData::create();
    pAnimation->name = stringOf(json, "name");
    const JsonValue& movements = arrayOf(json, "mov_data");
    for (rapidjson::SizeType i = 0; i < movements.Size(); ++i) {
        if (!hasName(movements[i], "movement", fileName)) continue;
        // addMovement() also records the name, so the file order of the entries becomes the order
        // of movementNames.
        pAnimation->addMovement(readMovement(movements[i], fileName));
    }
    return pAnimation;
}

// The fallbacks match the constructor's values, so an entry with only a name equals a fresh
// CCTextureData apart from that name.
CCTextureData* readTexture(const JsonValue& json)
{
    CCTextureData* pTexture = CCTextureData::create();
    pTexture->name = stringOf(json, "name");
    pTexture->width = floatOf(json, "width", 0.0f);
    pTexture->height = floatOf(json, "height", 0.0f);
    pTexture->pivotX = floatOf(json, "pX", 0.5f);
    pTexture->pivotY = floatOf(json, "pY", 0.5f);
    pTexture->plistFile = stringOf(json, "plistFile");
    return pTexture;
}

}  // namespace

CCArmatureFileData::CCArmatureFileData() : contentScale(1.0f)
{
    armatures.init();
    animations.init();
    textures.init();
}

CCArmatureFileData* CCArmatureFileReader::parse(const std::string& text, const std::string& fileName)
{
    std::string::size_type start = 0;
    // Text shorter than three bytes simply compares unequal, so empty text reaches the parser and
    // is reported there.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    rapidjson::Document document;
    // Iterative parsing: a deeply nested broken file cannot exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str() + start, text.size() - start);
    if (document.HasParseError() || !document.IsObject()) {
        // Error 0 means valid JSON whose root is not an object. The offset is counted from behind
        // a skipped BOM.
        CCLOG("Armature file %s is not a JSON object (error %d at offset %u)", fileName.c_str(),
              static_cast<int>(document.GetParseError()),
              static_cast<unsigned int>(document.GetErrorOffset()));
        return NULL;
    }

    // Autoreleased at once, so a caller that keeps the result must retain it. The arrays retain
    // what is added, which keeps the autoreleased entries alive with it.
    CCArmatureFileData* pData = new CCArmatureFileData();
    pData->autorelease();
    pData->contentScale = floatOf(document, "content_scale", 1.0f);

    // The sections are independent: an absent one just leaves its list empty.
    const JsonValue& armatures = arrayOf(document, "armature_data");
    for (rapidjson::SizeType i = 0; i < armatures.Size(); ++i) {
        if (!hasName(armatures[i], "armature", fileName)) continue;
        pData->armatures.addObject(readArmature(armatures[i], fileName));
    }
    const JsonValue& animations = arrayOf(document, "animation_data");
    for (rapidjson::SizeType i = 0; i < animations.Size(); ++i) {
        if (!hasName(animations[i], "animation", fileName)) continue;
        pData->animations.addObject(readAnimation(animations[i], fileName));
    }
    const JsonValue& textures = arrayOf(document, "texture_data");
    for (rapidjson::SizeType i = 0; i < textures.Size(); ++i) {
        if (!hasName(textures[i], "texture", fileName)) continue;
        pData->textures.addObject(readTexture(textures[i]));
    }
    const JsonValue& sheets = arrayOf(document, "config_file_path");
    for (rapidjson::SizeType i = 0; i < sheets.Size(); ++i) {
        // Entries that are empty or not strings are dropped without a log line.
        if (sheets[i].IsString() && sheets[i].GetStringLength() > 0) {
            pData->configFilePaths.push_back(std::string(sheets[i].GetString(), sheets[i].GetStringLength()));
        }
    }
    return pData;
}

NS_CC_EXT_END
