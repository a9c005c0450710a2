/*
 * Plays a pop-up's opening and closing motions on the root layer, over a dimmer added to the back
 * layer. Opening starts the drop-in, and closing cuts a motion that is still under way. The
 * PopupMotion calls all receive m_bPlayingAction, and the callback that ends a motion passes it in
 * a last time.
 */
#include "GameUI/CommonUI/TipPanel.h"

#include "Common/Singleton.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/CommonUI/PopupMotion.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const PopupMotion kMotion = {0.5f, 0.05f, 0.1f, 0.05f, 0.15f, 1.0f, 0.1f, 0.15f};
}  // namespace GAME_UNITY_ID

const GLubyte kDimmerOpacity = 180;

}  // namespace

TipPanel::TipPanel() = default;

void TipPanel::initPanel()
{
    getBackLayer()->addChild(BoardWidgets::createVeil(kDimmerOpacity));
    m_bPlayingAction = false;
}

void TipPanel::initShowStyle()
{
    setShowStyle(false, false, false);
}

void TipPanel::pushUIBoard(bool bHideBelow, CCCallFunc* pCallFunc, bool bShowLoading)
{
    UIBoard::pushUIBoard(bHideBelow, pCallFunc, bShowLoading, Push::kLoadNextFrame);
}

void TipPanel::onOpen()
{
    UIBoard::onOpen();
    playOpenAction();
}

void TipPanel::onClose()
{
    // The motion is cut before the base class closes the board, so none is left running on the
    // root layer.
    PopupMotion::cut(getUIRootLayer(), m_bPlayingAction);
    UIBoard::onClose();
    Sound::play(Sound::kCancel);
}

void TipPanel::playOpenAction()
{
    GAME_UNITY_ID::kMotion.playOpen(getUIRootLayer(), getUIRootLayer()->getPosition(), m_bPlayingAction, this,
                   callfunc_selector(TipPanel::playActionEndCallBack));
}

void TipPanel::playCloseAction()
{
    GAME_UNITY_ID::kMotion.playClose(getUIRootLayer(), m_bPlayingAction, this, callfunc_selector(TipPanel::playActionEndCallBack));
}

void TipPanel::playActionEndCallBack()
{
    PopupMotion::end(m_bPlayingAction);
}
