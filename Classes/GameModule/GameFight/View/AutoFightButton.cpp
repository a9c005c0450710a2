/*
 * Steps a button through a ring of images and tells a listener about each tap. Attaching finds the
 * images in the layout and puts the node beside them; from then on setImageByIndex is the one
 * place that swaps the visible image, and it moves the touch area along. A tap goes from
 * ccTouchBegan to ccTouchEnded and stepState, which notifies through the virtual onStateChange.
 * The automatic-fight variant overrides that hook to set the live mode's flag, and refuses taps in
 * battles that do not allow it.
 */
#include "GameModule/GameFight/View/AutoFightButton.h"

#include <string>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "GameModule/GameFight/View/HudWidgets.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const int kNoAutoFightCode = 10000;
const char* const kLayoutFile = "FightUI.ExportJson";
const char* const kAutoRunAction = "auto_run";

}  // namespace

MultiStateButton::MultiStateButton(int nStateCount) : m_nStateCount(nStateCount) {}

template <class T>
T* MultiStateButton::attachButton(T* pButton, Widget* pRoot, const char* pszBox, const char* pszPrefix)
{
    // Handed to the pool first, so that a layout fault raised while attaching does not leak it.
    pButton->autorelease();
    // The three-argument attach is virtual, so a derived button can extend it. On failure nothing
    // else holds the button, and the pool frees it.
    if (!pButton->init() || !pButton->attachToWidgetWithRoot(pRoot, pszBox, pszPrefix)) return nullptr;
    return pButton;
}

MultiStateButton* MultiStateButton::attachWidgetWithRoot(Widget* pRoot, const char* pszBox, int nStateCount,
                                                         const char* pszPrefix)
{
    return attachButton(new MultiStateButton(nStateCount), pRoot, pszBox, pszPrefix);
}

bool MultiStateButton::attachToWidgetWithRoot(Widget* pRoot, const char* pszBox, const char* pszPrefix)
{
    if (!CCWidgetLayer::attachToWidgetWithRoot(pRoot, pszBox)) {
        // The lookup is repeated for its report alone: it names the missing box, and its result is
        // not used.
        findHudWidget<Widget>(pRoot, pszBox, "pBoxWidget");
        return false;
    }
    if (m_nStateCount < 1) {
        reportMissingHudWidget("pImageView");
        return false;
    }

    const std::string strPrefix = std::string("img_") + pszPrefix + "_";
    // One slot more than there are states, so that a state number indexes its image directly and
    // slot 0 is left for the unusable look.
    m_images.assign(m_nStateCount + 1, nullptr);
    // Image 0 may be missing: the unusable look then shows nothing.
    m_images[0] = findWidget<Widget>(pRoot, (strPrefix + "0").c_str());
    for (int i = 1; i <= m_nStateCount; ++i) {
        Widget* pImage = findHudWidget<Widget>(pRoot, (strPrefix + std::to_string(i)).c_str(), "pImageView");
        if (!pImage) return false;
        pImage->setVisible(false);
        m_images[i] = pImage;
    }
    // The button becomes a sibling of the images, which lets coverShownImage use an image's
    // position without converting it.
    if (Widget* pParent = dynamic_cast<Widget*>(m_images[m_nStateCount]->getParent()))
        pParent->addNode(this);
    m_pShownImage = nullptr;
    m_nCurrentState = 1;
    setImageByIndex(1, false);
    return true;
}

Widget* MultiStateButton::getImage(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_images.size()) ? m_images[nIndex] : nullptr;
}

void MultiStateButton::onStateChange(int nState)
{
    if (m_stateCallback) m_stateCallback(nState);
}

void MultiStateButton::setImageByIndex(int nIndex, bool bNotify)
{
    if (m_pShownImage) m_pShownImage->setVisible(false);
    // An index without an image gives null here: the old image is hidden and nothing takes its
    // place.
    m_pShownImage = getImage(nIndex);
    if (m_pShownImage) m_pShownImage->setVisible(true);
    // Index 0 is a look and not a state. A button disabled in state 2 therefore still remembers 2
    // and shows it again once enabled.
    if (nIndex != 0) m_nCurrentState = nIndex;
    coverShownImage();
    if (bNotify) onStateChange(nIndex);
}

void MultiStateButton::coverShownImage()
{
    // The position is valid for this node only while both share a parent; otherwise the area stays
    // where it was.
    if (m_pShownImage && m_pShownImage->getParent() == getParent()) {
        const CCSize size = m_pShownImage->getSize();
        const float fWidth = size.width * m_pShownImage->getScaleX();
        const float fHeight = size.height * m_pShownImage->getScaleY();
        const CCPoint anchor = m_pShownImage->getAnchorPoint();
        const CCPoint at = m_pShownImage->getPosition();
        // The node is placed by its lower left corner, the image by its anchor. An image 80 by 40
        // after scaling, anchored at its middle and standing at (100, 50), puts the node at (60,
        // 30).
        setPosition(ccp(at.x - anchor.x * fWidth, at.y - anchor.y * fHeight));
        setContentSize(CCSize(fWidth, fHeight));
    }
    // The mark depends on the image, both flags and the touch state, so every setter that changes
    // one of them ends up here.
    markAsControl(this, m_pShownImage && m_bEnable && !m_bUnused && isTouchEnabled());
}

void MultiStateButton::setupTouch()
{
    setTouchEnabled(true);
    coverShownImage();
}

void MultiStateButton::releaseTouch()
{
    setTouchEnabled(false);
    coverShownImage();
}

void MultiStateButton::setUnused(bool bUnused)
{
    m_bUnused = bUnused;
    coverShownImage();
}

void MultiStateButton::setEnable(bool bEnable)
{
    m_bEnable = bEnable;
    setImageByIndex(m_bEnable && !m_bUnused ? m_nCurrentState : 0, false);
}

bool MultiStateButton::isOnShownImage(CCTouch* pTouch) const
{
    return m_pShownImage && m_pShownImage->hitTest(pTouch->getLocation());
}

bool MultiStateButton::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    return m_bEnable && !m_bUnused && isOnShownImage(pTouch);
}

void MultiStateButton::ccTouchMoved(CCTouch*, CCEvent*) {}

void MultiStateButton::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    // A finger that slid off the image before lifting changes nothing.
    if (isOnShownImage(pTouch)) stepState();
}

void MultiStateButton::stepState()
{
    Sound::playClick();
    // The modulus runs over n + 1 values and 0 is skipped. With two states, 1 gives 2 % 3 = 2, and
    // 2 gives 3 % 3 = 0, which becomes 1.
    int nNext = (m_nCurrentState + 1) % (m_nStateCount + 1);
    if (nNext == 0) nNext = 1;
    setImageByIndex(nNext, true);
}

AutoFightButton* AutoFightButton::attachWidgetWithRoot(Widget* pRoot, const char* pszBox, const char* pszPrefix)
{
    return attachButton(new AutoFightButton(), pRoot, pszBox, pszPrefix);
}

void AutoFightButton::onStateChange(int nState)
{
    // Reached through a notifying image change; setEnable and attaching pass false and leave the
    // mode's flag alone.
    Singleton<PlayFightMode>::instance()->setAutoMode(nState == kStateOn);
}

void AutoFightButton::setImageByIndex(int nIndex, bool bNotify)
{
    CCAutoState::dumpAutoState();
    MultiStateButton::setImageByIndex(nIndex, bNotify);
    if (getCurrentState() != kStateOn) return;
    if (extension::ActionObject* pAction =
            extension::ActionManager::shareManager()->getActionByName(kLayoutFile, kAutoRunAction))
        pAction->play();
}

void AutoFightButton::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    // Asked at each tap, before the base class steps, so a refused tap changes neither the state
    // nor the mode.
    if (!Singleton<FightManager>::instance()->checkCanAutoFight()) {
        Singleton<TipsManager>::instance()->showTipsByModuleAndResultCode(Module_Fight, kNoAutoFightCode, -1);
        return;
    }
    MultiStateButton::ccTouchEnded(pTouch, pEvent);
}
