/*
 * Builds a figure out of three stacked layers, with the shadow and the armature both in the body
 * layer. A skin is loaded once and has to be unloaded before another can take its place; the
 * armature is borrowed from the unit skin cache and handed back on unload or destruction. Facing
 * is an x scale of 1 or -1 on the armature alone, worked out from a stored base facing. Hit
 * testing runs from isHit through getUnitRect to getCurrentFrameName, which finds the picture
 * whose size gives the area.
 */
#include "GameUI/Figure/GameUnit.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameCache/UnitSkinCache.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kShadowFile = "Common/Shadow.png";
const char* const kStillMovement = "static";
// The bone that carries a figure's whole picture; older skins call it playerAnimation.
const char* const kFigureBone = "animation";
const char* const kPlayerFigureBone = "playerAnimation";
// The hit area reaches this far below the feet, for figures whose feet sit on the frame's lower edge.
const float kHitBelowFeet = 20.0f;
}  // namespace

GameUnit::GameUnit()
    : m_pTopLayer(CCNode::create()),
      m_pBodyLayer(CCNode::create()),
      m_pBottomLayer(CCNode::create()),
      m_pShadow(NULL),
      m_ptOrgPosition(CCPointZero),
      m_pBodyArmature(NULL),
      m_bLeftToRight(true),
      m_bDefaultLeftToRight(true)
{
    // Children of equal z order draw in the order they were added, so the bottom layer has to come
    // first and the top layer last.
    addChild(m_pBottomLayer);
    addChild(m_pBodyLayer);
    addChild(m_pTopLayer);
}

GameUnit::~GameUnit()
{
    // A virtual call in a destructor runs this class's own version, so an override of unloadSkin
    // in a derived class is not reached from here.
    unloadSkin();
}

void GameUnit::loadSkin(const std::string& strSkinPath, const std::string& strSkinName)
{
    // Checked before the cache counts out an armature nobody would give back.
    CCAssert(!m_pBodyArmature, "!m_pBodyArmature");
    if (m_pBodyArmature) return;
    // Goes on to the virtual overload below, so a subclass that overrides that one also sees skins
    // loaded by name.
    loadSkin(Singleton<UnitSkinCache>::instance()->loadUnitSkin(strSkinName.c_str(), strSkinPath.c_str()));
}

void GameUnit::loadSkin(CCArmature* pBody)
{
    CCAssert(!m_pBodyArmature, "!m_pBodyArmature");
    // CCAssert can be compiled out, so this return is what keeps a second body from overwriting
    // the pointer to the first. A null body leaves the figure without a shadow too.
    if (m_pBodyArmature || !pBody) return;
    m_pShadow = CCSprite::create((uiPath + kShadowFile).c_str());
    if (m_pShadow) {
        m_pShadow->setScale(0.5f);
        // Added before the armature at the same z order, so the body draws over it.
        m_pBodyLayer->addChild(m_pShadow);
    }
    m_pBodyArmature = pBody;
    // playMovement works on m_pBodyArmature, so the pointer must be set before this call.
    playMovement(0);
    m_pBodyLayer->addChild(m_pBodyArmature);
}

void GameUnit::unloadSkin()
{
    if (!m_pBodyArmature) return;
    // The layer gives up its reference here; the calls below still use the pointer and live on the
    // reference held outside the layer.
    m_pBodyLayer->removeChild(m_pBodyArmature, true);
    // A figure freed at exit after the cache does not bring a new cache back; it gives back what the gone
    // cache still held for it.
    if (UnitSkinCache* pCache = Singleton<UnitSkinCache>::peekInstance())
        pCache->unloadUnitSkin(m_pBodyArmature);
    else
        UnitSkinCache::releaseLeftOver(m_pBodyArmature);
    // With the pointer cleared, a second unload, such as the destructor's after an explicit one,
    // returns at once, and loadSkin accepts a new body.
    m_pBodyArmature = NULL;
    if (m_pShadow) m_pShadow->removeFromParent();
    m_pShadow = NULL;
}

void GameUnit::playMovement(int nIndex)
{
    if (!m_pBodyArmature) return;
    CCArmatureAnimation* pAnimation = m_pBodyArmature->getAnimation();
    if (nIndex < 0 || nIndex >= pAnimation->getMovementCount()) {
        CCLog("GameUnit: skin %s has no movement %d", m_pBodyArmature->getName().c_str(), nIndex);
        return;
    }
    pAnimation->playWithIndex(nIndex);
}

void GameUnit::setBodyScaleX(float fScaleX)
{
    if (m_pBodyArmature) m_pBodyArmature->setScaleX(fScaleX);
}

void GameUnit::setDirection(UnitDirection eDirection)
{
    // Sets the scale without touching m_bLeftToRight, so a later resetFace goes back to the stored
    // facing.
    if (eDirection == kUnitDirectionRight) setBodyScaleX(1.0f);
    else if (eDirection == kUnitDirectionLeft) setBodyScaleX(-1.0f);
}

void GameUnit::setLeftTORight(bool bLeftToRight)
{
    m_bLeftToRight = bLeftToRight;
    setBodyScaleX(facingScale());
}

void GameUnit::setFlipX(bool bFlip)
{
    // Mirrors against the stored facing rather than the current scale, so flipping twice with true
    // does not turn the figure back.
    setBodyScaleX(bFlip ? -facingScale() : facingScale());
}

void GameUnit::setFace(bool bLeftToRight)
{
    // With a skin drawn left to right and a stored facing of false, facingScale is -1: asking for
    // true differs from the stored facing and gives 1, asking for false matches it and gives -1.
    // The stored facing stays as it was.
    setBodyScaleX(bLeftToRight == m_bLeftToRight ? facingScale() : -facingScale());
}

void GameUnit::resetFace()
{
    setBodyScaleX(facingScale());
}

void GameUnit::setRotation(float fAngle)
{
    // Turns the shadow and the body but not the node itself, so the area isHit tests stays
    // upright.
    if (m_pShadow) m_pShadow->setRotation(fAngle);
    if (m_pBodyArmature) m_pBodyArmature->setRotation(fAngle);
}

void GameUnit::onAnimationFrame(CCBone*, const char*, int, int) {}

void GameUnit::onMovementEvent(CCArmature*, MovementEventType, const char*) {}

std::string GameUnit::getCurrentFrameName(const std::string& strMovement, int nFrame)
{
    if (!m_pBodyArmature) return "";
    const std::string& strSkin = m_pBodyArmature->getName();
    const std::string strMoveName = strMovement.empty() ? kStillMovement : strMovement;
    CCArmatureDataManager* pManager = CCArmatureDataManager::sharedArmatureDataManager();

    // Two lookups under the skin's name: the animation data gives the frame and its display index,
    // then the armature data gives the name of the picture at that index.
    CCAnimationData* pAnimation = pManager->getAnimationData(strSkin.c_str());
    CCMovementData* pMovement = pAnimation ? pAnimation->getMovement(strMoveName.c_str()) : NULL;
    CCMovementBoneData* pMoveBone = pMovement ? pMovement->getMovementBoneData(kFigureBone) : NULL;
    CCFrameData* pFrame = NULL;
    if (pMoveBone) {
        pFrame = pMoveBone->getFrameData(nFrame);
        if (!pFrame) pFrame = pMoveBone->getFrameData(0);
    }
    if (!pFrame) {
        CCLog("GameUnit: skin %s has no frames of movement %s", strSkin.c_str(), strMoveName.c_str());
        return "";
    }

    CCArmatureData* pArmatureData = pManager->getArmatureData(strSkin.c_str());
    CCBoneData* pBoneData = NULL;
    if (pArmatureData) {
        pBoneData = pArmatureData->getBoneData(kFigureBone);
        if (!pBoneData) pBoneData = pArmatureData->getBoneData(kPlayerFigureBone);
    }
    // A skin without a figure bone is a broken file, not a reason to stop the client.
    if (!pBoneData) {
        CCLog("GameUnit: skin %s has no bone %s or %s (boneDataEg)", strSkin.c_str(), kFigureBone,
              kPlayerFigureBone);
        return "";
    }
    CCDisplayData* pDisplay = pBoneData->getDisplayData(pFrame->displayIndex);
    return pDisplay ? pDisplay->displayName : "";
}

CCRect GameUnit::getUnitRect()
{
    if (!m_pBodyArmature) return CCRectZero;
    // Frame 0 is asked for whatever frame is showing, so the area holds still while a movement
    // plays.
    const std::string strFrame = getCurrentFrameName(m_pBodyArmature->getAnimation()->getCurrentMovementID(), 0);
    if (strFrame.empty()) return CCRectZero;
    CCSpriteFrame* pFrame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(strFrame.c_str());
    if (!pFrame) {
        CCLog("GameUnit: sprite frame %s is not loaded", strFrame.c_str());
        return CCRectZero;
    }
    const CCSize& size = pFrame->getRect().size;
    // In the figure's own space with the feet at the origin: a frame of 100 by 160 gives x from
    // -50 to 50 and y from -20 to 160.
    return CCRectMake(-size.width / 2, -kHitBelowFeet, size.width, size.height + kHitBelowFeet);
}

bool GameUnit::isHit(const CCPoint& worldPoint)
{
    // The empty rectangle of a figure without a frame would still hold its own origin.
    const CCRect rect = getUnitRect();
    return rect.size.width > 0 && rect.size.height > 0 && rect.containsPoint(convertToNodeSpace(worldPoint));
}
