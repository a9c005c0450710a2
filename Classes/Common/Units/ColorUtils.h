#ifndef COMMON_UNITS_COLORUTILS_H
#define COMMON_UNITS_COLORUTILS_H

#include "ccTypes.h"

// Colours of goods and hero qualities and the named colours of the interface.
class ColorUtils
{
public:
    // Qualities 1 to 5; any other type is white.
    static cocos2d::ccColor3B getColor3BByType(int nType);
};

extern const cocos2d::ccColor3B gDarkYellow;
extern const cocos2d::ccColor3B gLightColor;
extern const cocos2d::ccColor3B gYellowColor;
extern const cocos2d::ccColor3B gBlackColor;
extern const cocos2d::ccColor3B gRedColor;
extern const cocos2d::ccColor3B gDarkGreen;
extern const cocos2d::ccColor3B gLightWhiteLabelContent;
extern const cocos2d::ccColor3B gGoldYellowLabelTitle;
extern const cocos2d::ccColor3B gDarkWhite;
extern const cocos2d::ccColor3B gButtonDefaultFontColor;
extern const cocos2d::ccColor3B gButtonDisabledFontColor;
extern const cocos2d::ccColor3B gQualityGreen;
extern const cocos2d::ccColor3B gGrayYellow;
extern const cocos2d::ccColor3B gTangerine;
extern const cocos2d::ccColor3B gTabGrayYellow;

#endif
