#ifndef GAMEUI_RICHTEXT_CCSYMBOLMSGHEADLINK_H
#define GAMEUI_RICHTEXT_CCSYMBOLMSGHEADLINK_H

#include "GameUI/RichText/CCSymbolLinkLabel.h"

// The head of a chat message: channel, sender (and receiver of a private message) and a colon, the
// other player's name a link. The player's own name shows as "我".
class CCSymbolMsgHeadLink : public CCSymbolLinkLabel
{
public:
    enum MsgHeadChatType
    {
        MSG_HEAD_WORLD = 0,
        MSG_HEAD_PRIVATE = 1,
    };

    CCSymbolMsgHeadLink();
    virtual ~CCSymbolMsgHeadLink();

    static CCSymbolMsgHeadLink* newMsgHeadLinkSymbol();

    // The chat fills the sender from the player's role when sending, and from the server's chat record
    // when showing a received message: the sender written into the data by another client is not
    // trusted for display.
    virtual void setChatInfo(MsgHeadChatType chatType, long long llSenderId, const std::string& strSenderName,
                             int nSenderVip, int nSenderValue, long long llReceiverId,
                             const std::string& strReceiverName);
    // The names as the head shows them (cut to a row's room); their links keep the names of setChatInfo,
    // which a request to the player carries. Empty: the head shows the names of setChatInfo.
    void setShownNames(const std::string& strSenderName, const std::string& strReceiverName);

    // Builds the head line in one piece.
    virtual void startSymbolNode() override;
    // The head line whole, or null with more when it is wider than the width.
    virtual cocos2d::CCNode* nextSymbolNode(int nWidth, bool& bMore) override;
    // Exact, the head's text included.
    virtual int getSymbolDataSize() override;
    // Refuses a chat type other than world and private.
    virtual bool paserSymbolData(void*& pCursor, int& nRemaining) override;
    virtual bool writeSymbolData(void*& pCursor, int& nRemaining) override;

    MsgHeadChatType getChatType() const { return m_chatType; }
    long long getSenderId() const { return m_llSenderId; }
    int getSenderVip() const { return m_nSenderVip; }
    int getSenderValue() const { return m_nSenderValue; }
    const std::string& getSenderName() const { return m_strSenderName; }
    const std::string& getReceiverName() const { return m_strReceiverName; }
    const std::string& getShownSenderName() const;
    const std::string& getShownReceiverName() const;
    long long getReceiverId() const { return m_llReceiverId; }

private:
    cocos2d::CCLabelTTF* makeHeadLabel(const char* pszText, const cocos2d::ccColor3B& color) const;
    // The other player's name as a link to that player: it shows the shown name and carries the whole one.
    cocos2d::CCNode* makeNameLink(const std::string& strShown, const std::string& strName, long long llPlayerId) const;
    void setHeadNode(cocos2d::CCNode* pNode);

    MsgHeadChatType m_chatType;
    long long m_llSenderId;
    int m_nSenderVip;
    int m_nSenderValue;
    std::string m_strSenderName;
    std::string m_strReceiverName;
    std::string m_strShownSenderName;
    std::string m_strShownReceiverName;
    long long m_llReceiverId;
    cocos2d::CCNode* m_pHeadNode;
};

#endif
