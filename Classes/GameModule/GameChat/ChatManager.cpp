/*
 * Carries chat between the server and the game's listeners. Requests go out with the matching resp
 * method bound as reply handler; pushed lines and the world channel's opening reply all enter
 * through takeLine, which caches them. A drain moves cached lines into the histories and on to the
 * listeners, run at once when the timer is idle and by its ticks otherwise. startRun has to come
 * first, since without the timer lines only collect in the cache, and stopRun drops both the timer
 * and every stored line.
 */
#include "GameModule/GameChat/ChatManager.h"

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/CommonSecondTimer.h"

USING_NS_CC;

namespace {
const float kTickSeconds = 1.0f;

// One static instance, so the address given to removeNotifyInterface is the one that
// addNotifyInterface received.
ChatProtocol::ChatMgrEventSkin& chatSkin()
{
    static ChatProtocol::ChatMgrEventSkin s_skin;
    return s_skin;
}

void showResultTip(int nResult)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Chat, nResult, -1);
}
}  // namespace

void ChatManagerHelper::pushMsgCache()
{
    Singleton<ChatManager>::instance()->pushMsgCache();
}

void ChatManagerHelper::msgSecondTimerComplete()
{
    Singleton<ChatManager>::instance();
}

namespace ChatProtocol {
void ChatMgrEventSkin::msgSendPushToOnline(const ChatInfo& info)
{
    Singleton<ChatManager>::instance()->takeLine(info);
}

void ChatMgrEventSkin::msgSendPushToPlayers(const ChatInfo& info)
{
    Singleton<ChatManager>::instance()->takeLine(info);
}
}  // namespace ChatProtocol

ChatManager::ChatManager() : m_pHelper(ChatManagerHelper::create())
{
    // create() returns an autoreleased object; this reference keeps the helper alive until the
    // destructor releases it.
    m_pHelper->retain();
}

ChatManager::~ChatManager()
{
    // Covers a manager destroyed while still running; after stopRun the flag is false and the
    // timer null, so both steps are skipped.
    if (m_bListening) ChatProtocol::msgContainer().removeNotifyInterface(&chatSkin());
    if (m_pTimer) {
        m_pTimer->setSecondCallBack(nullptr);
        m_pTimer->setCompletetCallBack(nullptr);
        if (m_pTimer->isRunning()) m_pTimer->stopTimer();
        m_pTimer->release();
    }
    m_pHelper->release();
}

void ChatManager::startRun()
{
    if (!m_pTimer) {
        m_pTimer = CommonSecondTimer::create(kTimerTicks, kTickSeconds);
        m_pTimer->retain();
        // CCCallFunc retains its target. With the helper as target, the timer's callbacks hold no
        // reference to the manager itself.
        m_pTimer->setSecondCallBack(CCCallFunc::create(m_pHelper, callfunc_selector(ChatManagerHelper::pushMsgCache)));
        m_pTimer->setCompletetCallBack(
            CCCallFunc::create(m_pHelper, callfunc_selector(ChatManagerHelper::msgSecondTimerComplete)));
    }
    // The flag keeps a repeated startRun from registering the listener twice.
    if (!m_bListening) ChatProtocol::msgContainer().addNotifyInterface(&chatSkin(), false);
    m_bListening = true;
}

void ChatManager::stopRun()
{
    if (m_bListening) ChatProtocol::msgContainer().removeNotifyInterface(&chatSkin());
    m_bListening = false;
    // The lines are the account's, private ones among them: the next login starts without them.
    m_worldHistory.clear();
    m_privateHistory.clear();
    m_msgCache.clear();
    if (!m_pTimer) return;
    // The callbacks go before the timer stops, so nothing can drain through them during the
    // shutdown.
    m_pTimer->setSecondCallBack(nullptr);
    m_pTimer->setCompletetCallBack(nullptr);
    if (m_pTimer->isRunning()) m_pTimer->stopTimer();
    // The null pointer makes takeLine only cache from here on, and makes the next startRun build a
    // new timer.
    CC_SAFE_RELEASE_NULL(m_pTimer);
}

void ChatManager::reqCommonChat(const std::string& strText, int nType, const std::string& strTarget)
{
    ChatProtocol::SendCommonChat request;
    request.content = strText;
    request.chatType = nType;
    if (!strTarget.empty()) request.receiverName = strTarget;
    request.send(protocol::replyTo(&ChatManager::respChatResult));
}

void ChatManager::respChatResult(int nResult)
{
    showResultTip(nResult);
}

void ChatManager::reqInputGMCode(const std::string& strCode)
{
    ChatProtocol::SendInputGMCode request;
    request.gmCode = strCode;
    request.send(protocol::replyTo(&ChatManager::respInputGMCode));
}

void ChatManager::respInputGMCode(int nResult)
{
    m_chatEvents.notifyInterface(
        [nResult](IGameChatPushMsgEvent* pListener) { pListener->pushMsgGmCode(nResult); });
}

void ChatManager::reqWorldChatOpen()
{
    ChatProtocol::SendWordChatOpen().send(protocol::replyTo(&ChatManager::respWorldChatOpen));
}

void ChatManager::respWorldChatOpen(const std::vector<ChatProtocol::ChatInfo>& lines)
{
    // With the panel loaded and the timer idle, the first line is handed on at once and starts the
    // timer; the others wait in the cache for its next tick.
    for (const ChatProtocol::ChatInfo& info : lines) takeLine(info);
}

void ChatManager::reqWorldChatClose()
{
    ChatProtocol::SendWordChatClose().send(protocol::replyTo(&ChatManager::respChatResult));
}

void ChatManager::takeLine(const ChatProtocol::ChatInfo& info)
{
    // More lines of a mode than a history keeps would only push each other out of it.
    dropOldestCachedBeyondHistory(modeOfType(info.chatType));
    m_msgCache.push_back(info);
    // Without a timer (the module not running) the line waits for the next start.
    if (!m_bChatBoardLoad || !m_pTimer || m_pTimer->isRunning()) return;
    pushMsgCache();
    startMsgSecondTimer();
}

ChatMode ChatManager::modeOfType(int nChatType)
{
    if (nChatType == 3) return kChatPrivate;
    if (nChatType == 2) return kChatGmCode;
    // Type 1 and any type not named above count as world.
    return kChatWorld;
}

void ChatManager::pushMsgCache()
{
    while (!m_msgCache.empty()) {
        // Moved, not copied: a line from another client can be tens of kilobytes.
        const ChatProtocol::ChatInfo info = std::move(m_msgCache.front());
        // The line leaves the cache before the listeners run, so a drain started from inside a
        // listener can't hand it on twice.
        m_msgCache.pop_front();
        const ChatMode eMode = modeOfType(info.chatType);
        // Stored before the listeners hear of it, so one that reads the history finds the line
        // already there.
        addChatInfoType(info, eMode);
        m_chatEvents.notifyInterface(
            [&info, eMode](IGameChatPushMsgEvent* pListener) { pListener->pushChatNewMsg(info, eMode); });
    }
}

void ChatManager::dropOldestCachedBeyondHistory(ChatMode eMode)
{
    int nOfMode = 0;
    for (const ChatProtocol::ChatInfo& cached : m_msgCache) nOfMode += modeOfType(cached.chatType) == eMode;
    // With 99 cached lines of the mode nothing is dropped; with 100 the oldest goes, and the
    // caller's push brings the count back to 100. Lines of other modes keep their places.
    if (nOfMode < kHistorySize) return;
    for (auto it = m_msgCache.begin(); it != m_msgCache.end(); ++it) {
        if (modeOfType(it->chatType) == eMode) {
            m_msgCache.erase(it);
            return;
        }
    }
}

void ChatManager::moveCacheIntoHistories()
{
    std::deque<ChatProtocol::ChatInfo> gmLines;
    for (ChatProtocol::ChatInfo& info : m_msgCache) {
        const ChatMode eMode = modeOfType(info.chatType);
        if (eMode == kChatGmCode)
            gmLines.push_back(std::move(info));
        else
            keepInHistory(std::move(info), eMode);
    }
    // The swap leaves only the GM lines cached, in their order; the moved-from entries are
    // destroyed with the local deque.
    m_msgCache.swap(gmLines);
}

void ChatManager::startMsgSecondTimer()
{
    if (!m_pTimer) return;
    // Each start gets the full count of ticks again, however far the last run came.
    m_pTimer->resetTimer(kTimerTicks, kTickSeconds);
    m_pTimer->startTimer();
}

void ChatManager::stopMsgSecondTimer()
{
    if (m_pTimer && m_pTimer->isRunning()) m_pTimer->stopTimer();
}

void ChatManager::addChatInfoType(const ChatProtocol::ChatInfo& info, ChatMode eMode)
{
    // Copied because pushMsgCache still hands the same line to the listeners afterwards.
    keepInHistory(ChatProtocol::ChatInfo(info), eMode);
}

void ChatManager::keepInHistory(ChatProtocol::ChatInfo&& info, ChatMode eMode)
{
    std::deque<ChatProtocol::ChatInfo>* pHistory =
        eMode == kChatWorld ? &m_worldHistory : eMode == kChatPrivate ? &m_privateHistory : nullptr;
    // GM lines have no history, so they end here.
    if (!pHistory) return;
    if (pHistory->size() >= static_cast<size_t>(kHistorySize)) pHistory->pop_front();
    pHistory->push_back(std::move(info));
}

void ChatManager::getMsgCacheListByType(std::deque<ChatProtocol::ChatInfo>& lines, ChatMode eMode) const
{
    // Appends after whatever the caller's deque already holds, and reads the histories only: lines
    // still in the cache are not included.
    if (const std::deque<ChatProtocol::ChatInfo>* pHistory = historyOf(eMode))
        lines.insert(lines.end(), pHistory->begin(), pHistory->end());
}

const std::deque<ChatProtocol::ChatInfo>* ChatManager::historyOf(ChatMode eMode) const
{
    // The pointer leads to the live deque, which later lines change and stopRun empties.
    return eMode == kChatWorld ? &m_worldHistory : eMode == kChatPrivate ? &m_privateHistory : nullptr;
}

void ChatManager::filterIOSEmoji(std::string& strOutput, const char* pszText, int nLength)
{
    if (!pszText) return;
    // For "ab" followed by E2 98 80 and a length of 5, the match at i = 2 passes (4 < 5) and the
    // output is "ab". With a length of 4 the loop ends after i = 1 and the output is untouched.
    for (int i = 0; i + 2 < nLength; ++i) {
        const unsigned char byte = static_cast<unsigned char>(pszText[i]);
        if (byte == 0xE2 || byte == 0xF0) {
            strOutput.assign(pszText, static_cast<std::size_t>(i));
            return;
        }
    }
}
