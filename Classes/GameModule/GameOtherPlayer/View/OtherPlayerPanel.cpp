#include "GameModule/GameOtherPlayer/View/OtherPlayerPanel.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameModule/GameFriend/View/LeaveMsg/MsgListTipsBoard.h"
#include "GameModule/GameFriend/View/LeaveMsg/WriteMsgBoard.h"

USING_NS_CC;

namespace {
ViewOtherPlayerManager* viewer()
{
    return Singleton<ViewOtherPlayerManager>::instance();
}
}  // namespace

OtherPlayerPanel::~OtherPlayerPanel()
{
    if (m_bListening) viewer()->m_detailEvents.removeNotifyInterface(this);
    CC_SAFE_RELEASE(m_pMsgListBoard);
    CC_SAFE_RELEASE(m_pWriteMsgBoard);
}

void OtherPlayerPanel::makeMsgBoards()
{
    if (!m_pMsgListBoard) {
        m_pMsgListBoard = MsgListTipsBoard::create();
        m_pMsgListBoard->retain();
    }
    if (!m_pWriteMsgBoard) {
        m_pWriteMsgBoard = WriteMsgBoard::create();
        m_pWriteMsgBoard->retain();
    }
}

void OtherPlayerPanel::onSceneLoad()
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        (uiPath + "OtherPlayer/OtherPlayer" + "0" + plistExtension).c_str());
    makeMsgBoards();
    FramePanel::onSceneLoad();
}

void OtherPlayerPanel::onSceneUnload()
{
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pMsgListBoard);
    CC_SAFE_RELEASE_NULL(m_pWriteMsgBoard);
    FramePanel::onSceneUnload();
}

void OtherPlayerPanel::onOpen()
{
    FramePanel::onOpen();
    if (!m_bListening) viewer()->m_detailEvents.addNotifyInterface(this, true);
    m_bListening = true;
}

void OtherPlayerPanel::onClose()
{
    setWidgetLayer(nullptr);
    FramePanel::onClose();
    viewer()->clearCurViewPlayer();
    if (m_bListening) viewer()->m_detailEvents.removeNotifyInterface(this);
    m_bListening = false;
}

void OtherPlayerPanel::OpenMyMsgListBoard()
{
    makeMsgBoards();
    m_pMsgListBoard->setDataSourceType(kMsgListOwn);
    m_pMsgListBoard->pushUIBoard(false, nullptr, false);
}

void OtherPlayerPanel::openWriteMsgBoard()
{
    makeMsgBoards();
    m_pWriteMsgBoard->setPlayerId(viewer()->getPlayerIdViewing());
    m_pWriteMsgBoard->pushUIBoard(false, nullptr, false);
}

void OtherPlayerPanel::onUpdateLeaveMsgList()
{
    makeMsgBoards();
    m_pMsgListBoard->setDataSourceType(kMsgListViewed);
    m_pMsgListBoard->pushUIBoard(false, nullptr, false);
}
