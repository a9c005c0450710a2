#include "GameUI/CommonUI/RowLabel.h"

#include <algorithm>
#include <limits>

#include "CCNode.h"
#include "Common/Units/RowText.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UIWidget.h"

namespace {

// Between a name and its neighbour.
const float kGap = 4.0f;

// A quarter of the lower one's height: a value set between two lines touches both only at its edges.
const float kSameLineShare = 0.25f;

// Whether the two stand on one line: they share more than an edge of their heights.
bool onOneLine(const cocos2d::CCRect& a, const cocos2d::CCRect& b)
{
    const float fShared = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return fShared > kSameLineShare * std::min(a.size.height, b.size.height);
}

}  // namespace

namespace RowLabel {

float roomOf(cocos2d::CCNode* pLabel)
{
    const float fUnbounded = std::numeric_limits<float>::max();
    cocos2d::CCNode* pParent = pLabel ? pLabel->getParent() : nullptr;
    if (!pParent) return fUnbounded;
    const cocos2d::CCRect own = pLabel->boundingBox();
    const float fAnchorX = pLabel->getPositionX();
    float fLeft = -fUnbounded;
    float fRight = fUnbounded;
    // A parent with a size holds the row: its width bounds the name.
    const cocos2d::CCSize parentSize = pParent->getContentSize();
    if (parentSize.width > 0) {
        fLeft = 0;
        fRight = parentSize.width;
    }
    cocos2d::CCArray* pSiblings = pParent->getChildren();
    for (unsigned int i = 0; pSiblings && i < pSiblings->count(); ++i) {
        cocos2d::CCNode* pOther = static_cast<cocos2d::CCNode*>(pSiblings->objectAtIndex(i));
        if (pOther == pLabel || !pOther->isVisible()) continue;
        const cocos2d::CCRect other = pOther->boundingBox();
        if (other.size.width <= 0 || !onOneLine(own, other)) continue;
        if (other.getMaxX() <= fAnchorX) {
            fLeft = std::max(fLeft, other.getMaxX() + kGap);
        } else if (other.getMinX() >= fAnchorX) {
            fRight = std::min(fRight, other.getMinX() - kGap);
        } else if (dynamic_cast<cocos2d::ui::ImageView*>(pOther)) {
            // The picture the name stands on: a plate, a card.
            fLeft = std::max(fLeft, other.getMinX());
            fRight = std::min(fRight, other.getMaxX());
        }
    }
    const float fAnchor = pLabel->getAnchorPoint().x;
    float fRoom = fUnbounded;
    if (fAnchor > 0 && fLeft > -fUnbounded) fRoom = std::min(fRoom, (fAnchorX - fLeft) / fAnchor);
    if (fAnchor < 1 && fRight < fUnbounded) fRoom = std::min(fRoom, (fRight - fAnchorX) / (1 - fAnchor));
    return std::max(0.0f, fRoom);
}

void showName(cocos2d::ui::Label* pLabel, const std::string& strText)
{
    if (!pLabel) return;
    // Its line's height is measured on one letter: the box of a name of line feeds would reach every
    // neighbour.
    pLabel->setText("M");
    RowText::fitLabel(pLabel, strText, roomOf(pLabel));
}

void showName(cocos2d::ui::Label* pLabel, const std::string& strText, float fWidth)
{
    if (!pLabel) return;
    pLabel->setText("M");
    RowText::fitLabel(pLabel, strText, std::min(fWidth, roomOf(pLabel)));
}

void showBody(cocos2d::ui::Label* pLabel, const std::string& strText, int nMaxChars)
{
    RowText::fitBody(pLabel, strText, nMaxChars);
}

}  // namespace RowLabel
