/*
 * Defines the shared interface colours and maps a quality number to its colour. Including the
 * header matters: its extern declarations give these constants external linkage, which a
 * namespace-scope const lacks by default.
 */
#include "Common/Units/ColorUtils.h"

using cocos2d::ccColor3B;

const ccColor3B gDarkYellow = {229, 172, 57};
const ccColor3B gLightColor = {204, 184, 143};
const ccColor3B gYellowColor = {255, 201, 159};
const ccColor3B gBlackColor = {0, 0, 0};
const ccColor3B gRedColor = {229, 69, 69};
const ccColor3B gDarkGreen = {0, 128, 0};
const ccColor3B gLightWhiteLabelContent = {229, 207, 161};
const ccColor3B gGoldYellowLabelTitle = {229, 172, 57};
const ccColor3B gDarkWhite = {140, 140, 140};
const ccColor3B gButtonDefaultFontColor = {242, 202, 145};
const ccColor3B gButtonDisabledFontColor = {216, 216, 216};
const ccColor3B gQualityGreen = {108, 191, 67};
const ccColor3B gGrayYellow = {166, 145, 83};
const ccColor3B gTangerine = {242, 121, 61};
const ccColor3B gTabGrayYellow = {153, 134, 76};

ccColor3B ColorUtils::getColor3BByType(int nType)
{
    static const ccColor3B kQualityColors[] = {
        {217, 217, 217}, {108, 191, 67}, {51, 153, 204}, {229, 69, 229}, {242, 178, 48},
    };
    // Counted from the table, so a row added there widens the accepted range by itself.
    const int nQualityCount = static_cast<int>(sizeof(kQualityColors) / sizeof(kQualityColors[0]));
    if (nType < 1 || nType > nQualityCount) return cocos2d::ccc3(255, 255, 255);
    // Types start at 1, the table at 0: type 2 reads index 1, {108, 191, 67}.
    return kQualityColors[nType - 1];
}
