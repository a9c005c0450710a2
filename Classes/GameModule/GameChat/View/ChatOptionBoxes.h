#ifndef GAMEMODULE_GAMECHAT_VIEW_CHATOPTIONBOXES_H
#define GAMEMODULE_GAMECHAT_VIEW_CHATOPTIONBOXES_H

#include "CoreShared/Cocos2dEx/UICtrl/PageCtrl.h"
#include "cocos2d.h"

// A nine-slice picture of a frame of the common widget sheets at the size; an empty node of that size,
// logged, when no sheet has the frame.
cocos2d::CCNode* chatFrameImage(const char* pszFrame, float fWidth, float fHeight);

// Told which category was picked: 0 emoticons, 1 equipment, 6 items.
class IChatAddCategoryBoxEvent
{
public:
    virtual void onCategoryBox(int nCategory) = 0;

protected:
    ~IChatAddCategoryBoxEvent() = default;
};

// Told which channel was picked: its index and name.
class IChatChannelBox
{
public:
    virtual void onChannelButtonEvent(int nIndex, unsigned char const* pszName) = 0;

protected:
    ~IChatChannelBox() = default;
};

enum ChatPlayerOpt
{
    kChatPlayerAddFriend = 0,
    kChatPlayerView = 1,
    kChatPlayerPrivate = 2,
};

// Told what to do with a player whose name was touched.
class IChatPlayerOptBoxEvent
{
public:
    virtual void onChatPlayerOpt(ChatPlayerOpt eOpt) = 0;

protected:
    ~IChatPlayerOptBoxEvent() = default;
};

// A menu whose enter step is the layer's: it takes its touches from the panel's picker page.
class TEMPMenu : public cocos2d::CCMenu
{
public:
    static TEMPMenu* create();
    void onEnter() override { CCLayer::onEnter(); }
};

// What the three menu pickers share: their menu, shown and touched as a page.
class ChatMenuBox : public cocos2d::CCNode, public IPageCtrl
{
public:
    void setPageTouchEnable(bool bEnable) override;
    void setPageVisible(bool bVisible) override { setVisible(bVisible); }
    cocos2d::CCNode* getPageNode() override { return this; }
    cocos2d::CCMenu* getMenu() const { return m_pMenu; }
    // The menu's items in their order.
    cocos2d::CCArray* getItems() const;

protected:
    cocos2d::CCMenu* m_pMenu = nullptr;
};

// Emoticons, equipment or items.
class ChatAddCategoryBox : public ChatMenuBox
{
public:
    static ChatAddCategoryBox* create();
    void setDelegate(IChatAddCategoryBoxEvent* pDelegate) { m_pDelegate = pDelegate; }
    void onItem(cocos2d::CCObject* pSender);

private:
    bool initBox();
    IChatAddCategoryBoxEvent* m_pDelegate = nullptr;
};

// The world and the private channel.
class ChatChannelBox : public ChatMenuBox
{
public:
    static ChatChannelBox* create();
    void setPageTouchEnable(bool) override {}
    void setPageEnable(bool bEnable) override { setVisible(bEnable); }
    void setDelegate(IChatChannelBox* pDelegate) { m_pDelegate = pDelegate; }
    void onButton(cocos2d::CCObject* pSender);
    // "世界", "私聊" and "GM命令" by index; "" for any other.
    static const char* channelName(int nIndex);

private:
    bool initChannleBox();
    IChatChannelBox* m_pDelegate = nullptr;
};

// Private chat, view and add as friend.
class ChatPlayerOptBox : public ChatMenuBox
{
public:
    static ChatPlayerOptBox* create();
    void setDelegate(IChatPlayerOptBoxEvent* pDelegate) { m_pDelegate = pDelegate; }
    void onButton(cocos2d::CCObject* pSender);

private:
    bool initBox();
    IChatPlayerOptBoxEvent* m_pDelegate = nullptr;
};

#endif
