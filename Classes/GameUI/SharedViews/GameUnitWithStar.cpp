/*
 * Builds the name plate under a hero figure and keeps it readable at any figure scale. The plate
 * is a child of the unit, and the name label and the star row are children of the plate, so
 * placing or rescaling the plate carries both along. init creates the nodes once; the setters then
 * only change their content.
 */
#include "GameUI/SharedViews/GameUnitWithStar.h"

#include "Common/Units/ColorUtils.h"
#include "Common/Units/RowText.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/StarQualityComp.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kPlateImage = "android/ui/MainUI/MainUI/namebg.png";
const float kPlateWidth = 187.0f;
const float kPlateHeight = 38.0f;
const GLubyte kPlateOpacity = 210;
const int kNameFontSize = 22;
// The name keeps this far from each end of its plate.
const float kNameMargin = 12.0f;
// How far below the figure's rectangle the plate sits.
const float kPlateBelowFigure = 50.0f;
}  // namespace

bool GameUnitWithStar::init()
{
    if (!GameUnit::init()) return false;
    m_pTitleBg = CCScale9Sprite::create(CCRectZero, kPlateImage);
    if (!m_pTitleBg) {
        CCLog("GameUnitWithStar: name plate %s is missing", kPlateImage);
        // An empty sprite takes the plate's place, so the code below and adjustTitleBgPosition
        // need no null check.
        m_pTitleBg = CCScale9Sprite::create();
    }
    addChild(m_pTitleBg);
    m_pTitleBg->setPreferredSize(CCSizeMake(kPlateWidth, kPlateHeight));
    m_pTitleBg->setOpacity(kPlateOpacity);
    m_pTitleBg->setAnchorPoint(ccp(0.5f, 0.0f));

    const CCSize plate = m_pTitleBg->getContentSize();
    m_pNameLabel = ComponentFactory::createLabelTTF("", CCPointZero, gLightColor, kNameFontSize, kCCTextAlignmentLeft);
    m_pNameLabel->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pNameLabel->setPosition(ccp(plate.width / 2, plate.height / 2));
    m_pTitleBg->addChild(m_pNameLabel);

    StarQualityComp* pStars = new StarQualityComp();
    // The stars are optional: if their init fails, the object is deleted before anything refers to
    // it, m_pStarRow stays null and the unit is still usable.
    if (pStars->init()) {
        pStars->autorelease();
        m_pStarRow = pStars;
        m_pStarRow->setAnchorPoint(ccp(0.5f, 0.0f));
        // In the plate's own coordinates: 0.9 * 38 = 34.2, so the row's bottom edge overlaps the
        // plate's top edge a little.
        m_pStarRow->setPosition(ccp(0.5f * plate.width, 0.9f * plate.height));
        m_pTitleBg->addChild(m_pStarRow);
    } else {
        delete pStars;
    }
    return true;
}

void GameUnitWithStar::setGameUnitName(const std::string& strName, const ccColor3B& color)
{
    // Another player's name among them: one line, cut with an ellipsis to the plate.
    RowText::fitLabel(m_pNameLabel, strName, kPlateWidth - 2 * kNameMargin);
    m_pNameLabel->setColor(color);
}

void GameUnitWithStar::setTargetStarCount(int nCount)
{
    if (m_pStarRow) m_pStarRow->setStarCount(nCount);
}

void GameUnitWithStar::adjustTitleBgPosition()
{
    const CCRect rect = getUnitRect();
    m_pTitleBg->setPosition(ccp(0, rect.getMinY() - kPlateBelowFigure));
    const float fScale = getScale();
    // The plate inherits the unit's scale, so the inverse cancels it: a figure at 0.5 gives the
    // plate 2, and 0.5 * 2 = 1. A scale of zero has no inverse and leaves the plate at 1.
    m_pTitleBg->setScale(fScale != 0.0f ? 1.0f / fScale : 1.0f);
}
