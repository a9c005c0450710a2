/*
 * Builds images, labels and buttons in code from cached sprite frames and the localized game font.
 * Both kinds of button can be named by a short stem, which one helper turns into the names of the
 * two pictures; one createUIButton overload takes full frame names instead. Nothing here loads a
 * sheet, so the frames have to be cached before a call.
 */
#include "GameUI/Component/ComponentFactory.h"

#include <string>

#include "Common/Common.h"
#include "Common/CommonImp.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/LanguageManager.h"
#include "GameUI/Component/GameButton.h"
#include "UIButton.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// The font name is a localized string, looked up again on each call.
const char* gameFontName()
{
    return Singleton<LocalString>::instance()->getStringByKey("0_YHFontName");
}

}  // namespace

std::string ComponentFactory::buttonFrame(const char* pszButtonName, bool bPressed)
{
    // The name "add" gives "btn_add_default.png", or "btn_add_down.png" when pressed.
    return std::string("btn_") + pszButtonName + (bPressed ? "_down.png" : "_default.png");
}

CCScale9Sprite* ComponentFactory::createImage(const char* pszFrameName, double fWidth, double fHeight)
{
    CCSpriteFrame* pFrame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(pszFrameName);
    if (!pFrame) return nullptr;
    // An empty cap rectangle makes the nine-slice sprite split the frame into equal thirds.
    CCScale9Sprite* pImage = CCScale9Sprite::createWithSpriteFrame(pFrame, CCRectZero);
    if (pImage) pImage->setPreferredSize(CCSizeMake(static_cast<float>(fWidth), static_cast<float>(fHeight)));
    return pImage;
}

CCNode* ComponentFactory::createImageOrEmpty(const char* pszFrameName, double fWidth, double fHeight)
{
    if (CCNode* pImage = createImage(pszFrameName, fWidth, fHeight)) return pImage;
    CCLog("ComponentFactory: frame \"%s\" is not cached; an empty node stands in", pszFrameName);
    CCNode* pEmpty = CCNode::create();
    pEmpty->setContentSize(CCSize(static_cast<float>(fWidth), static_cast<float>(fHeight)));
    return pEmpty;
}

CCLabelTTF* ComponentFactory::createLabelTTF(const char* pszText, const CCPoint& position, const ccColor3B& color,
                                             int nFontSize, CCTextAlignment alignment)
{
    CCLabelTTF* pLabel = CCLabelTTF::create(pszText, gameFontName(), static_cast<float>(nFontSize));
    pLabel->setColor(color);
    pLabel->setHorizontalAlignment(alignment);
    pLabel->setPosition(position);
    return pLabel;
}

ui::Button* ComponentFactory::createButton(const char* pszTitle, const char* pszButtonName, CCObject* pTarget,
                                           ui::SEL_TouchEvent selector, int nFontSize, const ccColor3B& color)
{
    ui::Button* pButton = ui::Button::create();
    // The plist type makes the button look both names up among the cached frames, not as image
    // files.
    pButton->loadTextures(buttonFrame(pszButtonName, false).c_str(), buttonFrame(pszButtonName, true).c_str(), "",
                          ui::UI_TEX_TYPE_PLIST);
    pButton->addTouchEventListener(pTarget, selector);
    pButton->setTitleFontName(gameFontName());
    pButton->setTitleText(pszTitle);
    pButton->setTitleColor(color);
    pButton->setTitleFontSize(static_cast<float>(nFontSize));
    pButton->setTouchEnabled(true);
    return pButton;
}

// Passes on the null that GameButton::create returns when a frame is not cached.
GameButton* ComponentFactory::createUIButton(const char* pszTitle, const char* pszNormalFrame,
                                             const char* pszPressedFrame, CCObject* pTarget, SEL_MenuHandler selector,
                                             int nFontSize, const ccColor3B& color)
{
    return GameButton::create(pszTitle, pszNormalFrame, pszPressedFrame, pTarget, selector, nFontSize, color);
}

GameButton* ComponentFactory::createUIButton(const char* pszTitle, const char* pszButtonName, CCObject* pTarget,
                                             SEL_MenuHandler selector, int nFontSize, const ccColor3B& color)
{
    // The temporary strings live until the end of the whole expression, so both c_str() pointers
    // stay valid during the create call.
    return GameButton::create(pszTitle, buttonFrame(pszButtonName, false).c_str(),
                              buttonFrame(pszButtonName, true).c_str(), pTarget, selector, nFontSize, color);
}

