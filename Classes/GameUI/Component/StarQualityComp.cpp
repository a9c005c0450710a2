/*
 * Builds centred rows of big stars in three variants that share addStar and layoutStars. Each
 * setStarCount empties the row, adds its stars and lays them out last, so a call replaces the row
 * rather than extending it. The base row adds glitter, the second fills up with dimmed stars, and
 * the third caps the count and remembers its last star for the blink and the arrival.
 */
#include "GameUI/Component/StarQualityComp.h"

#include "GameUI/Component/IconParts.h"
#include "GameUI/Component/UnitRecords.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const float kStarSpacing = -4.0f;
}  // namespace GAME_UNITY_ID

const char* kBigStarFrame = "icon_star_big.png";
const GLubyte kDimmedOpacity = 100;
const float kBlinkSeconds = 0.7f;
const float kArrivalSeconds = 0.3f;

// The glitter of a row of that many stars; null when the row has none.
const char* starArmatureName(int nCount)
{
    // Counts above 5 share the animation of 5.
    if (nCount >= 5) return "wuxing";
    if (nCount == 4) return "sixing";
    if (nCount == 3) return "sanxing";
    return nullptr;
}

}  // namespace

bool StarQualityComp::init()
{
    if (!CCAlignNode::init()) return false;
    setAlignMode(kNodeAlignCenter);
    return true;
}

void StarQualityComp::setStarCount(int nCount)
{
    removeAllChildrenWithCleanup(true);
    // The full count goes along with each star, because the glitter depends on the length of the
    // row and not on the star's place in it.
    for (int i = 0; i < nCount; ++i) addStarAnimation(addStar(), nCount);
    layoutStars();
}

void StarQualityComp::addStarAnimation(CCSprite* pStar, int nCount)
{
    const char* pszName = starArmatureName(nCount);
    if (!pStar || !pszName) return;
    // Boards load the glitter armatures; a row shown without them goes plain rather than failing.
    if (!CCArmatureDataManager::sharedArmatureDataManager()->getAnimationData(pszName)) {
        CCLOG("star row: armature %s is not loaded", pszName);
        return;
    }
    CCArmature* pGlitter = CCArmature::create(pszName);
    // An armature without movements has nothing to play, so the star stays plain.
    if (!pGlitter || pGlitter->getAnimation()->getMovementCount() == 0) return;
    pGlitter->getAnimation()->playByIndex(0);
    const CCSize& size = pStar->getContentSize();
    // The glitter becomes a child of the star, so this is the star's own centre, raised by 1.5
    // points.
    pGlitter->setPosition(CCPoint(size.width / 2, size.height / 2 + 1.5f));
    pStar->addChild(pGlitter);
}

CCSprite* StarQualityComp::addStar()
{
    CCSprite* pStar = IconParts::frameSprite(kBigStarFrame);
    addChild(pStar);
    return pStar;
}

void StarQualityComp::layoutStars()
{
    alignItemsHorizontallyWithPadding(GAME_UNITY_ID::kStarSpacing, true);
}

int StarQualityComp::getTopStar()
{
    return unitRecords().topNormalStar();
}

void VirtualStarQualityComp::setStarCount(int nCount)
{
    removeAllChildrenWithCleanup(true);
    for (int i = 0; i < nCount; ++i) addStarAnimation(addStar(), nCount);
    // With a top star of 5 and a count of 3, two dimmed stars follow; a count at or above the top
    // adds none.
    for (int i = nCount; i < getTopStar(); ++i) addStar()->setOpacity(kDimmedOpacity);
    layoutStars();
}

void StarQualityCompExt::setStarCount(int nCount)
{
    removeAllChildrenWithCleanup(true);
    // The former last star has just been removed with the other children, so the pointer must not
    // outlive it. It stays null when the count is 0.
    m_pLastStar = nullptr;
    const int nTop = getTopStar();
    // Without a known top star the count stands as given.
    const bool bAboveTop = nTop > 0 && nCount > nTop;
    // With a top star of 5, a count of 6 shows five stars and none blinks, while a count of 5
    // shows five and the last blinks.
    if (bAboveTop) nCount = nTop;
    for (int i = 0; i < nCount; ++i) m_pLastStar = addStar();
    if (m_pLastStar && !bAboveTop) {
        m_pLastStar->runAction(CCRepeatForever::create(
            CCSequence::createWithTwoActions(CCFadeOut::create(kBlinkSeconds), CCFadeIn::create(kBlinkSeconds))));
    }
    layoutStars();
}

void StarQualityCompExt::onExit()
{
    // The blink repeats without end, so it is stopped when the row leaves the scene and does not
    // resume if the row comes back.
    if (m_pLastStar) m_pLastStar->stopAllActions();
    StarQualityComp::onExit();
}

void StarQualityCompExt::playLastStarAction()
{
    if (!m_pLastStar) return;
    // The blink must not run beside the arrival, in which the star shrinks from five times its
    // size to normal while it turns to 180 degrees.
    m_pLastStar->stopAllActions();
    m_pLastStar->setScale(5.0f);
    m_pLastStar->runAction(CCSpawn::createWithTwoActions(CCRotateTo::create(kArrivalSeconds, 180.0f),
                                                         CCScaleTo::create(kArrivalSeconds, 1.0f)));
}
