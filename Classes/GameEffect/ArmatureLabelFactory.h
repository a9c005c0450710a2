#ifndef GAMEEFFECT_ARMATURELABELFACTORY_H
#define GAMEEFFECT_ARMATURELABELFACTORY_H

#include <string>

class ArmatureLabelEffect;
class UnitPosition;

// The floating labels over a unit: a sign or word image and the digits of a number (never a minus sign,
// the image tells the sign), carried by a label armature and queued on the unit. All label images lie
// in the effect folder; the results are autoreleased.
class ArmatureLabelFactory
{
public:
    // The image <icon id>.png when the flag is 1; no content otherwise.
    static ArmatureLabelEffect* create(const char* pszArmature, UnitPosition* pPosition, int nIconId, int nIconFlag);

    static ArmatureLabelEffect* createSubBlood(UnitPosition* pPosition, int nValue);
    static ArmatureLabelEffect* createAddBlood(UnitPosition* pPosition, int nValue);
    static ArmatureLabelEffect* createPoisoning(UnitPosition* pPosition, int nValue);
    static ArmatureLabelEffect* createCrit(UnitPosition* pPosition, int nValue);
    static ArmatureLabelEffect* createBlock(UnitPosition* pPosition, int nValue);

    // The text image, then the digits of |value| from the atlas, 10 apart.
    static ArmatureLabelEffect* createTextValue(const char* pszArmature, const char* pszText, const char* pszAtlas,
                                                unsigned int nCellWidth, unsigned int nCellHeight,
                                                UnitPosition* pPosition, int nValue);
    // Two images side by side, 10 apart; the numbers are not drawn.
    static ArmatureLabelEffect* createTextValue(const char* pszArmature, const char* pszFirst, const char* pszSecond,
                                                unsigned int, unsigned int, UnitPosition* pPosition);

    // The attribute's word and a plus or minus sign; the value is not drawn. Null (logged) for a key
    // without a word, so the caller shows nothing for it.
    static ArmatureLabelEffect* createAttrChange(bool bRaised, UnitPosition* pPosition, int nKey, int nValue);

    // "attr_text_<word>.png" of the key, or "" when the key has no word.
    static const char* attributeWord(int nKey);
    // The folder every label image lies in.
    static const std::string& effectFolder();
};

#endif
