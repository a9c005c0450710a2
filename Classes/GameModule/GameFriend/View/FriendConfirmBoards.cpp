/*
 * Builds two small confirmation boards on a shared base, one for removing a friend and one for
 * refusing an application. The base's init loads the layout the subclass names, lets the subclass
 * find its widgets and records whether that worked. The player's id or record has to be set before
 * the board opens, since onOpen takes the name from it. The confirming button sends a request
 * through FriendManager and closes the board at once, without waiting for the reply that updates
 * the lists.
 */
#include "GameModule/GameFriend/View/FriendConfirmBoards.h"

#include <algorithm>
#include <string>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/RowText.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameFriend/View/FriendViewParts.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ComponentFactory.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"

using namespace FriendViewParts;

namespace {
const int kRowFontSize = 20;
// The parts of the removal question (words, the friend's name, words) stand a space apart: a space of the
// shipped face is 0.6 of its size.
const float kRowGap = kRowFontSize * 0.6f;
// A name alone on its line keeps clear of the board's edges.
const float kNameWidth = 440.0f;

}  // namespace

bool FriendTipBoard::init()
{
    CCNode::init();
    TipPanel::initPanel();
    CCAutoUILayer* pLayer =
        CCAutoUILayer::create(layoutFile(), this, initbuttoneventselector(FriendTipBoard::initButtonEvents));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer ? pLayer->getRootUIWidget() : nullptr;
    if (!pRoot) CCLog("pRootWidget '%s' is NULL!", layoutFile());
    // init still returns true when the layout is missing or lacks a widget, so code that uses the
    // widgets has to check for itself.
    m_bComplete = pRoot && bindWidgets(pRoot);
    return true;
}

void FriendTipBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->setButtonEventSelector(uibuttoneventselector(FriendTipBoard::onUIButton));
}

void FriendTipBoard::closeSoon(const char* pszWhy, long long llPlayerId)
{
    CCLog("%s: %s %lld; the board closes", layoutFile(), pszWhy, llPlayerId);
    scheduleOnce(schedule_selector(FriendTipBoard::closeNow), 0);
}

void FriendTipBoard::closeNow(float)
{
    close();
}

FriendRemoveConfirmBoard* FriendRemoveConfirmBoard::create()
{
    return createKept(new FriendRemoveConfirmBoard());
}

const char* FriendRemoveConfirmBoard::layoutFile() const
{
    return "Friend/FriendRemoveConfirm.ExportJson";
}

bool FriendRemoveConfirmBoard::bindWidgets(Widget* pRoot)
{
    // The leading :: reaches the free function, as a plain bindWidgets would find this member.
    // Returning early leaves m_pAlignNode null, which is why onOpen stops when m_bComplete is
    // false.
    if (!::bindWidgets(pRoot, {{"lb_friend_name", m_pLabelName}, {"box_label", m_pBoxLabel}})) return false;
    m_pAlignNode = CCAlignNode::create();
    m_pAlignNode->setAlignMode(kNodeAlignTop);
    m_pAlignNode->setAnchorPoint(ccp(0.5f, 0.5f));
    const CCSize box = m_pBoxLabel->getSize();
    m_pAlignNode->setPosition(ccp(box.width * 0.5f, box.height * 0.5f));
    m_pBoxLabel->addNode(m_pAlignNode);
    return true;
}

void FriendRemoveConfirmBoard::onOpen()
{
    TipPanel::onOpen();
    // Looked up by id at opening, because a delete push can take the friend away after
    // setFriendId. The board keeps no reference to the record; the name is copied into the parts
    // below.
    FriendElementVo* pFriend = friends()->getFriendVoByTargetIdAndTab(m_lFriendId, FriendManager::kListFriends);
    if (!pFriend) {
        closeSoon("the friend list no longer holds player", m_lFriendId);
        return;
    }
    if (!m_bComplete) return;
    // Without this, opening the board again would add a second set of labels to the first.
    m_pAlignNode->removeAllChildren();
    const struct
    {
        std::string text;
        ccColor3B colour;
    } parts[] = {{text("3_removeConfirmPreLabel"), gLightColor},
                 {pFriend->m_strName, gQualityGreen},
                 {text("3_removeConfirmTailLabel"), gLightColor}};
    // Adds up the two outer texts only. In a box 400 wide with words of 100 and 80, the name gets
    // 400 - 180 - 2 * 12 = 196. When the words already fill the box it gets 0, not a negative
    // width.
    float fWords = 0;
    CCLabelTTF* labels[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The name is set below, once the words' room is known.
        labels[i] = ComponentFactory::createLabelTTF(i == 1 ? "" : parts[i].text.c_str(), CCPointZero, parts[i].colour,
                                                     kRowFontSize, kCCTextAlignmentLeft);
        if (i != 1) fWords += labels[i]->getContentSize().width;
    }
    // The name is the other player's: one line, cut with an ellipsis to what the words leave of the box.
    RowText::fitLabel(labels[1], parts[1].text, std::max(0.0f, m_pBoxLabel->getSize().width - fWords - 2 * kRowGap));
    for (CCLabelTTF* pLabel : labels) m_pAlignNode->addChild(pLabel);
    m_pAlignNode->alignItemsHorizontallyWithPadding(kRowGap, true);
}

void FriendRemoveConfirmBoard::onUIButton(Button* pButton)
{
    const std::string strName = pButton->getName();
    if (strName == "btn_remove") friends()->reqRemoveFriendById(m_lFriendId);
    if (strName == "btn_remove" || strName == "btn_cancel") close();
}

FriendDenyConfirmBoard::~FriendDenyConfirmBoard()
{
    CC_SAFE_RELEASE(m_pFriendEleVo);
}

FriendDenyConfirmBoard* FriendDenyConfirmBoard::create()
{
    return createKept(new FriendDenyConfirmBoard());
}

const char* FriendDenyConfirmBoard::layoutFile() const
{
    return "Friend/FriendApplyConfirm.ExportJson";
}

bool FriendDenyConfirmBoard::bindWidgets(Widget* pRoot)
{
    ::bindWidgets(pRoot, {{"lb_friend_name", m_pLabelName}});
    return m_pLabelName != nullptr;
}

void FriendDenyConfirmBoard::setFriendEleVo(FriendElementVo* pFriend)
{
    // The application can leave the manager's list while the question is still up, for instance
    // when an agree-all reply clears that list.
    holdRecord(m_pFriendEleVo, pFriend);
}

void FriendDenyConfirmBoard::onOpen()
{
    TipPanel::onOpen();
    if (m_pLabelName && m_pFriendEleVo) RowLabel::showName(m_pLabelName, m_pFriendEleVo->m_strName, kNameWidth);
}

void FriendDenyConfirmBoard::onUIButton(Button* pButton)
{
    const std::string strName = pButton->getName();
    // Without a record no request goes out, yet the button still closes the board.
    if (strName == "btn_remove" && m_pFriendEleVo) friends()->reqRejectFriendById(m_pFriendEleVo->m_lPlayerId);
    if (strName == "btn_remove" || strName == "btn_cancel") close();
}
