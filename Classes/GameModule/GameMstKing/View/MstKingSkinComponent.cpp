/*
 * Builds a square node from layers and reports touches on it. init stacks the background, the
 * shade and the selection mark, and must succeed before the other methods run, as they use these
 * nodes untested. setMstKingStarVo then hangs a head in the background, and ccTouchBegan passes
 * the stored row to the listeners.
 */
#include "GameModule/GameMstKing/View/MstKingSkinComponent.h"

#include "CCConsole.h"
#include "Common/Units/NodeShown.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/Head.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kNotActivatedMark = "android/ui/MstKing/nonactivated.png";
const GLubyte kShadeOpacity = 120;
// Wider than the 80 of the node: centred on 40, the mark runs from -3 to 83 and shows as a rim of
// 3 on each side.
const float kSelectSize = 86;

}  // namespace

bool MstKingSkinComponent::init()
{
    if (!CCNode::init()) return false;
    const float fSize = kSize;
    const CCPoint centre(fSize / 2, fSize / 2);
    // ccTouchBegan tests touches against this size; a plain CCNode starts with a size of zero.
    setContentSize(CCSize(fSize, fSize));

    m_pBackground = ComponentFactory::createImageOrEmpty("position_bg.png", fSize, fSize);
    m_pBackground->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pBackground->setPosition(centre);
    addChild(m_pBackground);
    // Added to the background before any head, so a head is drawn over it and hiding the head
    // uncovers it.
    if (CCSprite* pMark = CCSprite::create(kNotActivatedMark)) {
        pMark->setAnchorPoint(CCPoint(0.5f, 0.5f));
        pMark->setPosition(centre);
        m_pBackground->addChild(pMark);
    } else {
        CCLog("MstKingSkinComponent: picture \"%s\" cannot be read", kNotActivatedMark);
    }

    CCLayerColor* pShade = CCLayerColor::create(ccc4(0, 0, 0, kShadeOpacity), fSize, fSize);
    pShade->ignoreAnchorPointForPosition(false);
    pShade->setAnchorPoint(CCPointZero);
    pShade->setPosition(CCPointZero);
    pShade->setVisible(false);
    m_pShade = pShade;
    // Siblings of equal order are drawn as added, so the shade covers the background with its
    // head, and the selection mark comes on top.
    addChild(m_pShade);

    m_pSelectMark = ComponentFactory::createImageOrEmpty("bg_light_yellow.png", kSelectSize, kSelectSize);
    m_pSelectMark->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pSelectMark->setPosition(centre);
    m_pSelectMark->setVisible(false);
    addChild(m_pSelectMark);
    return true;
}

void MstKingSkinComponent::setMstKingStarVo(MstKingStarVo* pStarVo)
{
    // Kept without a retain, so the row must outlive this node or be replaced first.
    m_pMstKingStarVo = pStarVo;
    if (m_pHead) m_pHead->removeFromParentAndCleanup(true);
    // Removal may destroy the old head, so the pointer is cleared before the early return for a
    // null row.
    m_pHead = nullptr;
    if (!pStarVo) return;
    m_pHead = Head::create();
    m_pHead->setHeadId(Utils::converToInt(pStarVo->getHeadIcon()));
    m_pHead->setAnchorPoint(CCPointZero);
    m_pHead->setPosition(CCPoint(kSize / 2.0f, kSize / 2.0f));
    m_pBackground->addChild(m_pHead);
}

void MstKingSkinComponent::setSkinSelect(bool bSelect)
{
    m_pSelectMark->setVisible(bSelect);
}

void MstKingSkinComponent::setOwnSkin(bool bOwn)
{
    m_pShade->setVisible(!bOwn);
}

void MstKingSkinComponent::showHeadIcon(bool bShow)
{
    // With no head the call is not remembered: a head made later starts visible.
    if (m_pHead) m_pHead->setVisible(bShow);
}

void MstKingSkinComponent::switchTouchEnable(bool bEnable)
{
    setTouchEnabled(bEnable);
    markAsControl(this, bEnable);
}

bool MstKingSkinComponent::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    // The first star's head, which has no slot, is in no scene and never offered a touch; a head hidden
    // with what holds it takes none either.
    if (!isNodeShownOnScreen(this)) return false;
    const CCPoint origin = convertToWorldSpace(CCPointZero);
    const CCSize& size = getContentSize();
    // With the corner at (200, 100), a touch at (250, 150) is inside and one at (290, 150) is not,
    // as the square ends at x = 280.
    if (!CCRect(origin.x, origin.y, size.width, size.height).containsPoint(pTouch->getLocation())) return false;
    // Copied first, so every listener gets the same row even if one of them gives this head
    // another.
    MstKingStarVo* pRow = m_pMstKingStarVo;
    m_listeners.notifyInterface([pRow](IOnClickSkinEvent* pListener) { pListener->onClickHeadEvent(pRow); });
    return true;
}
