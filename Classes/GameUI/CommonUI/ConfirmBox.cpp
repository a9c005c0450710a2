/*
 * Builds a two-button question box in code and lets one holder reuse it for later requests. The
 * holder makes the box on the first request, refills it afterwards, centres it and pushes it as a
 * board unless it is already in use. A button press runs that button's call and then closes the
 * box. The in-use flag, set in onOpen and cleared in onClose, decides between pushing the box and
 * changing it in place. The box retains both calls until new ones replace them or it closes.
 */
#include "GameUI/CommonUI/ConfirmBox.h"

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/GameButton.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const int kFontSize = 22;
}  // namespace GAME_UNITY_ID

// Light lettering: the box's panel and title plate are dark.
const ccColor3B kTitleColor = {255, 221, 140};
const ccColor3B kContentColor = {240, 232, 220};
const ccColor3B kButtonTitleColor = {255, 201, 159};
const CCSize kBoxSize = CCSizeMake(470, 270);
const CCSize kContentSize = CCSizeMake(380, 120);

const char* boxFontName()
{
    return Singleton<LocalString>::instance()->getStringByKey("0_font");
}

// The label comes back retained, so it survives until place() gives it a parent; the destructor
// gives this reference back.
CCLabelTTF* createBoxLabel(const std::string& strText, const ccColor3B& color)
{
    CCLabelTTF* pLabel =
        ComponentFactory::createLabelTTF(strText.c_str(), CCPointZero, color, GAME_UNITY_ID::kFontSize, kCCTextAlignmentLeft);
    pLabel->setFontName(boxFontName());
    pLabel->retain();
    return pLabel;
}

// May return null when the factory makes no button, and createChildren then refuses the box. A
// button that was made is retained for the destructor, like the labels.
GameButton* createBoxButton(const std::string& strText, CCObject* pTarget, SEL_MenuHandler selector)
{
    GameButton* pButton =
        ComponentFactory::createUIButton(strText.c_str(), "1", pTarget, selector, GAME_UNITY_ID::kFontSize, kButtonTitleColor);
    CC_SAFE_RETAIN(pButton);
    return pButton;
}

// Placed by fractions of the box's size.
void place(CCNode* pBox, CCNode* pChild, float fX, float fY)
{
    // A missing picture is skipped, so the box is still built without its panel or title plate.
    if (!pChild) return;
    // With the 470 x 270 box, the fractions 0.3 and 0.1 put the confirm button at (141, 27), and
    // 0.7 puts the cancel button at x 329.
    pChild->setPosition(ccp(kBoxSize.width * fX, kBoxSize.height * fY));
    pBox->addChild(pChild);
}

}  // namespace

ConfirmBoxWith2Btn::ConfirmBoxWith2Btn(const std::string& strTitle, const std::string& strContent,
                                       const std::string& strFirst, CCCallFunc* pFirstCall,
                                       const std::string& strSecond, CCCallFunc* pSecondCall)
{
    m_pTitleLabel = createBoxLabel(strTitle, kTitleColor);
    m_pContentLabel = createBoxLabel(strContent, kContentColor);
    m_pContentLabel->setDimensions(kContentSize);
    // Anchored at its bottom middle, the 120-high text block placed at 0.3 of the height stands on
    // y 81 and reaches up to 201, between the buttons and the title.
    m_pContentLabel->setAnchorPoint(ccp(0.5f, 0));
    m_pConfirmBtn = createBoxButton(strFirst, this, menu_selector(ConfirmBoxWith2Btn::confirmBtnClick));
    m_pCancelBtn = createBoxButton(strSecond, this, menu_selector(ConfirmBoxWith2Btn::cancelBtnClick));
    setCalls(pFirstCall, pSecondCall);
}

ConfirmBoxWith2Btn::~ConfirmBoxWith2Btn()
{
    CC_SAFE_RELEASE(m_pTitleLabel);
    CC_SAFE_RELEASE(m_pContentLabel);
    CC_SAFE_RELEASE(m_pConfirmBtn);
    CC_SAFE_RELEASE(m_pCancelBtn);
    setCalls(nullptr, nullptr);
}

bool ConfirmBoxWith2Btn::init()
{
    return CCNode::init() && createChildren();
}

bool ConfirmBoxWith2Btn::createChildren()
{
    // Without its button pictures the box cannot be answered.
    if (!m_pConfirmBtn || !m_pCancelBtn) return false;
    setContentSize(kBoxSize);
    place(this, ComponentFactory::createImage("bg_panel_3.png", 475, 234), 0.5f, 0.5f);
    place(this, ComponentFactory::createImage("bg_title_2.png", 300, 45), 0.5f, 0.89f);
    place(this, m_pTitleLabel, 0.5f, 0.9f);
    place(this, m_pContentLabel, 0.5f, 0.3f);
    place(this, m_pConfirmBtn, 0.3f, 0.1f);
    place(this, m_pCancelBtn, 0.7f, 0.1f);
    return true;
}

bool ConfirmBoxWith2Btn::getIsConfirmboxInUse()
{
    return m_bConfirmboxInUse;
}

void ConfirmBoxWith2Btn::setIsConfirmboxInUse(bool bInUse)
{
    m_bConfirmboxInUse = bInUse;
}

void ConfirmBoxWith2Btn::initWithContent(const std::string& strTitle, const std::string& strContent,
                                         const std::string& strFirst, CCCallFunc* pFirstCall,
                                         const std::string& strSecond, CCCallFunc* pSecondCall)
{
    m_pTitleLabel->setString(strTitle.c_str());
    m_pContentLabel->setString(strContent.c_str());
    if (m_pConfirmBtn) m_pConfirmBtn->setString(strFirst.c_str());
    if (m_pCancelBtn) m_pCancelBtn->setString(strSecond.c_str());
    setCalls(pFirstCall, pSecondCall);
}

void ConfirmBoxWith2Btn::setCalls(CCCallFunc* pFirstCall, CCCallFunc* pSecondCall)
{
    // The new calls are retained before the old ones are released: a caller may pass the very call
    // the box already holds, and releasing first could destroy it.
    CC_SAFE_RETAIN(pFirstCall);
    CC_SAFE_RETAIN(pSecondCall);
    CC_SAFE_RELEASE(m_pConfirmCall);
    CC_SAFE_RELEASE(m_pCancelCall);
    m_pConfirmCall = pFirstCall;
    m_pCancelCall = pSecondCall;
}

void ConfirmBoxWith2Btn::runAndClose(CCCallFunc* pCall)
{
    // Held for the run: the call may ask the box for a new request.
    CC_SAFE_RETAIN(pCall);
    // The call runs before close() because onClose lets both calls go.
    if (pCall) pCall->execute();
    CC_SAFE_RELEASE(pCall);
    close();
}

void ConfirmBoxWith2Btn::confirmBtnClick(CCObject*)
{
    runAndClose(m_pConfirmCall);
}

void ConfirmBoxWith2Btn::cancelBtnClick(CCObject*)
{
    runAndClose(m_pCancelCall);
}

void ConfirmBoxWith2Btn::onOpen()
{
    UIBoard::onOpen();
    setIsConfirmboxInUse(true);
}

void ConfirmBoxWith2Btn::onClose()
{
    UIBoard::onClose();
    setIsConfirmboxInUse(false);
    // A CCCallFunc retains its target, so keeping the calls past the close would keep those
    // objects alive too.
    setCalls(nullptr, nullptr);
}

ConfirmBox::~ConfirmBox()
{
    CC_SAFE_RELEASE(m_pBox);
}

void ConfirmBox::showConfirmBoxWith2Btn(const std::string& strTitle, const std::string& strContent,
                                        const std::string& strFirst, CCCallFunc* pFirstCall,
                                        const std::string& strSecond, CCCallFunc* pSecondCall)
{
    if (!m_pBox) {
        ConfirmBoxWith2Btn* pBox =
            new ConfirmBoxWith2Btn(strTitle, strContent, strFirst, pFirstCall, strSecond, pSecondCall);
        if (!pBox->init()) {
            CCLog("ConfirmBox: the box cannot be built; nothing is shown");
            // This drops the only reference and destroys the failed box. m_pBox stays null, so the
            // next request tries to build it again.
            pBox->release();
            return;
        }
        // The reference from new passes to the holder, which keeps the box across closes and
        // releases it in its destructor.
        m_pBox = pBox;
    } else {
        m_pBox->initWithContent(strTitle, strContent, strFirst, pFirstCall, strSecond, pSecondCall);
    }
    // With the anchor respected and set to the middle, the position names the box's centre, so
    // half the window size centres it.
    m_pBox->ignoreAnchorPointForPosition(false);
    m_pBox->setAnchorPoint(ccp(0.5f, 0.5f));
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_pBox->setPosition(ccp(win.width / 2, win.height / 2));
    if (!m_pBox->getIsConfirmboxInUse())
        m_pBox->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}
