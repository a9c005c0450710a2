#include "Common/Common.h"

// Each folder is built from the platform folder; the constants are defined together in this
// file, so platform is constructed before the paths made from it.
const std::string platform = "android/";
const std::string uiPath = platform + "ui/";
const std::string animationPath = platform + "animation/";
const std::string scenePath = platform + "scene/";
const std::string playerSkinPath = platform + "animation/player/";
const std::string monsterSkinPath = platform + "animation/monster/";
// Pets share the monsters' armature folder.
const std::string petSkinPath = platform + "animation/monster/";
const std::string skillSkinPath = platform + "animation/skill/";
const std::string musicPath = platform + "music/";
const std::string goodsPath = platform + "goods/";

const std::string ejExtension = ".ExportJson";
const std::string plistExtension = ".plist";
const std::string pngExtension = ".png";

const char* const szFontName = "微软雅黑";
