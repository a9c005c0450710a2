#ifndef COMMON_COMMON_H
#define COMMON_COMMON_H

#include <string>

// Resource folders and extensions; feature code builds every resource path from these.
extern const std::string platform;
extern const std::string uiPath;
extern const std::string animationPath;
extern const std::string scenePath;
extern const std::string playerSkinPath;
extern const std::string monsterSkinPath;
extern const std::string petSkinPath;
extern const std::string skillSkinPath;
extern const std::string musicPath;
extern const std::string goodsPath;

extern const std::string ejExtension;
extern const std::string plistExtension;
extern const std::string pngExtension;

// The base id of the jade item, whose costs show the jade icon.
constexpr int GOODSTYPE_JADE = 10005;

// The game font of texts built in code.
extern const char* const szFontName;

#endif
