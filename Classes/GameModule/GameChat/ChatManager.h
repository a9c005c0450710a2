#ifndef GAMEMODULE_GAMECHAT_CHATMANAGER_H
#define GAMEMODULE_GAMECHAT_CHATMANAGER_H

#include <deque>
#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/ChatProtocol.h"
#include "cocos2d.h"

class CCSymbolEditor;
class CommonSecondTimer;

// The channel of a chat line, and the chat panel's input mode.
enum ChatMode
{
    kChatWorld = 0,
    kChatPrivate = 1,
    // A GM code; received lines of type 2 are handed on in this mode and kept in no history.
    kChatGmCode = 2,
};

// What the chat panel hears of the chat module.
class IGameChatPushMsgEvent
{
public:
    virtual void pushChatNewMsg(const ChatProtocol::ChatInfo& info, ChatMode eMode) { (void)info, (void)eMode; }
    // The result of a GM code, 0 for success.
    virtual void pushMsgGmCode(int const& nResult) { (void)nResult; }

protected:
    ~IGameChatPushMsgEvent() = default;
};

// What other screens hear of the lines the chat window shows.
class IUpdateChatData
{
public:
    virtual void showChatInfo(cocos2d::CCNode*) {}
    // A line the window has just shown, as its rich-text editor, alive for the call only.
    virtual void showChatInfoByEditor(CCSymbolEditor*) {}

protected:
    ~IUpdateChatData() = default;
};

// The target of the drain timer's callbacks.
class ChatManagerHelper : public cocos2d::CCObject
{
public:
    CREATE_FUNC(ChatManagerHelper);
    virtual bool init() { return true; }
    void pushMsgCache();
    void msgSecondTimerComplete();
};

namespace ChatProtocol {
// The chat module's listener of server module 7: both pushes take a line in.
class ChatMgrEventSkin : public IMsgEvent
{
public:
    void msgSendPushToOnline(const ChatInfo& info) override;
    void msgSendPushToPlayers(const ChatInfo& info) override;
};
}  // namespace ChatProtocol

// The chat module: sends lines and GM codes, opens and closes the world chat while the chat panel shows,
// keeps the last 100 world and 100 private lines, and hands received lines to its listeners. Lines wait
// in a cache that a timer of 60 one-second ticks drains, so a burst redraws the panel at most once a
// second; the first line after a quiet moment goes on at once.
class ChatManager : public IModule, public cocos2d::CCObject
{
public:
    static const int kHistorySize = 100;
    static const int kTimerTicks = 60;

    ChatManager();
    ~ChatManager() override;

    std::string getModuleName() override { return "ChatManager"; }
    void startRun() override;
    void stopRun() override;
    virtual bool getChatBoardLoad() const { return m_bChatBoardLoad; }
    virtual void setChatBoardLoad(bool bLoaded) { m_bChatBoardLoad = bLoaded; }

    // Type 1 world, 3 private to the named player (the name left out when empty).
    void reqCommonChat(const std::string& strText, int nType, const std::string& strTarget);
    void reqInputGMCode(const std::string& strCode);
    void reqWorldChatOpen();
    void reqWorldChatClose();
    // Replies, each the handler of its request: a line sent and the world channel closed show the
    // server's word; a code's result goes to the chat listeners.
    void respChatResult(int nResult);
    void respInputGMCode(int nResult);
    void respWorldChatOpen(const std::vector<ChatProtocol::ChatInfo>& lines);

    // A received line: cached, and handed on at once when the panel is loaded and the timer idle. The
    // cache keeps the last 100 lines of each mode, as a history would.
    void takeLine(const ChatProtocol::ChatInfo& info);
    // The cached world and private lines go into their histories without being handed on, for a panel
    // that shows the histories as it loads; GM lines stay for the next drain.
    void moveCacheIntoHistories();
    // Hands every cached line on, oldest first, keeping each in the history of its mode.
    void pushMsgCache();
    void startMsgSecondTimer();
    void stopMsgSecondTimer();
    // Appends to the world (0) or private (1) history, dropping its oldest line at 100.
    void addChatInfoType(const ChatProtocol::ChatInfo& info, ChatMode eMode);
    void getMsgCacheListByType(std::deque<ChatProtocol::ChatInfo>& lines, ChatMode eMode) const;
    // The world (0) or private (1) history itself, oldest first; null for another mode.
    const std::deque<ChatProtocol::ChatInfo>* historyOf(ChatMode eMode) const;
    static ChatMode modeOfType(int nChatType);

    // When the text's first nLength bytes hold a byte 0xE2 or 0xF0 with at least two bytes after it,
    // the output becomes the text before that byte (the emoji and everything after it are cut);
    // otherwise the output is left as it is.
    void filterIOSEmoji(std::string& strOutput, const char* pszText, int nLength);

    CommonSecondTimer* getTimer() const { return m_pTimer; }
    size_t getCachedCount() const { return m_msgCache.size(); }

    NotifyContainer<IGameChatPushMsgEvent> m_chatEvents;
    // Every world or private line the chat window lays out, as it shows it (the home screen's strip).
    NotifyContainer<IUpdateChatData> m_shownLineEvents;

private:
    void keepInHistory(ChatProtocol::ChatInfo&& info, ChatMode eMode);
    // Makes room for one more cached line of the mode when the cache holds a history's worth of them.
    void dropOldestCachedBeyondHistory(ChatMode eMode);

    bool m_bChatBoardLoad = false;
    std::deque<ChatProtocol::ChatInfo> m_worldHistory;
    std::deque<ChatProtocol::ChatInfo> m_privateHistory;
    std::deque<ChatProtocol::ChatInfo> m_msgCache;
    CommonSecondTimer* m_pTimer = nullptr;
    ChatManagerHelper* m_pHelper = nullptr;
    bool m_bListening = false;
};

#endif
