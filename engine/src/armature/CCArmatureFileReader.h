#ifndef ENGINE_ARMATURE_CCARMATUREFILEREADER_H
#define ENGINE_ARMATURE_CCARMATUREFILEREADER_H

// Reads the JSON armature format (".ExportJson"): "armature_data", "animation_data", "texture_data",
// "config_file_path" and "content_scale". Unknown keys are ignored, missing ones take defaults, numbers may
// come as integers, reals or booleans; a UTF-8 BOM is skipped.

#include "CCDatas.h"

#include <string>
#include <vector>

NS_CC_EXT_BEGIN

class CCArmatureFileData : public CCObject
{
public:
    CCArmatureFileData();

    CCArray armatures;   // CCArmatureData
    CCArray animations;  // CCAnimationData
    CCArray textures;    // CCTextureData
    // Sheet plists, relative to the file.
    std::vector<std::string> configFilePaths;
    float contentScale;
};

class CCArmatureFileReader
{
public:
    // NULL (and a log line naming the file) when the text is not a JSON object. Entries without a name are
    // skipped with a log line. The result is autoreleased.
    static CCArmatureFileData* parse(const std::string& text, const std::string& fileName);
};

NS_CC_EXT_END

#endif
