/*
 * Builds a notice frame around a content node and runs a stored action when its button is
 * released. init() makes the button and its captioned image, createWordBg() puts the content on an
 * inner plate, and createNodeBg() gathers plate, title and button in the outer frame. The plate
 * has to exist before the outer frame is built, because createNodeBg() moves it only if it is
 * already there.
 */
#include "GameModule/GameLogin/View/AutoSizeNodeWithButton.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/RetainInto.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/LanguageManager.h"
#include "GameUI/Component/ComponentFactory.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// Texts narrower than this keep the smallest frame.
const float kNarrowText = 600;
const float kButtonScaleX = 5.0f / 3.0f;

// A width at least the smallest, else the text's with the margin.
float framedWidth(float fTextWidth, float fSmallest, float fMargin)
{
    // With 620 and 20, a text 500 wide gives 620 and one 700 wide gives 720. At exactly 600 the
    // sum is 620 as well, so the width does not jump at the limit.
    return fTextWidth < kNarrowText ? fSmallest : fTextWidth + fMargin;
}

// Detaching drops the old parent's reference, so the caller must make sure something else holds
// the node until addChild() takes it. Passing false keeps the node's running actions and
// schedules.
void moveTo(CCNode* pNode, CCNode* pParent, const CCPoint& anchor, const CCPoint& position)
{
    if (pNode->getParent()) pNode->removeFromParentAndCleanup(false);
    pNode->setAnchorPoint(anchor);
    pNode->setPosition(position);
    pParent->addChild(pNode);
}

}  // namespace

AutoSizeNodeWithButton::AutoSizeNodeWithButton() = default;

AutoSizeNodeWithButton::~AutoSizeNodeWithButton()
{
    CC_SAFE_RELEASE(m_pButton);
    CC_SAFE_RELEASE(m_pCloseAction);
    CC_SAFE_RELEASE(m_pButtonImage);
}

bool AutoSizeNodeWithButton::init()
{
    if (!TowerRewardAutosizeNode::init()) return false;
    m_pButton = ComponentFactory::createButton(
        "", "red", this, toucheventselector(AutoSizeNodeWithButton::onBtnClick), 22, ccc3(255, 201, 159));
    m_pButtonImage = ComponentFactory::createImage("btn_confirm.png", 28, 28);
    if (!m_pButton || !m_pButtonImage) {
        CCLog("AutoSizeNodeWithButton: the frames of the confirm button are not loaded");
        // Neither object has been retained yet; clearing the pointers stops the destructor from
        // releasing references this node never took.
        m_pButton = nullptr;
        m_pButtonImage = nullptr;
        return false;
    }
    // The button and its image get no parent before createNodeBg(), so these references keep them
    // alive until then.
    m_pButton->retain();
    // Only the button is stretched. The image and caption are not its children and keep their
    // proportions.
    m_pButton->setScaleX(kButtonScaleX);
    m_pButtonImage->retain();
    m_pButtonImage->setAnchorPoint(ccp(0.5f, 0.5f));
    const CCSize image = m_pButtonImage->getContentSize();
    // The caption hangs on the image and moves with it. At an image width of 28 it starts at 33.6,
    // just right of the image.
    CCLabelTTF* pLabel = ComponentFactory::createLabelTTF(
        Singleton<LocalString>::instance()->getStringByKey("0_AlertIKnowConfirm"),
        ccp(image.width * 1.2f, image.height * 0.5f), gDarkYellow, 24, kCCTextAlignmentLeft);
    pLabel->setAnchorPoint(ccp(0, 0.5f));
    m_pButtonImage->addChild(pLabel);
    return true;
}

void AutoSizeNodeWithButton::createWordBg()
{
    const CCSize text = m_pContentNode->getContentSize();
    setWordBg(
        ComponentFactory::createImage("word_bg.png", framedWidth(text.width, 620, 20), text.height + 70));
    if (!m_pWordBg) return;
    const CCSize bg = m_pWordBg->getContentSize();
    moveTo(m_pContentNode, m_pWordBg, ccp(0.5f, 0.5f), ccp(bg.width / 2, bg.height / 2));
    addSplitLines();
}

void AutoSizeNodeWithButton::createNodeBg()
{
    const CCSize text = m_pContentNode->getContentSize();
    // A text 100 high gets a plate of 170 and a frame of 310. The plate stands at 80 and ends at
    // 250, which leaves the button below it and the title, at 280, above it.
    CCScale9Sprite* pFrame =
        ComponentFactory::createImage("bg_chat.png", framedWidth(text.width, 640, 40), text.height + 210);
    setNodeBg(pFrame);
    if (!pFrame) return;
    const CCSize frame = pFrame->getContentSize();
    setContentSize(frame);
    pFrame->setAnchorPoint(CCPointZero);
    pFrame->setPosition(CCPointZero);
    addChild(pFrame);
    if (m_pWordBg) moveTo(m_pWordBg, pFrame, ccp(0.5f, 0), ccp(frame.width / 2, 80));
    moveTo(m_pTitleHolder, pFrame, m_pTitleHolder->getAnchorPoint(), ccp(frame.width / 2, frame.height - 30));
    moveTo(m_pButton, pFrame, ccp(0.5f, 0), ccp(frame.width / 2, 10));
    // Added after the button, so it draws on top of it; the shift of 45 to the left makes room for
    // the caption.
    moveTo(m_pButtonImage, pFrame, ccp(0.5f, 0.5f), ccp(frame.width / 2 - 45, 41));
}

void AutoSizeNodeWithButton::onBtnClick(CCObject*, TouchEventType type)
{
    if (type != TOUCH_EVENT_ENDED || !m_pCloseAction) return;
    // The action may replace itself while it runs.
    CCCallFunc* pAction = m_pCloseAction;
    // Replacing the action from inside it could release the last reference; this one keeps it
    // valid until execute() returns.
    pAction->retain();
    pAction->execute();
    pAction->release();
}

void AutoSizeNodeWithButton::setCloseAction(CCCallFunc* pAction)
{
    retainInto(m_pCloseAction, pAction);
}
