/*
 * Shows a text field of one line inside a clipped box and opens the keyboard on a tap. The field
 * sits in a holder and the holder in the clip; the holder's right edge is pinned to the box's, and
 * its width follows the text. setBoxSize() places all three, while setString() and visit() only
 * refit the holder. Touches are taken only between onEnter() and onExit().
 */
#include "GameUI/InputUI/CCTextInputBox.h"

#include <algorithm>

#include "CoreShared/Cocos2dEx/Nodes/CCClippedNode.h"
#include "ccCreateHelpers.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

CCTextInputBox::CCTextInputBox() : m_pClip(NULL), m_pHolder(NULL), m_pTextField(NULL)
{
}

CCTextInputBox* CCTextInputBox::textFieldWithPlaceHolder(const CCSize& size, const char* pszPlaceHolder,
                                                         const char* pszFontName, float fFontSize,
                                                         CCTextAlignment alignment)
{
    CCTextInputBox* pBox = new CCTextInputBox();
    return ccAutoreleaseOrDelete(pBox, pBox->initTextInputBox(size, pszPlaceHolder, pszFontName, fFontSize, alignment));
}

bool CCTextInputBox::initTextInputBox(const CCSize& size, const char* pszPlaceHolder, const char* pszFontName,
                                      float fFontSize, CCTextAlignment alignment)
{
    if (!CCNode::init()) return false;
    // No dimensions: a field with them would wrap at the box's width instead of running out to the left.
    m_pTextField = CCTextFieldTTF::textFieldWithPlaceHolder(pszPlaceHolder ? pszPlaceHolder : "",
                                                            pszFontName ? pszFontName : "", fFontSize);
    if (!m_pTextField) return false;
    m_pTextField->setHorizontalAlignment(alignment);
    m_pTextField->setAnchorPoint(ccp(0, 0.5f));
    m_pHolder = CCNode::create();
    m_pHolder->setAnchorPoint(ccp(1, 0.5f));
    m_pHolder->addChild(m_pTextField);
    m_pClip = CCClippedNode::create();
    m_pClip->setPosition(CCPointZero);
    m_pClip->addChild(m_pHolder);
    addChild(m_pClip);
    // Has to come last, as it uses the clip, the holder and the field.
    setBoxSize(size);
    return true;
}

// Resize the box through this method: setContentSize() alone would leave the clip and the holder's
// right edge at the old size.
void CCTextInputBox::setBoxSize(const CCSize& size)
{
    setContentSize(size);
    m_pClip->setContentSize(size);
    m_pHolder->setPosition(ccp(size.width, size.height / 2));
    m_pTextField->setPosition(ccp(0, size.height / 2));
    updateInputBoxSize();
}

void CCTextInputBox::updateInputBoxSize()
{
    const CCSize& box = getContentSize();
    // In a box 200 wide, a text of 300 makes the holder 300 wide; pinned at 200, it starts at -100
    // and the first 100 of the text are clipped. A text of 120 leaves the holder at 200, starting
    // at 0.
    const float fTextWidth = m_pTextField->getContentSize().width;
    const CCSize holder(std::max(box.width, fTextWidth), box.height);
    // This runs before each draw, so an unchanged size is not set again.
    if (!m_pHolder->getContentSize().equals(holder)) m_pHolder->setContentSize(holder);
    m_pTextField->setPosition(ccp(0, holder.height / 2));
}

void CCTextInputBox::setString(const char* pszText)
{
    m_pTextField->setString(pszText ? pszText : "");
    updateInputBoxSize();
}

const char* CCTextInputBox::getString()
{
    // The pointer belongs to the field: copy the text before changing it.
    return m_pTextField->getString();
}

bool CCTextInputBox::attachWithIME()
{
    return m_pTextField->attachWithIME();
}

bool CCTextInputBox::detachWithIME()
{
    return m_pTextField->detachWithIME();
}

void CCTextInputBox::setDelegate(CCTextFieldDelegate* pDelegate)
{
    m_pTextField->setDelegate(pDelegate);
}

void CCTextInputBox::onEnter()
{
    CCNode::onEnter();
    setTouchEnabled(true);
}

void CCTextInputBox::onExit()
{
    CCNode::onExit();
    setTouchEnabled(false);
}

void CCTextInputBox::visit()
{
    updateInputBoxSize();
    CCNode::visit();
}

bool CCTextInputBox::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    const CCSize& size = getContentSize();
    // The whole box counts, not just the text, so an empty box can be tapped too.
    return CCRect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(pTouch));
}

void CCTextInputBox::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    const CCSize& size = m_pHolder->getContentSize();
    // The finger must also lift over the holder: a touch dragged off it does not open the
    // keyboard.
    if (CCRect(0, 0, size.width, size.height).containsPoint(m_pHolder->convertTouchToNodeSpace(pTouch))) attachWithIME();
}
