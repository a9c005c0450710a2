/*
 * Lays a monster layout over a veil when the scene loads, starts the seat's animation on entering
 * the stage, and closes the board from that animation's callback. The seat is read once, in
 * onEnter, so setSite has to come before the board is shown.
 */
#include "GameModule/GameGoldMonster/View/GuideView.h"

#include "Common/Common.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Monster/MonsterAnime/MonsterAnime_1";
}  // namespace GAME_UNITY_ID

const char* const kAnimations[] = {"Animation0", "Animation1", "Animation2", "Animation3"};
const int kSeats = sizeof(kAnimations) / sizeof(kAnimations[0]);
}  // namespace

const char* GuideView::animationName(int nSite)
{
    // Seats count from 1 and the array from 0: seat 3 gives "Animation2", while 0 and 5 give null.
    return nSite >= 1 && nSite <= kSeats ? kAnimations[nSite - 1] : nullptr;
}

void GuideView::onSceneLoad()
{
    if (CCNode* pBack = getBackLayer()) pBack->addChild(BoardWidgets::createVeil(kDimOpacity));
    setWidgetLayer(CCAutoUILayer::create((GAME_UNITY_ID::kLayout + ejExtension).c_str()));
    UIBoard::onSceneLoad();
}

void GuideView::onSceneUnload()
{
    setWidgetLayer(nullptr);
    UIBoard::onSceneUnload();
}

void GuideView::onEnter()
{
    // On stage first: a board without an animation of its own closes at once.
    UIBoard::onEnter();
    const char* pszAnimation = animationName(m_nSite);
    palyUIAction(pszAnimation ? getActionByName(pszAnimation) : nullptr, [this]() { onActionCallback(); });
}

void GuideView::onActionCallback()
{
    close();
}
