/*
 * Lays out a one-line title from a head text ending in the given count, a small star and a tail
 * text. The pieces sit at fixed offsets from the node's origin.
 */
#include "GameModule/GameWorldMap/View/TipsBoardTitle.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameData/LanguageManager.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/IconParts.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kStarFrame = "WorldMap/star_small.png";
const int kFontSize = 26;
const float kStarScale = 0.7f;
const float kStarX = 65.0f;
const float kTailX = 125.0f;
}  // namespace

void TipsBoardTitle::initTipsBoardTitle(const std::string& strCount)
{
    // Clears the earlier pieces, so a repeated call replaces the title and doesn't stack a second
    // one over it.
    removeAllChildren();
    LocalString* pTexts = Singleton<LocalString>::instance();
    const std::string strHead = std::string(pTexts->getStringByKey("6_RewardBoardHeadWords")) + strCount;
    // The head is centred on the origin, so a longer count widens it both ways, while the star at
    // x 65 and the tail centred at x 125 stay in place.
    m_pHead = ComponentFactory::createLabelTTF(strHead.c_str(), CCPointZero, gDarkYellow, kFontSize, kCCTextAlignmentCenter);
    m_pHead->setAnchorPoint(ccp(0.5f, 0.5f));
    addChild(m_pHead);
    CCSprite* pStar = IconParts::frameSprite(kStarFrame);
    pStar->setScale(kStarScale);
    pStar->setAnchorPoint(ccp(0.5f, 0.5f));
    pStar->setPosition(ccp(kStarX, 0));
    addChild(pStar);
    m_pTail = ComponentFactory::createLabelTTF(pTexts->getStringByKey("6_RewardBoardTailWords"), ccp(kTailX, 0),
                                               gDarkYellow, kFontSize, kCCTextAlignmentCenter);
    m_pTail->setAnchorPoint(ccp(0.5f, 0.5f));
    addChild(m_pTail);
}
