/*
 * Shows leave messages in a table on a pop-up. The data source copies the list from the manager
 * that fits its type, sorts it and serves rows from the copy, so the table depends on refill
 * having run before reloadData. On opening, the board starts to listen for changes of the own
 * list, sets up the touch check and refreshes everything through updateMsgList; closing undoes the
 * first two. m_bComplete guards these steps, as a board whose layout failed has no table, switch
 * or labels.
 */
#include "GameModule/GameOtherPlayer/View/LeaveMsg/MsgListTipsBoard.h"

#include <algorithm>
#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "SharedModule/GameChat/DirtyWordFilterManager.h"
#include "GameModule/GameFriend/LeaveMsgClientVo.h"
#include "GameUI/CommonUI/ViewParts.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/TouchControlCell.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/Head.h"
#include "UILabel.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"

const char* const MsgItemCell::kLayoutFile = "OtherPlayer/MsgListItem";
const char* const MsgListTipsBoard::kLayoutFile = "OtherPlayer/ViewMsgBoard.ExportJson";

namespace {
const char* const kPageList = "box_table_panel";
const char* const kPageEmpty = "box_msglist_empty";
}  // namespace

bool msgSortByTime(const LeaveMsgClientVo* pFirst, const LeaveMsgClientVo* pSecond)
{
    return pFirst->getSendTime() < pSecond->getSendTime();
}

bool MsgItemCell::init()
{
    if (!CCTableViewCell::init()) return false;
    // The row's path is kept without its extension, unlike the board's, so it is added here.
    m_pLayer = TouchBoxWidgetLayer::create((std::string(kLayoutFile) + ejExtension).c_str());
    if (!m_pLayer || !m_pLayer->getRootUIWidget()) {
        CCLog("pRootWidget '%s' is NULL!", kLayoutFile);
        return false;
    }
    addChild(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    bindWidgets(pRoot, {{"img_head_bg", m_pImgHeadIcon},
                        {"img_vip", m_pImgVip},
                        {"lb_msg_name", m_pLabelName},
                        {"lb_vip_count", m_pLabelVip},
                        {"lb_msg_time", m_pLabelMsgSendTime},
                        {"lb_msg_content", m_pLabelMsgContent}});
    // The result of bindWidgets is not looked at; the fields themselves tell whether the row is
    // usable, and setMsgDetail later relies on them without a test.
    if (!(m_pImgHeadIcon && m_pImgVip && m_pLabelName && m_pLabelVip && m_pLabelMsgSendTime && m_pLabelMsgContent))
        return false;
    m_pHead = Head::create();
    m_pHead->setQuality(0);
    m_pHead->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pImgHeadIcon->addNode(m_pHead);
    return true;
}

Widget* MsgItemCell::widget(const char* pszName) const
{
    return findWidget<Widget>(m_pLayer->getRootUIWidget(), pszName);
}

// Rows are reused, so all the texts and the head are set anew for each message; a field left out
// here would show the former message's value.
void MsgItemCell::setMsgDetail(LeaveMsgClientVo* pMessage)
{
    if (!pMessage) return;
    m_pLabelMsgSendTime->setText(pMessage->getSendTimeStr());
    m_pLabelVip->setText(std::to_string(pMessage->getVip()));
    // The row has room for one line of each: the name up to the time, the message below them.
    RowLabel::showName(m_pLabelName, pMessage->getSendName());
    // A copy, because the filter changes the text in place and the stored message has to keep its
    // own wording.
    std::string strText = pMessage->getMsgContent();
    Singleton<DirtyWordFilterManager>::instance()->FilterWord(strText);
    RowLabel::showName(m_pLabelMsgContent, strText);
    m_pHead->setHeadId(pMessage->getSendIconId());
    m_pHead->setQuality(QualityUpgradeClientTable::getQuality(pMessage->getQualityIdentity()));
}

MsgListDataSource::~MsgListDataSource()
{
    hold({});
}

CCSize MsgListDataSource::cellSizeForTable(CCTableViewEx*)
{
    return CCSize(700, 100);
}

unsigned int MsgListDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return static_cast<unsigned int>(m_messages.size());
}

CCTableViewCell* MsgListDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int nIndex)
{
    if (nIndex >= m_messages.size()) return nullptr;
    MsgItemCell* pCell = dynamic_cast<MsgItemCell*>(pTable->dequeueCell());
    if (!pCell) pCell = MsgItemCell::create();
    // A row without its layout still takes its place in the table, empty.
    if (!pCell) return CCTableViewCell::create();
    pCell->setMsgDetail(m_messages[nIndex]);
    return pCell;
}

void MsgListDataSource::setType(int nType)
{
    if (nType != kMsgListOwn && nType != kMsgListViewed) return;
    m_nType = nType;
    refill();
}

void MsgListDataSource::refill()
{
    std::vector<LeaveMsgClientVo*> messages;
    if (m_nType == kMsgListViewed)
        Singleton<ViewOtherPlayerManager>::instance()->getOtherMsgList(messages);
    else
        Singleton<FriendManager>::instance()->getMyMsgList(messages);
    // Stable, so messages of the same second or other equal time keep the order their owner gave
    // them: times 30, 10, 10 become 10, 10, 30 with the two tens unswapped.
    std::stable_sort(messages.begin(), messages.end(), msgSortByTime);
    hold(messages);
}

void MsgListDataSource::hold(const std::vector<LeaveMsgClientVo*>& messages)
{
    // The new list is retained before the old one is released, because a message may be in both.
    // One held by this source alone goes from 1 to 2 and back to 1; the other way round it would
    // reach 0 and be destroyed before the retain.
    for (LeaveMsgClientVo* pMessage : messages) pMessage->retain();
    for (LeaveMsgClientVo* pMessage : m_messages) pMessage->release();
    m_messages = messages;
}

MsgListTipsBoard::MsgListTipsBoard() : m_pTouchCheck(NodeTouchCheck::create(nullptr))
{
    // The check has no node yet; initPanel gives it one once the layout is bound.
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
}

MsgListTipsBoard::~MsgListTipsBoard()
{
    // Covers a board destroyed without onClose, which would otherwise stay registered as a
    // listener.
    if (m_bListening) Singleton<FriendManager>::instance()->m_friendUIEvents.removeNotifyInterface(this);
    m_pTouchCheck->closeCheck();
    // The delegate is cleared before the release, so that a check someone else still holds cannot
    // call a destroyed board.
    m_pTouchCheck->setDelegate(nullptr);
    m_pTouchCheck->setNode(nullptr);
    m_pTouchCheck->release();
    CC_SAFE_RELEASE(m_pSwitch);
}

MsgListTipsBoard* MsgListTipsBoard::create()
{
    MsgListTipsBoard* pBoard = new MsgListTipsBoard();
    // The board is returned even when its layout failed to load or bind; isComplete tells the two
    // cases apart.
    pBoard->init();
    pBoard->initPanel();
    pBoard->autorelease();
    return pBoard;
}

void MsgListTipsBoard::initPanel()
{
    TipPanel::initPanel();
    CCAutoUILayer* pLayer = CCAutoUILayer::create(kLayoutFile);
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer ? pLayer->getRootUIWidget() : nullptr;
    if (!pRoot) {
        CCLog("pRootWidget '%s' is NULL!", kLayoutFile);
        return;
    }
    Widget* pBoxTouchCheck = nullptr;
    Widget* pEmpty = nullptr;
    bindWidgets(pRoot, {{"lb_msg_count", m_pLabelMsgCount},
                        {"lb_msglist_empty", m_pLabelMsgListEmpty},
                        {kPageList, m_pBoxTableView},
                        {"box_touch_check", pBoxTouchCheck},
                        {kPageEmpty, pEmpty}});
    if (!(m_pLabelMsgCount && m_pLabelMsgListEmpty && m_pBoxTableView && pBoxTouchCheck && pEmpty)) return;
    m_pTouchCheck->setNode(pBoxTouchCheck);
    // The destructor releases the switch and nothing here retains it, so the reference has to come
    // from makeSwitch.
    m_pSwitch = ViewParts::makeSwitch(pRoot, kPageList, kPageEmpty);
    m_pTable = CCTableViewEx::create(&m_dataSource, m_pBoxTableView->getSize());
    m_pTable->setDelegate(this);
    m_pTable->setPosition(CCPointZero);
    m_pBoxTableView->addNode(m_pTable);
    m_bComplete = true;
}

// Refills the source and reloads the rows, but leaves the count, the page and the empty text
// alone. They follow in updateMsgList, so set the type before opening or call updateMsgList
// afterwards.
void MsgListTipsBoard::setDataSourceType(int nType)
{
    m_dataSource.setType(nType);
    if (m_pTable) m_pTable->reloadData(false);
}

void MsgListTipsBoard::onOpen()
{
    TipPanel::onOpen();
    if (!m_bComplete) return;
    // The flag keeps a repeated onOpen from registering the board twice, and tells onClose and the
    // destructor whether there is anything to remove.
    if (!m_bListening) Singleton<FriendManager>::instance()->m_friendUIEvents.addNotifyInterface(this, true);
    m_bListening = true;
    m_pTouchCheck->setupCheck();
    updateMsgList();
}

void MsgListTipsBoard::onClose()
{
    TipPanel::onClose();
    if (m_bListening) Singleton<FriendManager>::instance()->m_friendUIEvents.removeNotifyInterface(this);
    m_bListening = false;
    m_pTouchCheck->closeCheck();
}

void MsgListTipsBoard::updateMsgList()
{
    if (!m_bComplete) return;
    m_dataSource.refill();
    m_pTable->reloadData(false);
    const std::size_t nCount = m_dataSource.getMessages().size();
    m_pLabelMsgCount->setText(std::to_string(nCount));
    // The empty text below is set in both cases, but it belongs to the page shown at a count of 0.
    m_pSwitch->switchToWidgetByName(nCount > 0 ? kPageList : kPageEmpty);
    m_pLabelMsgListEmpty->setText(
        ViewParts::text(m_dataSource.getType() == kMsgListOwn ? "3_msgSelfEmptyDesc" : "3_msgOtherEmptyDesc"));
}

void MsgListTipsBoard::onUpdateMyMsgList()
{
    // A board of another player is not the one that changed.
    if (m_dataSource.getType() == kMsgListViewed) return;
    updateMsgList();
}

void MsgListTipsBoard::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint&)
{
    if (!bInside) close();
}
