/*
 * Shows the actions for one friend and carries out the one pressed. The owner sets the friend's id
 * before opening; onOpen then looks the record up by that id, shows the name and starts watching
 * for touches outside the box. The touch check lives as long as the board, but is active only
 * between a complete onOpen and onClose.
 */
#include "GameModule/GameFriend/View/FriendMoreCtrlTipBoard.h"

#include <string>

#include "Common/Singleton.h"
#include "CoreUI/BoardRoutes.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameFriend/View/FriendViewParts.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"

namespace {
namespace GAME_UNITY_ID {
// The menu's name keeps clear of the menu's rounded ends.
const float kNameWidth = 440.0f;
}  // namespace GAME_UNITY_ID
}  // namespace

// Created without a node, because the layout is not loaded yet; bindWidgets supplies the node.
FriendMoreCtrlTipBoard::FriendMoreCtrlTipBoard() : m_pTouchCheck(NodeTouchCheck::create(nullptr))
{
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
    m_pFormatBoard = makeEnemyFormationTip();
}

FriendMoreCtrlTipBoard::~FriendMoreCtrlTipBoard()
{
    // Stopped and cut off from the board before the release: should another holder keep the check
    // alive, it must not call back into a destroyed delegate.
    m_pTouchCheck->closeCheck();
    m_pTouchCheck->setDelegate(nullptr);
    m_pTouchCheck->setNode(nullptr);
    m_pTouchCheck->release();
}

const char* FriendMoreCtrlTipBoard::layoutFile() const
{
    return "Friend/FriendMoreControl.ExportJson";
}

bool FriendMoreCtrlTipBoard::bindWidgets(Widget* pRoot)
{
    Widget* pBoxTouchCheck = nullptr;
    ::bindWidgets(pRoot, {{"lb_name_morectrl", m_pLabelNameCtrl}, {"box_touch_check", pBoxTouchCheck}});
    m_pTouchCheck->setNode(pBoxTouchCheck);
    return m_pLabelNameCtrl && pBoxTouchCheck;
}

void FriendMoreCtrlTipBoard::onOpen()
{
    TipPanel::onOpen();
    // Looked up at every opening, since the friend may have left the list after the id was set.
    FriendElementVo* pFriend =
        Singleton<FriendManager>::instance()->getFriendVoByTargetIdAndTab(m_lFriendId, FriendManager::kListFriends);
    if (!pFriend) {
        closeSoon("the friend list no longer holds player", m_lFriendId);
        return;
    }
    // With an incomplete layout the label or the touch box may be null, so neither the name nor
    // the touch check is set up.
    if (!m_bComplete) return;
    RowLabel::showName(m_pLabelNameCtrl, pFriend->m_strName, GAME_UNITY_ID::kNameWidth);
    m_pTouchCheck->setupCheck();
}

void FriendMoreCtrlTipBoard::onClose()
{
    // Safe to reach after an onOpen that returned early, when the check was never set up.
    m_pTouchCheck->closeCheck();
    TipPanel::onClose();
}

void FriendMoreCtrlTipBoard::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint&)
{
    if (!bInside) close();
}

void FriendMoreCtrlTipBoard::onUIButton(Button* pButton)
{
    Sound::playClick();
    // Name and id are copied before close(), so the choice below does not depend on what closing
    // does to the button or the id.
    const std::string strName = pButton->getName();
    const long long llFriendId = m_lFriendId;
    close();
    if (strName == "btn_view_friend") {
        Singleton<ViewOtherPlayerManager>::instance()->startReqPlayerInfo(llFriendId, true, false);
    } else if (strName == "btn_friend_fight") {
        // The formation tip is still read after close(), so the board must outlive its own
        // closing.
        if (!m_pFormatBoard) return;
        m_pFormatBoard->setFormatType(kFormatAlterFriend);
        m_pFormatBoard->setTargetId(llFriendId);
        m_pFormatBoard->open();
    } else if (strName == "btn_write_mail") {
        BoardRoutes::open(routes::MailWrite{llFriendId});
    } else if (strName == "btn_friend_remove") {
        // Nothing is removed here; the confirmation board receives the id and takes over.
        FriendRemoveConfirmBoard* pBoard = FriendRemoveConfirmBoard::create();
        pBoard->setFriendId(llFriendId);
        pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
    }
}
