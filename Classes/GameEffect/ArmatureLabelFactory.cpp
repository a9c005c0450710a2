/*
 * Assembles the content of a floating label from pictures and atlas digits, then wraps it in an
 * effect bound to the unit's position. The value labels go through signedValue or the first
 * createTextValue, which line up their pieces with row and end in label. An attribute change first
 * turns its key into a word and can end there with null. Nothing is started here; that is left to
 * the caller, who must also retain a label that has to outlive the autorelease pool.
 */
#include "GameEffect/ArmatureLabelFactory.h"

#include <string>
#include <vector>

#include "Common/Common.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameEffect/ArmatureLabelEffect.h"
#include "GameEffect/EffectPosition.h"
#include "cocos2d.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// CCLabelAtlas cuts its texture into cells of this size, so these numbers must change together
// with the atlas pictures. Crit digits use larger cells, 34 by 40 against 28 by 34.
const unsigned int kBloodCellWidth = 28;
const unsigned int kBloodCellHeight = 34;
const unsigned int kCritCellWidth = 34;
const unsigned int kCritCellHeight = 40;
const float kSignGap = 5.0f;
const float kTextGap = 10.0f;

struct AttributeWord
{
    int nKey;
    const char* pszWord;
};

// A word becomes part of a picture's file name, so a new entry also needs its attr_text picture in
// the effect folder. The keys have gaps: 3009, for one, has no word.
const AttributeWord kAttributeWords[] = {
    {2001, "shengming"}, {3000, "mingzhong"}, {3001, "shanbi"}, {3002, "wugong"}, {3003, "fagong"},
    {3004, "wufang"},    {3005, "fafang"},    {3006, "baoji"},  {3007, "kangbao"}, {3008, "sudu"},
    {3012, "gedang"},    {3013, "jizhong"},
};

std::string imagePath(const std::string& name)
{
    return ArmatureLabelFactory::effectFolder() + name;
}

// A missing picture is logged and left out of the row; the label still plays.
CCNode* image(const std::string& name)
{
    CCSprite* pSprite = CCSprite::create(imagePath(name).c_str());
    if (!pSprite) CCLog("ArmatureLabelFactory: image %s is missing", imagePath(name).c_str());
    return pSprite;
}

CCNode* digits(int nValue, const char* pszAtlas, unsigned int nCellWidth, unsigned int nCellHeight)
{
    // The absolute value as an unsigned number, so the lowest int has one too.
    const unsigned long long uValue =
        nValue < 0 ? 0ULL - static_cast<unsigned long long>(static_cast<long long>(nValue)) : nValue;
    // Both -35 and 35 draw as 35, and 0 draws as a single 0.
    const std::string text = std::to_string(uValue);
    // '0' names the character of the first cell, so the atlas must hold the digits in order from 0
    // to 9.
    CCLabelAtlas* pDigits =
        CCLabelAtlas::create(text.c_str(), imagePath(pszAtlas).c_str(), nCellWidth, nCellHeight, '0');
    if (!pDigits) CCLog("ArmatureLabelFactory: digit atlas %s is missing", imagePath(pszAtlas).c_str());
    return pDigits;
}

// The pieces join in vector order and are aligned after the last one is in. If every piece is
// missing, the result is still a node, an empty row.
CCNode* row(const std::vector<CCNode*>& pieces, float fGap)
{
    CCAlignNode* pRow = CCAlignNode::create();
    for (CCNode* pPiece : pieces)
        if (pPiece) pRow->addChild(pPiece);
    pRow->alignItemsHorizontallyWithPadding(fGap, true);
    return pRow;
}

ArmatureLabelEffect* label(const char* pszArmature, UnitPosition* pPosition, CCNode* pContent)
{
    ArmatureLabelEffect* pLabel = new ArmatureLabelEffect(pszArmature, pPosition, pContent);
    pLabel->autorelease();
    return pLabel;
}

// The pictures alone give the direction, whatever the sign of nValue: a poisoning of -35 shows
// poisoning.png, chuxue_sign.png and the digits 35, with a gap of 5.
ArmatureLabelEffect* signedValue(const char* pszArmature, const std::vector<const char*>& signs, const char* pszAtlas,
                                 UnitPosition* pPosition, int nValue)
{
    std::vector<CCNode*> pieces;
    for (const char* pszSign : signs) pieces.push_back(image(pszSign));
    pieces.push_back(digits(nValue, pszAtlas, kBloodCellWidth, kBloodCellHeight));
    return label(pszArmature, pPosition, row(pieces, kSignGap));
}

}  // namespace

const std::string& ArmatureLabelFactory::effectFolder()
{
    // Built once, on the first call, so a later change of animationPath does not reach it. The
    // returned reference stays valid between calls.
    static const std::string folder = animationPath + "effect/";
    return folder;
}

const char* ArmatureLabelFactory::attributeWord(int nKey)
{
    for (const AttributeWord& word : kAttributeWords)
        if (word.nKey == nKey) return word.pszWord;
    // Empty rather than null, because createAttrChange builds a std::string from the result.
    return "";
}

ArmatureLabelEffect* ArmatureLabelFactory::create(const char* pszArmature, UnitPosition* pPosition, int nIconId,
                                                  int nIconFlag)
{
    // A flag other than 1 and a missing picture both leave the content null, and the effect is
    // created all the same.
    CCNode* pContent = nIconFlag == 1 ? image(std::to_string(nIconId) + pngExtension) : nullptr;
    return label(pszArmature, pPosition, pContent);
}

ArmatureLabelEffect* ArmatureLabelFactory::createSubBlood(UnitPosition* pPosition, int nValue)
{
    return signedValue("px_1", {"sub_blood_sign.png"}, "sub_blood_atlas.png", pPosition, nValue);
}

ArmatureLabelEffect* ArmatureLabelFactory::createAddBlood(UnitPosition* pPosition, int nValue)
{
    return signedValue("px_3", {"add_blood_sign.png"}, "add_blood_atlas.png", pPosition, nValue);
}

ArmatureLabelEffect* ArmatureLabelFactory::createPoisoning(UnitPosition* pPosition, int nValue)
{
    return signedValue("px_1", {"poisoning.png", "chuxue_sign.png"}, "poisoning_blood_atlas.png", pPosition, nValue);
}

ArmatureLabelEffect* ArmatureLabelFactory::createCrit(UnitPosition* pPosition, int nValue)
{
    return createTextValue("px_2", "crit_text_eff.png", "crit_atlas.png", kCritCellWidth, kCritCellHeight, pPosition,
                           nValue);
}

ArmatureLabelEffect* ArmatureLabelFactory::createBlock(UnitPosition* pPosition, int nValue)
{
    return createTextValue("px_7", "block_text_eff.png", "block_atlas.png", kBloodCellWidth, kBloodCellHeight,
                           pPosition, nValue);
}

ArmatureLabelEffect* ArmatureLabelFactory::createTextValue(const char* pszArmature, const char* pszText,
                                                           const char* pszAtlas, unsigned int nCellWidth,
                                                           unsigned int nCellHeight, UnitPosition* pPosition,
                                                           int nValue)
{
    CCNode* pContent = row({image(pszText), digits(nValue, pszAtlas, nCellWidth, nCellHeight)}, kTextGap);
    return label(pszArmature, pPosition, pContent);
}

ArmatureLabelEffect* ArmatureLabelFactory::createTextValue(const char* pszArmature, const char* pszFirst,
                                                           const char* pszSecond, unsigned int, unsigned int,
                                                           UnitPosition* pPosition)
{
    return label(pszArmature, pPosition, row({image(pszFirst), image(pszSecond)}, kTextGap));
}

ArmatureLabelEffect* ArmatureLabelFactory::createAttrChange(bool bRaised, UnitPosition* pPosition, int nKey, int)
{
    const std::string word = attributeWord(nKey);
    if (word.empty()) {
        CCLog("ArmatureLabelFactory: attribute change type %d has no label; not shown", nKey);
        return nullptr;
    }
    const std::string text = "attr_text_" + word + pngExtension;
    // The zeros fill the unused cell sizes, and passing no value selects the two-image overload. A
    // raised key 3008 gives attr_text_sudu.png beside add_sign.png on px_4.
    return createTextValue(bRaised ? "px_4" : "px_5", text.c_str(), bRaised ? "add_sign.png" : "sub_sign.png", 0, 0,
                           pPosition);
}
