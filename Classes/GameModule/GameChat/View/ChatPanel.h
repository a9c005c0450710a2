#ifndef GAMEMODULE_GAMECHAT_VIEW_CHATPANEL_H
#define GAMEMODULE_GAMECHAT_VIEW_CHATPANEL_H

#include <string>

#include "Common/Notify.h"
#include "CoreShared/Cocos2dEx/UICtrl/PageCtrl.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameChat/View/ChatLineQueue.h"
#include "GameModule/GameChat/View/ChatOptionBoxes.h"
#include "GameModule/GameChat/View/ChatSymbolBox.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameUI/CommonUI/FramePanel.h"
#include "GameUI/Component/CCTabBar.h"
#include "GameUI/InputUI/KeyboardKeys.h"
#include "GameUI/RichText/CCLinker.h"
#include "cocos-fwd.h"

class CCAlignNode;
class CCLinkNode;
class CCSymbolEditor;
class CCSymbolView;
class CCTextInputBox;
class GameInputBar;
class TouchRouteNode;

// The pickers over the message area: one page at a time, a touch ending outside it closes it, and the
// board takes no other touch while it shows.
class ChatPickerGroup : public PageGroup
{
public:
    ChatPickerGroup();
    ~ChatPickerGroup() override;
    void showPage(int nTag) override;
    // Ends the outside check when the page closes.
    void pageClosed();
    NodeTouchCheck* getTouchCheck() const { return m_pCheck; }

private:
    NodeTouchCheck* m_pCheck;
};

// The chat window: the world and the private view with the server's chat-box notices above them, the
// line being composed of typed text, emoticons and goods links, the channel tabs and picker, and the
// options on a touched player name. It hears the chat module while its content is loaded and hands every
// line it shows of the world and private channels back to the chat module's listeners of shown lines.
class ChatPanel : public FramePanel,
                  public cocos2d::CCTextFieldDelegate,
                  public IChatPhizBoxEvent,
                  public IChatGoodsBoxEvent,
                  public IChatAddCategoryBoxEvent,
                  public IRectTouchCheckEvent,
                  public ILinkerEvent,
                  public IChatPlayerOptBoxEvent,
                  public IChatChannelBox,
                  public IPageGroup,
                  public ITabBarEvent,
                  public IGameChatPushMsgEvent,
                  public IUpdateNotice,
                  public IBackServeEvent
{
public:
    static const int kMaxInputChars = 60;
    enum PickerPage
    {
        kPagePhiz = 0,
        kPageGoods = 1,
        kPageCategory = 2,
        kPagePlayerOpt = 3,
        kPageChannel = 4,
    };

    ChatPanel();
    ~ChatPanel() override;

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void initShowStyle() override;
    void onEnter() override;
    void onExit() override;

    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onMinmizeButton(cocos2d::ui::Button* pButton);
    virtual void onAddPhizButton(cocos2d::ui::Button* pButton);
    virtual void onChannelButton(cocos2d::ui::Button* pButton);
    virtual void onDelButton(cocos2d::ui::Button* pButton);
    virtual void onSendButton(cocos2d::ui::Button* pButton);

    bool onTextFieldAttachWithIME(cocos2d::CCTextFieldTTF* pSender) override;
    bool onTextFieldDetachWithIME(cocos2d::CCTextFieldTTF* pSender) override;
    bool onTextFieldInsertText(cocos2d::CCTextFieldTTF* pSender, const char* pszText, int nLength) override;
    bool onTextFieldDeleteBackward(cocos2d::CCTextFieldTTF* pSender, const char* pszDelText, int nLength) override;
    void onPhizIconIndex(int nIndex) override;
    void onGoodsIcon(Goods* pGoods) override;
    void onCategoryBox(int nCategory) override;
    void onTouchCheck(RectTouchCheck*, bool, const cocos2d::CCPoint&) override {}
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onLinkNodeHitd(CCLinkNode* pNode) override;
    void onChatPlayerOpt(ChatPlayerOpt eOpt) override;
    void onChannelButtonEvent(int nIndex, unsigned char const* pszName) override;
    void onPageGroupClose(PageGroup* pGroup) override;
    void onSelectItem(CCTabBar* pBar, int nIndex) override;
    void pushChatNewMsg(const ChatProtocol::ChatInfo& info, ChatMode eMode) override;
    void pushMsgGmCode(int const& nResult) override;
    void updateChatNotice() override { showChatNotices(); }
    // The server gave the goods of a link: the kept lines are laid out again, over the next frames, so
    // that their links name it.
    void backQueryEquipUpdate(const std::vector<ItemProtocol::EquipVO>&) override { layOutKeptLinesAgain(); }
    void backQueryItemUpdate(const std::vector<ItemProtocol::ItemVO>&) override { layOutKeptLinesAgain(); }

    void changeChannel(ChatMode eMode, unsigned char const* pszName);
    void updateEditorText();
    // True when a line (or a game master code) went out; the editor is empty then.
    bool sendMsg();
    // Shows a received line in the view of its mode; false when the line is dropped.
    bool paserMsg(const ChatProtocol::ChatInfo& info, ChatMode eMode);
    // Queues the histories' lines that the views keep, laid out as received lines are.
    void getPreMsgList();
    // Lines received or replayed and not yet laid out: a frame lays out what its budget allows.
    std::size_t getWaitingLineCount() const { return m_waitingLines.size(); }
    void showChatNotices();
    void msgSendInputGMCode(int const& nResult);
    // Opens a picker page.
    void showPicker(int nTag);

    ChatMode getInputMode() const { return m_eInputMode; }
    long long getTargetId() const { return m_llTargetId; }
    CCSymbolEditor* getEditor() const { return m_pEditor; }
    CCSymbolView* getWorldView() const { return m_pWorldView; }
    CCSymbolView* getPrivateView() const { return m_pPrivateView; }
    CCTextInputBox* getInputBox() const { return m_pInputBox; }
    GameInputBar* getInputBar() const { return m_pInputBar; }
    ChatPickerGroup& getPickers() { return m_pickers; }
    PageGroup& getViews() { return m_views; }
    ChatGoodsBox* getGoodsBox() const { return m_pGoodsBox; }
    ChatPlayerOptBox* getPlayerOptBox() const { return m_pPlayerOptBox; }
    CCTabBarText* getTabBar() const { return m_pTabBar; }

private:
    bool loadContent();
    void showView(ChatMode eMode);
    void forgetHighlight();
    // Queues the histories' lines that the views keep.
    void queueKeptLines();
    void layOutKeptLinesAgain();
    // Lays out what this frame's budget allows of the waiting lines; the rest wait for the next frames.
    void layOutWaitingLines(float fDelta = 0);
    // Lays the waiting lines out frame by frame while any wait.
    void scheduleWaitingLines();
    ChatLineQueue::LayOut lineLayOut();
    cocos2d::CCPoint contentPointOf(cocos2d::CCNode* pNode, const cocos2d::CCPoint& anchor) const;

    ChatPickerGroup m_pickers;
    PageGroup m_views;
    ChatMode m_eInputMode = kChatWorld;
    std::string m_strTargetName;
    long long m_llTargetId = 0;
    CCLinkNode* m_pHighlighted = nullptr;
    cocos2d::ui::Label* m_pChannelLable = nullptr;
    CCSymbolView* m_pWorldView = nullptr;
    CCSymbolView* m_pPrivateView = nullptr;
    ChatPhizBox* m_pPhizBox = nullptr;
    ChatGoodsBox* m_pGoodsBox = nullptr;
    ChatPlayerOptBox* m_pPlayerOptBox = nullptr;
    ChatChannelBox* m_pChannelBox = nullptr;
    CCSymbolEditor* m_pEditor;
    CCTextInputBox* m_pInputBox = nullptr;
    // Enter on the keyboard sends the line, as the send button does.
    EnterKey m_enterKey;
    TouchRouteNode* m_pPickerRoute = nullptr;
    CCTabBarText* m_pTabBar = nullptr;
    cocos2d::CCLayerColor* m_pDimLayer = nullptr;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    cocos2d::ui::Widget* m_pInputPanel = nullptr;
    GameInputBar* m_pInputBar = nullptr;
    CCAlignNode* m_pNoticeContainer = nullptr;
    ChatLineQueue m_waitingLines;
    cocos2d::ui::Widget* m_pUIContentBox = nullptr;
    cocos2d::ui::Widget* m_pUIChannelBox = nullptr;
    bool m_bContentLoaded = false;
    // Whether the tab bar, the notices and the backpack hear the panel: it joins them on entering, with
    // its content.
    bool m_bListeningOnStage = false;
};

#endif
