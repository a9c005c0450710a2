/*
 * Builds a translucent black box around a localized text and lets only one push through at a time.
 * The box is made once per initPanel call, while m_bShowing is raised by a push and lowered by
 * close.
 */
#include "GameUI/CommonUI/WaitNetTipPanel.h"

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const int kTextWidth = 120;
}  // namespace GAME_UNITY_ID

const GLubyte kBoxOpacity = 120;
const float kBoxMargin = 30.0f;

}  // namespace

void WaitNetTipPanel::initSingleton()
{
    initPanel();
}

void WaitNetTipPanel::initPanel()
{
    TipPanel::initPanel();
    CCNode* pText = CCSymbolParser::symbolFromString(
        Singleton<LocalString>::instance()->getStringByKey("98_WaitForConnect"), GAME_UNITY_ID::kTextWidth, nullptr, nullptr, false);
    const CCSize textSize = pText ? pText->getContentSize() : CCSizeZero;
    // A text of 200 by 40 gives a box of 230 by 70, 15 points of margin on each side; without a
    // text the box is 30 by 30.
    CCLayerColor* pBox = CCLayerColor::create(ccc4(0, 0, 0, kBoxOpacity), textSize.width + kBoxMargin,
                                              textSize.height + kBoxMargin);
    // A layer ignores its anchor point by default, which would put its lower-left corner on the
    // centre.
    pBox->ignoreAnchorPointForPosition(false);
    pBox->setAnchorPoint(ccp(0.5f, 0.5f));
    pBox->setPosition(WinEnv::originWinRect().center());
    if (pText) {
        pText->setAnchorPoint(ccp(0.5f, 0.5f));
        pText->setPosition(ccp(pBox->getContentSize().width / 2, pBox->getContentSize().height / 2));
        pBox->addChild(pText);
    }
    getUIRootLayer()->addChild(pBox);
}

void WaitNetTipPanel::pushUIBoard(bool bHideBelow, CCCallFunc* pCallFunc, bool bShowLoading)
{
    if (m_bShowing) return;
    // Raised at the push, not at the opening: the board loads a frame later, and a second push
    // could slip in before that.
    m_bShowing = true;
    TipPanel::pushUIBoard(bHideBelow, pCallFunc, bShowLoading);
}

void WaitNetTipPanel::close()
{
    m_bShowing = false;
    UIBoard::close();
}
