/*
 * Fills and serves the two kinds of row on the make-friends tab, applicants and recommended
 * players. Each subclass loads its own layout through the shared loadRow and records in m_bLoaded
 * whether all its widgets were found. After that setFriendEleVo may be called again and again as a
 * row is reused: it swaps the held record, fills the common widgets and calls showRecord for what
 * only one kind of row has. Button presses reach the subclass's onUIButton and act on the record
 * held at that moment.
 */
#include "GameModule/GameFriend/View/FriendMakeCells.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameFriend/View/FriendConfirmBoards.h"
#include "GameModule/GameFriend/View/FriendViewParts.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"

using namespace FriendViewParts;

FriendMakeCell::~FriendMakeCell()
{
    CC_SAFE_RELEASE(m_pFriendEleVo);
}

bool FriendMakeCell::loadRow(const char* pszLayout, const char* pszName, const char* pszLevel, const char* pszHead)
{
    m_pWidgetLayer = TouchBoxWidgetLayer::create((pszLayout + ejExtension).c_str(), this,
                                                 initbuttoneventselector(FriendMakeCell::initButtonEvents));
    // The layer itself may be null as well as its root; both end here, before anything is added to
    // the cell.
    Widget* pRoot = m_pWidgetLayer ? m_pWidgetLayer->getRootUIWidget() : nullptr;
    if (!pRoot) {
        CCLog("pRootWidget '%s' is NULL!", pszLayout);
        return false;
    }
    addChild(m_pWidgetLayer);
    const bool bAll =
        bindWidgets(pRoot, {{pszName, m_pLabelName}, {pszLevel, m_pLabelLevel}, {pszHead, m_pBtnHead}});
    // Registered even when a widget is missing: the caller learns of that from bAll and keeps the
    // row unfilled through m_bLoaded.
    if (m_pTouchBox) m_pTouchBox->addWidget(pRoot);
    return bAll;
}

void FriendMakeCell::initButtonEvents(CCWidgetLayer* pLayer)
{
    // onUIButton is virtual, so this one registration in the base class delivers presses to the
    // handler of the actual row type.
    pLayer->setButtonEventSelector(uibuttoneventselector(FriendMakeCell::onUIButton));
}

void FriendMakeCell::setFriendEleVo(FriendElementVo* pFriend)
{
    // Swapped before the early return, so the button handlers never act on the former player, even
    // in a row that failed to load.
    holdRecord(m_pFriendEleVo, pFriend);
    // Hiding the whole layer is what clears the row for null; the labels keep their old text
    // underneath.
    if (m_pWidgetLayer) m_pWidgetLayer->setVisible(pFriend != nullptr);
    // Without m_bLoaded the label and button pointers below may be null.
    if (!pFriend || !m_bLoaded) return;
    m_pLabelLevel->setText(std::to_string(pFriend->m_nLevel));
    RowLabel::showName(m_pLabelName, pFriend->m_strName);
    showRecord(pFriend);
    fillHead(m_pBtnHead, pFriend);
}

void FriendMakeCell::viewProfile()
{
    if (m_pFriendEleVo)
        Singleton<ViewOtherPlayerManager>::instance()->startReqPlayerInfo(m_pFriendEleVo->m_lPlayerId, true, false);
}

FriendApplyCell* FriendApplyCell::create(TouchBox* pTouchBox)
{
    return createOn<FriendApplyCell>(pTouchBox);
}

void FriendApplyCell::initContentChildren()
{
    m_bLoaded = loadRow("Friend/FriendApplyItem", "lb_name_apply", "lb_level_apply", "btn_head_apply");
    if (m_bLoaded) {
        ::bindWidgets(m_pWidgetLayer->getRootUIWidget(), {{"lb_offline_apply", m_pLabelOffline}});
        // The pointer itself is tested here, so a missing label marks the row as not loaded;
        // showRecord relies on that and uses the label unchecked.
        m_bLoaded = m_pLabelOffline != nullptr;
    }
}

void FriendApplyCell::showRecord(FriendElementVo* pFriend)
{
    m_pLabelOffline->setText(pFriend->getLogoutState(pFriend->m_lLogoutTime));
}

void FriendApplyCell::onUIButton(Button* pButton)
{
    // An emptied row has nobody to act on, so its presses are dropped.
    if (!m_pFriendEleVo) return;
    const std::string strName = pButton->getName();
    if (strName == "btn_head_apply") {
        viewProfile();
        return;
    }
    Sound::playClick();
    // Denying only opens a confirmation that receives the record, while accepting sends the
    // request at once. Neither touches the row here.
    if (strName == "btn_deny_apply") {
        FriendDenyConfirmBoard* pBoard = FriendDenyConfirmBoard::create();
        pBoard->setFriendEleVo(m_pFriendEleVo);
        pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
    } else if (strName == "btn_accept_apply") {
        Singleton<FriendManager>::instance()->reqAgreeFriendApply(m_pFriendEleVo->m_lPlayerId);
    }
}

FriendRecCell* FriendRecCell::create(TouchBox* pTouchBox)
{
    return createOn<FriendRecCell>(pTouchBox);
}

void FriendRecCell::initContentChildren()
{
    // This row has no widgets beyond the common ones, so loadRow's answer is final and the empty
    // base showRecord is enough.
    m_bLoaded = loadRow("Friend/FriendRecItem", "lb_name_rec", "lb_level_rec", "btn_head_rec");
}

void FriendRecCell::onUIButton(Button* pButton)
{
    if (!m_pFriendEleVo) return;
    Sound::playClick();
    const std::string strName = pButton->getName();
    if (strName == "btn_head_rec")
        viewProfile();
    else if (strName == "btn_add_friend")
        Singleton<FriendManager>::instance()->reqAddFriendById(m_pFriendEleVo->m_lPlayerId);
}
