/*
 * Runs the chat window. What the player types or picks goes into m_pEditor, and updateEditorText
 * copies it from there to the input box; sendMsg turns it into a request according to m_eInputMode
 * and the private target. Received lines pass through m_waitingLines to paserMsg, which adds them
 * to the world or the private view. loadContent builds the board and onSceneUnload takes it down,
 * onEnter and onExit join and leave the listeners needed on stage, onOpen and onClose tell the
 * server. While nothing is loaded the widget pointers are null, which many handlers test.
 */
#include "GameModule/GameChat/View/ChatPanel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

#include "CCLogDetail.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/RowText.h"
#include "Common/Units/Utf8Text.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameChat/ChatLineCut.h"
#include "GameModule/GameChat/ChatPayload.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "SharedModule/GameMainUI/NoticeElement.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/GameMainUI/HomeScreen.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/InputUI/CCTextInputBox.h"
#include "GameUI/InputUI/GameInputBar.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/CCSymbolGoodsLink.h"
#include "GameUI/RichText/CCSymbolMsgHeadLink.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "GameUI/RichText/CCSymbolPhiz.h"
#include "GameUI/RichText/CCSymbolView.h"
#include "UILabel.h"
#include "UITextField.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kLayout = "Chat/ChatBoard.json";
const char* const kPlaceHolder = "请输入聊天内容...";
const float kInputFontSize = 26;
const float kGmFontSize = 28;
const int kInputMaxLength = 999;
const int kChatBoxNotices = 1;
const int kNoticeGap = 8;
const float kLineMargin = 10;
const char* const kWorldName = "世界";
const char* const kPrivateName = "私聊";
// The role attribute a line's head carries beside the VIP level.
const int kHeadValueKey = 2017;


ChatManager* chat()
{
    return Singleton<ChatManager>::instance();
}

// The goods of that kind and id the client knows: one the server gave the home screen for a link, or the
// player's own. Null for any other.
Goods* knownGoods(int nKind, long long llId)
{
    if (nKind != kGoodsTypeItem && nKind != kGoodsTypeEquip) return nullptr;
    if (IHomeScreen* pHome = IHomeScreen::current()) {
        if (Goods* pGoods = pHome->keptGoods(nKind, llId)) return pGoods;
    }
    // The player's own packages are searched only when the home screen holds no such goods; they
    // are tried in the order listed and the first hit wins.
    BackpackManager* pBackpack = Singleton<BackpackManager>::peekInstance();
    if (!pBackpack) return nullptr;
    const std::string strKey = Goods::keyOf(nKind, llId);
    for (int nPackage : {kPackageMain, kPackageShop, kPackageDressed}) {
        GridBackpack* pPackage = pBackpack->getPackage(nPackage);
        Goods* pGoods = pPackage ? pPackage->getGoodsByKey(strKey) : nullptr;
        if (pGoods) return pGoods;
    }
    return nullptr;
}

// A line's links name the goods the client knows by their own records; the others keep the plain caption
// of their kind until the server gives their goods.
void showKnownGoods(CCSymbolEditor& editor)
{
    // Changes the parsed symbols in place, so it has to run before the editor makes a node of
    // them.
    for (CCSymbol* pSymbol : editor.getSymbolContainer()) {
        CCSymbolGoodsLink* pLink = dynamic_cast<CCSymbolGoodsLink*>(pSymbol);
        if (!pLink) continue;
        Goods* pGoods = knownGoods(pLink->getGoodsKind(), pLink->getGoodsId());
        if (pGoods && pGoods->getGoodsVo()) pLink->setGoods(pGoods);
    }
}

const unsigned char* bytesOf(const char* pszText)
{
    return reinterpret_cast<const unsigned char*>(pszText);
}

// The bytes of a typed text as "Enter: " and hex or binary digits, for the log.
std::string bytesText(const char* pszText, int nLength, bool bBinary)
{
    std::string strOut;
    char szByte[12];
    for (int i = 0; i < nLength; ++i) {
        // Read as unsigned: where char is signed, a UTF-8 byte such as E4 would be widened to a
        // negative int and print as FFFFFFE4. The letter A gives "41 " in hex and "01000001 " in
        // binary.
        const unsigned char byte = static_cast<unsigned char>(pszText[i]);
        if (bBinary) {
            for (int nBit = 7; nBit >= 0; --nBit) strOut += (byte >> nBit) & 1 ? '1' : '0';
        } else {
            snprintf(szByte, sizeof szByte, "%02X", byte);
            strOut += szByte;
        }
        strOut += ' ';
    }
    return strOut;
}
// The place for a box of that size and anchor as near the point as it can lie wholly inside the area.
CCPoint placeInside(const CCPoint& point, const CCSize& box, const CCPoint& anchor, const CCSize& area)
{
    // A box 230 wide with anchor 0 in an area 600 wide may stand at 0 to 370, so a point at 450
    // becomes 370. If the box is larger than the area, the outer min decides: the right and top
    // edges stay inside and the box stands out at the left and bottom.
    const float fX = std::min(std::max(point.x, box.width * anchor.x), area.width - box.width * (1 - anchor.x));
    const float fY = std::min(std::max(point.y, box.height * anchor.y), area.height - box.height * (1 - anchor.y));
    return ccp(fX, fY);
}
}  // namespace

ChatPickerGroup::ChatPickerGroup() : m_pCheck(NodeTouchCheck::create(nullptr))
{
    // The check is made without a node and belongs to no parent, so the group keeps it alive
    // itself. showPage gives it the node to watch.
    m_pCheck->retain();
    m_pCheck->setDelegate(this);
}

ChatPickerGroup::~ChatPickerGroup()
{
    // Others may still hold the check after the release below, so it is stopped first and forgets
    // both this group and the page; it must not call a delegate that is gone.
    m_pCheck->closeCheck();
    m_pCheck->setDelegate(nullptr);
    m_pCheck->setNode(nullptr);
    m_pCheck->release();
}

void ChatPickerGroup::showPage(int nTag)
{
    // The base class switches the page first, because getShownPage is asked for the result.
    PageGroup::showPage(nTag);
    IPageCtrl* pShown = getShownPage();
    // Stopped before its node changes and started again only if a page shows, so that the check
    // does not go on watching the former page.
    m_pCheck->closeCheck();
    m_pCheck->setNode(pShown ? pShown->getPageNode() : nullptr);
    if (pShown) m_pCheck->setupCheck();
}

void ChatPickerGroup::pageClosed()
{
    m_pCheck->closeCheck();
    m_pCheck->setNode(nullptr);
}

// The editor belongs to the panel and not to the loaded board, so a text that was typed but not
// sent outlasts an unload.
ChatPanel::ChatPanel() : m_pEditor(new CCSymbolEditor())
{
    CCLogDetail("ChatPanel Construct - begin!");
    m_pickers.setDelegate(this);
}

ChatPanel::~ChatPanel()
{
    // After onSceneUnload there is little left to do here, as the flag is cleared and the pointers
    // are null. If the panel is deleted while loaded, this line keeps the chat manager from
    // calling a dead listener.
    if (m_bContentLoaded) chat()->m_chatEvents.removeNotifyInterface(this);
    forgetHighlight();
    m_pickers.removeAllPages();
    m_views.removeAllPages();
    if (m_pTouchCheck) {
        m_pTouchCheck->closeCheck();
        m_pTouchCheck->setDelegate(nullptr);
        m_pTouchCheck->setNode(nullptr);
    }
    CC_SAFE_RELEASE(m_pTouchCheck);
    CC_SAFE_RELEASE(m_pTabBar);
    m_pEditor->clear();
    delete m_pEditor;
}

void ChatPanel::initShowStyle()
{
    setShowStyle(false, false, false);
}

void ChatPanel::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_close", this, uibuttoneventselector(ChatPanel::onMinmizeButton));
    pLayer->registerButtonEvent("btn_add_phiz", this, uibuttoneventselector(ChatPanel::onAddPhizButton));
    pLayer->registerButtonEvent("btn_sel_channel", this, uibuttoneventselector(ChatPanel::onChannelButton));
    pLayer->registerButtonEvent("btn_del", this, uibuttoneventselector(ChatPanel::onDelButton));
    pLayer->registerButtonEvent("btn_send", this, uibuttoneventselector(ChatPanel::onSendButton));
}

void ChatPanel::onSceneLoad()
{
    m_pDimLayer = CCLayerColor::create(ccc4(0, 0, 0, 150), CCDirector::sharedDirector()->getWinSize().width,
                                       CCDirector::sharedDirector()->getWinSize().height);
    m_pDimLayer->ignoreAnchorPointForPosition(false);
    m_pDimLayer->setAnchorPoint(CCPointZero);
    m_pDimLayer->setPosition(CCPointZero);
    addChild(m_pDimLayer, -1);
    m_bContentLoaded = loadContent();
    if (!m_bContentLoaded) {
        // A damaged layout is bad input: the board stays unloaded and the controller goes on without it.
        CCLog("ChatPanel: %s lacks widgets the chat needs; the chat does not open", kLayout);
        // Also undoes a load that stopped halfway. loadContent fails only before it joins the chat
        // events and starts the timer, and with m_bContentLoaded false the unload leaves both
        // alone.
        onSceneUnload();
        BoardWidgets::abandonLoad(this);
        return;
    }
    FramePanel::onSceneLoad();
}

bool ChatPanel::loadContent()
{
    CCAutoUILayer* pLayer =
        CCAutoUILayer::create(kLayout, this, initbuttoneventselector(ChatPanel::initButtonEvents));
    // Set before the root is tested, so that the unload after a failure drops the layer too.
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer ? pLayer->getRootUIWidget() : nullptr;
    if (!pRoot) {
        CCLog("pRootWidget '%s' is NULL!", kLayout);
        return false;
    }
    Widget* pUIInputBox = nullptr;
    Widget* pBoxTouchRect = nullptr;
    // From here on the bound widgets are used without null tests; a missing one therefore has to
    // end the load.
    if (!bindWidgets(pRoot, {{"input_box", pUIInputBox},
                             {"box_content", m_pUIContentBox},
                             {"box_channel", m_pUIChannelBox},
                             {"lb_channel", m_pChannelLable},
                             {"input_bar_panel", m_pInputPanel},
                             {"chatBox", pBoxTouchRect}}))
        return false;

    m_pInputBar = GameInputBar::create();
    if (m_pInputBar) {
        m_pInputPanel->addNode(m_pInputBar);
        m_pInputBar->setBarVisible(false);
        m_pInputBar->setTextMaxSize(kInputMaxLength);
        m_pInputBar->getTextField()->setPlaceHolder(Singleton<LocalString>::instance()->getStringByKey("0_CharInput"));
    }
    // Touches outside the message area do not reach its views and pickers; the pickers are drawn whole,
    // also where they stand out of it.
    m_pUIContentBox->setNeedTouchClip(true);
    // The check watches the chat box's rectangle: onTouchEnd closes the window for a touch that
    // ends outside it. It is no child of a node, hence the retain below, which onSceneUnload or
    // the destructor gives back.
    m_pTouchCheck = NodeTouchCheck::create(pBoxTouchRect);
    m_pTouchCheck->setDelegate(this);
    m_pTouchCheck->retain();

    m_pInputBox = CCTextInputBox::textFieldWithPlaceHolder(pUIInputBox->getSize(), kPlaceHolder, szFontName,
                                                           kInputFontSize, kCCTextAlignmentLeft);
    m_pInputBox->setAnchorPoint(CCPointZero);
    m_pInputBox->setPosition(CCPointZero);
    m_pInputBox->setDelegate(this);
    pUIInputBox->addNode(m_pInputBox);
    // Enter takes the same way as the send button; the handler does not use its button argument,
    // so null will do.
    m_enterKey.bind(m_pInputBox->getTextfield(), [this] { onSendButton(nullptr); });

    const CCSize content = m_pUIContentBox->getSize();
    // Both views get the same size. paserMsg relies on it, as it measures the world view for lines
    // of either.
    m_pWorldView = CCSymbolView::create(content);
    m_pPrivateView = CCSymbolView::create(content);
    for (CCSymbolView* pView : {m_pWorldView, m_pPrivateView}) {
        // Touches on links in either view arrive in onLinkNodeHitd.
        pView->getLinker()->setDelegate(this);
        m_pUIContentBox->addNode(pView);
    }
    // The pages are numbered by their ChatMode, so showView can pass a mode as the page to show.
    m_views.addPages(m_pWorldView, kChatWorld);
    m_views.addPages(m_pPrivateView, kChatPrivate);
    m_views.showPage(kChatWorld);

    m_pPickerRoute = TouchRouteNode::create();
    m_pUIContentBox->addNode(m_pPickerRoute);
    m_pPhizBox = ChatPhizBox::create(content);
    m_pPhizBox->setDelegate(this);
    m_pGoodsBox = ChatGoodsBox::create(content);
    m_pGoodsBox->setDelegate(this);
    ChatAddCategoryBox* pCategory = ChatAddCategoryBox::create();
    pCategory->setDelegate(this);
    pCategory->setPosition(ccp(content.width * 0.25f, content.height * -0.03f));
    m_pPlayerOptBox = ChatPlayerOptBox::create();
    m_pPlayerOptBox->setDelegate(this);
    // Only a starting place: onLinkNodeHitd moves the box beside the touched name before it shows.
    m_pPlayerOptBox->setPosition(ccp(content.width * 0.25f, content.height * 0.5f));
    m_pChannelBox = ChatChannelBox::create();
    m_pChannelBox->setDelegate(this);
    for (CCNode* pBox : std::initializer_list<CCNode*>{m_pPhizBox, m_pGoodsBox, pCategory, m_pPlayerOptBox, m_pChannelBox})
        m_pPickerRoute->addChild(pBox);
    CCLog("Load Chat - load finished!");

    m_pTabBar = CCTabBarText::create("", pRoot, "tab_word", "tab_private", nullptr);
    m_pTabBar->retain();
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI("Label_78", "Label_81", nullptr);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    m_pTabBar->update();

    m_pickers.addPages(m_pPhizBox, kPagePhiz);
    m_pickers.addPages(m_pGoodsBox, kPageGoods);
    m_pickers.addPages(pCategory, kPageCategory);
    m_pickers.addPages(m_pPlayerOptBox, kPagePlayerOpt);
    m_pickers.addPages(m_pChannelBox, kPageChannel);

    m_eInputMode = kChatWorld;
    updateEditorText();
    showView(kChatWorld);
    // The views must exist by now, since paserMsg drops a line without them. It also comes before
    // the panel joins the chat events, so lines that arrive later queue up behind the kept ones.
    getPreMsgList();
    chat()->m_chatEvents.addNotifyInterface(this, true);
    chat()->setChatBoardLoad(true);
    chat()->startMsgSecondTimer();

    m_pNoticeContainer = CCAlignNode::create();
    m_pNoticeContainer->setAlignMode(kNodeAlignLeft);
    // Anchored at its upper left corner and placed at the top of the message area, so the notices
    // grow downwards from there.
    m_pNoticeContainer->setAnchorPoint(ccp(0, 1));
    m_pNoticeContainer->setPosition(ccp(content.width * 0.01f, content.height));
    // The tag stores the area's width in whole units. showChatNotices takes 20 off it for the text
    // width: 600 gives 580.
    m_pNoticeContainer->setTag(static_cast<int>(std::floor(content.width)));
    m_pUIContentBox->addNode(m_pNoticeContainer);
    return true;
}

void ChatPanel::onSceneUnload()
{
    // The box's field goes with the board's widgets; Enter must not reach it (or a field born where it lay).
    m_enterKey.bind(nullptr, {});
    if (m_pDimLayer) m_pDimLayer->removeFromParent();
    m_pDimLayer = nullptr;
    forgetHighlight();
    // The page groups and the touch check refer to nodes of the board, so they are emptied before
    // setWidgetLayer lets the board go.
    m_views.removeAllPages();
    m_pickers.removeAllPages();
    m_pickers.pageClosed();
    if (m_pTouchCheck) {
        m_pTouchCheck->closeCheck();
        m_pTouchCheck->setDelegate(nullptr);
        m_pTouchCheck->setNode(nullptr);
    }
    CC_SAFE_RELEASE_NULL(m_pTouchCheck);
    CC_SAFE_RELEASE_NULL(m_pTabBar);
    setWidgetLayer(nullptr);
    // These pointers do not own their nodes and would dangle once the board is gone. Null is also
    // the sign by which paserMsg, showView and others see that nothing is loaded.
    m_pInputBox = nullptr;
    m_pInputBar = nullptr;
    m_pWorldView = m_pPrivateView = nullptr;
    m_pPhizBox = nullptr;
    m_pGoodsBox = nullptr;
    m_pPlayerOptBox = nullptr;
    m_pChannelBox = nullptr;
    m_pNoticeContainer = nullptr;
    m_pUIContentBox = m_pUIChannelBox = m_pInputPanel = nullptr;
    m_pChannelLable = nullptr;
    // Only a load that went through has joined the events and started the timer. The flag is
    // cleared further down, so it has to be read here first.
    if (m_bContentLoaded) {
        chat()->m_chatEvents.removeNotifyInterface(this);
        chat()->setChatBoardLoad(false);
        chat()->stopMsgSecondTimer();
    }
    // The histories keep them: the next load replays them.
    m_waitingLines.clear();
    unschedule(schedule_selector(ChatPanel::layOutWaitingLines));
    m_bContentLoaded = false;
    FramePanel::onSceneUnload();
}

void ChatPanel::onEnter()
{
    FramePanel::onEnter();
    if (!m_bContentLoaded) return;
    // The channel menu stands with the middle of its lower edge on the middle of the channel box's
    // upper edge. The two have different parents, so the point goes through world coordinates.
    const CCSize channel = m_pUIChannelBox->getSize();
    m_pChannelBox->setAnchorPoint(ccp(0.5f, 0));
    m_pChannelBox->setPosition(
        m_pUIContentBox->convertToNodeSpace(m_pUIChannelBox->convertToWorldSpace(ccp(channel.width * 0.5f, channel.height))));
    m_pTabBar->m_tabBarEvent.addNotifyInterface(this, true);
    Singleton<NoticeManager>::instance()->m_noticeEvents.addNotifyInterface(this, true);
    Singleton<BackpackManager>::instance()->getBackServeNotify().addNotifyInterface(this);
    // onExit goes by this flag and not by m_bContentLoaded, which an unload may have cleared while
    // the listeners are still joined.
    m_bListeningOnStage = true;
    // A removal with cleanup drops the schedule of lines still waiting.
    if (!m_waitingLines.empty()) layOutWaitingLines();
    // An entry starts in the world channel: the handler sets label, input mode and view, and the
    // bar then marks the same tab. Tabs count from 1.
    onSelectItem(nullptr, 1);
    m_pTabBar->setSelectPage(1);
}

void ChatPanel::onExit()
{
    // An entry without the content joined nothing.
    if (m_bListeningOnStage) {
        // The tab bar is null here when the board was unloaded before the panel left the stage.
        if (m_pTabBar) m_pTabBar->m_tabBarEvent.removeNotifyInterface(this);
        if (NoticeManager* pNotices = Singleton<NoticeManager>::peekInstance())
            pNotices->m_noticeEvents.removeNotifyInterface(this);
        if (BackpackManager* pBackpack = Singleton<BackpackManager>::peekInstance())
            pBackpack->getBackServeNotify().removeNotifyInterface(this);
    }
    m_bListeningOnStage = false;
    FramePanel::onExit();
}

void ChatPanel::onOpen()
{
    FramePanel::onOpen();
    // Without its layout the window has neither content nor a way to close it.
    if (!m_bContentLoaded) {
        close();
        return;
    }
    showView(kChatWorld);
    m_pWorldView->resetScrollPosition();
    m_pTouchCheck->setupCheck();
    // Has its counterpart in onClose. A window without content sends neither, as both methods
    // return before their request.
    chat()->reqWorldChatOpen();
    showChatNotices();
}

void ChatPanel::onClose()
{
    FramePanel::onClose();
    if (!m_bContentLoaded) return;
    m_pTouchCheck->closeCheck();
    // Ends the typing along with the window, so that the keyboard does not stay open without it.
    m_pInputBox->detachWithIME();
    m_eInputMode = kChatWorld;
    updateEditorText();
    showView(kChatWorld);
    m_pickers.closePage();
    chat()->reqWorldChatClose();
}

void ChatPanel::setViewsTouchEnabled(bool bEnabled)
{
    if (m_pTouchCheck) m_pTouchCheck->setTouchEnable(bEnabled);
}

void ChatPanel::showView(ChatMode eMode)
{
    // Lines may be shown while nothing is loaded. Any mode but the private one means the world
    // view, GM codes included, and just the view that shows is enabled.
    if (!m_pWorldView) return;
    m_views.showPage(eMode == kChatPrivate ? kChatPrivate : kChatWorld);
    m_pWorldView->setEnable(eMode != kChatPrivate);
    m_pPrivateView->setEnable(eMode == kChatPrivate);
}

void ChatPanel::showPicker(int nTag)
{
    m_pickers.showPage(nTag);
    // The board takes no other touch while a picker shows.
    if (getWidgetLayer()) getWidgetLayer()->setTouchEnable(false);
    // With the check left on, a touch outside the chat box would close the whole window under the
    // picker. onPageGroupClose turns both back on.
    if (m_pTouchCheck) m_pTouchCheck->setTouchEnable(false);
}

void ChatPanel::onPageGroupClose(PageGroup*)
{
    m_pickers.pageClosed();
    if (getWidgetLayer()) getWidgetLayer()->setTouchEnable(true);
    if (m_pTouchCheck) m_pTouchCheck->setTouchEnable(true);
    // The highlight lasts as long as the picker. A handler that needs the highlighted name must
    // read it before it closes the page.
    forgetHighlight();
}

void ChatPanel::forgetHighlight()
{
    if (!m_pHighlighted) return;
    // The reference taken in onLinkNodeHitd keeps the link alive, so it can be reset even if its
    // line has left the view.
    m_pHighlighted->normalLight();
    CC_SAFE_RELEASE_NULL(m_pHighlighted);
}

void ChatPanel::onMinmizeButton(Button*)
{
    close();
}

void ChatPanel::onAddPhizButton(Button*)
{
    Sound::playClick();
    showPicker(kPageCategory);
}

void ChatPanel::onChannelButton(Button*)
{
    showPicker(kPageChannel);
}

void ChatPanel::onDelButton(Button*)
{
    // Deletes from the editor and then rewrites the box from it; a deletion in the box alone would
    // come back with the next update.
    m_pEditor->deleteBackWard();
    Sound::playClick();
    updateEditorText();
}

void ChatPanel::onSendButton(Button*)
{
    Sound::playClick();
    // The box is rewritten whether or not the line went out, because sendMsg may already have
    // changed the editor, for instance by masking words.
    const bool bSent = sendMsg();
    updateEditorText();
    // A line sent is done with: its typing ends, the keyboard and the typing bar go, the box is empty.
    if (bSent && m_pInputBox) m_pInputBox->detachWithIME();
}

bool ChatPanel::onTextFieldAttachWithIME(CCTextFieldTTF*)
{
    // To cocos2d-x, false means go on and open the keyboard; true would refuse the typing.
    if (!m_pInputBar) return false;
    m_pInputBar->setBarVisible(true);
    TextField* pField = m_pInputBar->getTextField();
    // The limit is lifted for the copy, so that the box's text arrives whole, with the "/name "
    // prefix of a private line, and it holds again for what is typed afterwards.
    pField->setMaxLengthEnabled(false);
    pField->setText(m_pInputBox->getString());
    pField->setMaxLengthEnabled(true);
    return false;
}

bool ChatPanel::onTextFieldDetachWithIME(CCTextFieldTTF*)
{
    if (m_pInputBar) m_pInputBar->setBarVisible(false);
    return false;
}

// Returns true on all paths, which tells cocos2d-x not to insert the text itself. The box thus
// shows what updateEditorText writes from the editor, and refused text does not appear.
bool ChatPanel::onTextFieldInsertText(CCTextFieldTTF*, const char* pszText, int nLength)
{
    if (!pszText || nLength <= 0) return true;
    CCLog("Enter: %s", bytesText(pszText, nLength, false).c_str());
    CCLog("Enter: %s", bytesText(pszText, nLength, true).c_str());
    // Copied by its length, since the steps below need a terminated string.
    const std::string strText(pszText, static_cast<size_t>(nLength));
    // A surrogate half is no character: the whole text goes.
    if (strText.find("\xED\xA0") != std::string::npos) return true;
    // A lone newline ends the typing and is not put into the line.
    if (strText == "\n") {
        m_pInputBox->detachWithIME();
        return true;
    }
    // The limit holds for what the insertion adds, a pasted text as well as a typed character.
    const int nRoom = kMaxInputChars - m_pEditor->getSymbolCharNum();
    if (nRoom <= 0) return true;
    std::string strKept = strText;
    // Filtered before the cut, so that what the filter takes out does not use up room.
    chat()->filterIOSEmoji(strKept, strText.c_str(), nLength);
    // Cut between characters, not bytes: with room for two, three Chinese characters of 3 bytes
    // each keep 6 of their 9 bytes. Half a character at the end would make the text invalid UTF-8.
    strKept.resize(Utf8Text::prefixBytes(strKept.data(), strKept.size(), nRoom));
    m_pEditor->addUTF8String(strKept.c_str());
    updateEditorText();
    return true;
}

// True again keeps the field from deleting on its own; the editor deletes and the box follows it.
bool ChatPanel::onTextFieldDeleteBackward(CCTextFieldTTF*, const char*, int)
{
    m_pEditor->deleteBackWard();
    updateEditorText();
    return true;
}

void ChatPanel::onPhizIconIndex(int nIndex)
{
    m_pickers.closePage();
    // A negative index adds nothing, but the picker has closed all the same.
    if (nIndex < 0) return;
    m_pEditor->pushSymbol(CCSymbolPhiz::newCCPhizSymbol(nIndex));
    updateEditorText();
}

void ChatPanel::onGoodsIcon(Goods* pGoods)
{
    m_pickers.closePage();
    if (!pGoods) return;
    m_pEditor->pushSymbol(CCSymbolGoodsLink::newGoodsLinkSymbol(pGoods));
    updateEditorText();
}

void ChatPanel::onCategoryBox(int nCategory)
{
    if (nCategory == 0) {
        showPicker(kPagePhiz);
    } else if (nCategory == 1 || nCategory == 6) {
        // Category 1 becomes goods type 1 and category 6 type 0. The list is reloaded before the
        // page shows, or it would still hold the kind picked last.
        m_pGoodsBox->setGoodsType(nCategory == 1 ? 1 : 0);
        m_pGoodsBox->reloadData();
        showPicker(kPageGoods);
    } else {
        showPicker(nCategory);
    }
}

void ChatPanel::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint&)
{
    if (!bInside) close();
}

// The anchor is a fraction of the node's size: (1, 0.5) on a node of 80 by 30 means the point (80,
// 15), the middle of its right edge. Without a content box the result stays in world coordinates.
CCPoint ChatPanel::contentPointOf(CCNode* pNode, const CCPoint& anchor) const
{
    const CCSize size = pNode->getContentSize();
    const CCPoint world = pNode->convertToWorldSpace(ccp(size.width * anchor.x, size.height * anchor.y));
    return m_pUIContentBox ? m_pUIContentBox->convertToNodeSpace(world) : world;
}

void ChatPanel::onLinkNodeHitd(CCLinkNode* pNode)
{
    if (CCLinkNodeGoods* pGoods = dynamic_cast<CCLinkNodeGoods*>(pNode)) {
        const long long llId = pGoods->getGoodsId();
        IHomeScreen* pHome = IHomeScreen::current();
        if (!pHome) {
            CCLog("ChatPanel: a goods link was touched without the home screen that keeps its goods");
            return;
        }
        // The link's tag holds the kind of its goods, which together with the id finds them. The
        // click sounds only for goods that are held and can open at once.
        if (pHome->keptGoods(pGoods->getTag(), llId)) Sound::playClick();
        // The main screen keeps the goods of links: it opens a held one and asks the server for another.
        pHome->onLinkNodeHitd(pNode);
        return;
    }
    // Links that are neither goods nor player names do nothing here.
    if (!dynamic_cast<CCLinkNodePlayerName*>(pNode) || !m_pPlayerOptBox) return;
    // Beside the name, yet wholly inside the message area: touches outside it do not reach the options.
    CCPoint place = contentPointOf(pNode, ccp(1, 0.5f));
    if (m_pUIContentBox) {
        place = placeInside(place, m_pPlayerOptBox->getContentSize(), m_pPlayerOptBox->getAnchorPoint(),
                            m_pUIContentBox->getSize());
    }
    m_pPlayerOptBox->setPosition(place);
    showPicker(kPagePlayerOpt);
    // A second touch on the same name keeps the reference already held; for another name the old
    // one is reset and released first.
    if (pNode == m_pHighlighted) return;
    forgetHighlight();
    m_pHighlighted = pNode;
    // Newer lines may push this one out of its view while the options show; the reference keeps
    // the link readable for onChatPlayerOpt.
    m_pHighlighted->retain();
    m_pHighlighted->highLight();
}

void ChatPanel::onChatPlayerOpt(ChatPlayerOpt eOpt)
{
    // Without a highlighted name the cast gives null, and the choice just closes the picker.
    CCLinkNodePlayerName* pPlayer = dynamic_cast<CCLinkNodePlayerName*>(m_pHighlighted);
    if (pPlayer) {
        const long long llId = pPlayer->getPlayerId();
        if (eOpt == kChatPlayerPrivate) {
            // This already rewrites the box, but with the former target's name. The new name and
            // id are set after it, which is why updateEditorText has to run once more below.
            changeChannel(kChatPrivate, bytesOf(kPrivateName));
            m_strTargetName = pPlayer->getPlayerName();
            m_llTargetId = llId;
            m_eInputMode = kChatPrivate;
            updateEditorText();
            showView(kChatPrivate);
            m_pTabBar->setSelectPage(2);
        } else if (eOpt == kChatPlayerView) {
            Singleton<ViewOtherPlayerManager>::instance()->startReqPlayerInfo(llId, true, false);
        } else if (eOpt == kChatPlayerAddFriend) {
            Singleton<FriendManager>::instance()->reqAddFriendById(llId);
        }
    }
    // Comes last, because closing the picker drops the highlight and with it the reference that
    // keeps pPlayer alive.
    m_pickers.closePage();
}

void ChatPanel::onChannelButtonEvent(int nIndex, unsigned char const* pszName)
{
    // The button's index serves as the ChatMode and, one higher, as the tab: button 1 selects tab
    // 2.
    changeChannel(static_cast<ChatMode>(nIndex), pszName);
    m_pickers.closePage();
    if (m_pTabBar) m_pTabBar->setSelectPage(nIndex + 1);
}

void ChatPanel::onSelectItem(CCTabBar*, int nIndex)
{
    Sound::play(Sound::kTab);
    if (nIndex == 1)
        changeChannel(kChatWorld, bytesOf(kWorldName));
    else if (nIndex == 2)
        changeChannel(kChatPrivate, bytesOf(kPrivateName));
}

void ChatPanel::changeChannel(ChatMode eMode, unsigned char const* pszName)
{
    if (m_pChannelLable) m_pChannelLable->setText(reinterpret_cast<const char*>(pszName));
    m_eInputMode = eMode;
    updateEditorText();
    // For GM codes only the label and the input mode change; the view that shows stays as it is.
    if (eMode == kChatWorld || eMode == kChatPrivate) showView(eMode);
}

void ChatPanel::updateEditorText()
{
    // The receiver's prefix is added to a copy for display and not to the editor, so it is neither
    // sent nor counted against the input limit. With target Anna and text "hi" the box shows
    // "/Anna hi".
    std::string strText = m_pEditor->getEditUTF8String();
    // The box shows the receiver's name cut as the lines show it; the request carries it whole.
    if (m_eInputMode == kChatPrivate)
        strText = "/" + RowText::oneLine(m_strTargetName, ChatLineCut::kShownNameChars) + " " + strText;
    if (m_pInputBox) m_pInputBox->setString(strText.c_str());
    if (m_pInputBar) m_pInputBar->setInputText(strText.c_str());
}

bool ChatPanel::sendMsg()
{
    if (m_pEditor->empty()) return false;
    // A GM code goes out as it was typed, without head, masking or payload format.
    if (m_eInputMode == kChatGmCode) {
        chat()->reqInputGMCode(m_pEditor->getEditUTF8String());
        m_pEditor->clear();
        return true;
    }
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    CCSymbolMsgHeadLink* pHead = CCSymbolMsgHeadLink::newMsgHeadLinkSymbol();
    pHead->setChatInfo(m_eInputMode == kChatWorld ? CCSymbolMsgHeadLink::MSG_HEAD_WORLD
                                                  : CCSymbolMsgHeadLink::MSG_HEAD_PRIVATE,
                       pRole->getLongAttribute(RoleKey::kPlayerId),
                       KeyValue::stringValue(pRole->valueForKey(RoleKey::kRoleName), ""),
                       pRole->getIntAttribute(RoleKey::kVipLevel), pRole->getIntAttribute(kHeadValueKey),
                       m_llTargetId, m_strTargetName);
    // Put in front of what was typed, so it leads the payload. A client that receives the line
    // makes its own head from the server's record, as paserMsg does.
    m_pEditor->pushSymbolToTop(pHead);
    // Masked while the text is still in the editor, so the payload written next already carries
    // the stars.
    m_pEditor->filterMaskWord();
    const std::string strText = ChatPayload::write(m_pEditor);
    // An empty payload means there is nothing to send, so no request goes out and onSendButton
    // leaves the typing open.
    if (strText.empty()) return false;
    if (m_eInputMode == kChatPrivate)
        chat()->reqCommonChat(strText, 3, m_strTargetName);
    else if (m_eInputMode == kChatWorld)
        chat()->reqCommonChat(strText, 1, "");
    else
        return false;
    return true;
}

// Turns one received line into a node of its view: read the payload, cut it, name its goods, put
// the client's own head on top, lay it out. The head must come after the cut, which removes the
// heads it finds. Returns false, with nothing shown, if no board is loaded or the payload cannot
// be read.
bool ChatPanel::paserMsg(const ChatProtocol::ChatInfo& info, ChatMode eMode)
{
    if (!m_pWorldView) return false;
    CCSymbolView* pView = eMode == kChatPrivate ? m_pPrivateView : m_pWorldView;
    CCSymbolEditor editor;
    editor.setLinker(pView->getLinker());
    if (!ChatPayload::read(info.content, &editor)) return false;
    ChatLineCut::Cut cut;
    ChatLineCut::cutLine(editor, cut);
    showKnownGoods(editor);
    // The line's one head is the client's, from the server's record: its kind, its writer and, for a
    // private line, its receiver. Whatever heads the payload held were dropped by the cut.
    const std::string strSender = ChatLineCut::cutName(info.senderName, cut);
    const bool bPrivate = eMode == kChatPrivate;
    CCSymbolMsgHeadLink* pHead = CCSymbolMsgHeadLink::newMsgHeadLinkSymbol();
    // The names' links keep the whole names: a whisper goes to the player, not to the cut name shown.
    pHead->setChatInfo(bPrivate ? CCSymbolMsgHeadLink::MSG_HEAD_PRIVATE : CCSymbolMsgHeadLink::MSG_HEAD_WORLD,
                       info.senderId, info.senderName, 0, 0, bPrivate ? info.receiverId : 0,
                       bPrivate ? info.receiverName : std::string());
    pHead->setShownNames(strSender, bPrivate ? ChatLineCut::cutName(info.receiverName, cut) : std::string());
    pHead->setLinker(pView->getLinker());
    editor.pushSymbolToTop(pHead);
    if (cut.any()) {
        CCLog("ChatPanel: the line of %s (%lld) was cut before its layout: %s",
              RowText::escapedForLog(info.senderName, ChatLineCut::kShownNameChars).c_str(), info.senderId,
              cut.describe().c_str());
    }
    // The margin is taken off the full width: a view of 600 lays its lines out at 590.
    const int nWidth = static_cast<int>(m_pWorldView->getContentSize().width - kLineMargin);
    // Without a node nothing is added to the view, yet the listeners below still get the line.
    if (CCNode* pNode = editor.getSymbolNode(nWidth)) pView->addChatRecoderNode(pNode);
    IHomeScreen* pHome = IHomeScreen::current();
    // Changed only after the node for this window is made: the listeners below get the same
    // editor, with a head tied to the home screen's linker instead of this view's.
    if (pHome) pHead->setLinker(pHome->getLinker());
    // The editor is a local object and is cleared right after the call, so a listener must take
    // what it needs while it is being notified.
    if (eMode == kChatWorld || eMode == kChatPrivate)
        chat()->m_shownLineEvents.notifyInterface(
            [&editor](IUpdateChatData* pListener) { pListener->showChatInfoByEditor(&editor); });
    editor.clear();
    return true;
}

void ChatPanel::pushChatNewMsg(const ChatProtocol::ChatInfo& info, ChatMode eMode)
{
    // The director's frame count is the key of the budget. layOutWaitingLines passes the same
    // count, so new and waiting lines of one frame share what it may spend.
    m_waitingLines.take(info, eMode, CCDirector::sharedDirector()->getTotalFrames(), lineLayOut());
    scheduleWaitingLines();
}

void ChatPanel::layOutWaitingLines(float)
{
    m_waitingLines.layOut(CCDirector::sharedDirector()->getTotalFrames(), lineLayOut());
    scheduleWaitingLines();
}

ChatLineQueue::LayOut ChatPanel::lineLayOut()
{
    // The callback holds a bare this. That is enough because the queue calls it during take or
    // layOut and does not store it.
    return [this](const ChatProtocol::ChatInfo& info, ChatMode eMode) { paserMsg(info, eMode); };
}

void ChatPanel::scheduleWaitingLines()
{
    // Keeps the per-frame call in step with the queue: it is scheduled while lines wait and
    // removed once none do. Asking the scheduler first avoids scheduling it twice, and finds out
    // when a cleanup has dropped it.
    const SEL_SCHEDULE next = schedule_selector(ChatPanel::layOutWaitingLines);
    const bool bScheduled = getScheduler()->isScheduled(next, this);
    if (m_waitingLines.empty() && bScheduled) unschedule(next);
    if (!m_waitingLines.empty() && !bScheduled) schedule(next);
}

void ChatPanel::pushMsgGmCode(int const& nResult)
{
    msgSendInputGMCode(nResult);
}

void ChatPanel::msgSendInputGMCode(int const& nResult)
{
    if (!m_pWorldView) return;
    // A result of 0 is success and shows green, any other shows red. The label goes straight into
    // the world view, so it can appear ahead of chat lines that still wait in the queue.
    CCLabelTTF* pLabel = CCLabelTTF::create(nResult == 0 ? "/GM命令成功" : "/GM命令失败", szFontName, kGmFontSize);
    pLabel->setColor(nResult == 0 ? ccc3(0, 255, 0) : ccc3(255, 0, 0));
    m_pWorldView->addChatRecoderNode(pLabel);
}

void ChatPanel::getPreMsgList()
{
    queueKeptLines();
    // The first lines are laid out at once, within this frame's budget, so the window does not
    // open empty; the schedule takes care of the rest.
    layOutWaitingLines();
}

void ChatPanel::queueKeptLines()
{
    // Lines that came while the window was closed join the histories, and only what a view keeps is laid
    // out, over as many frames as their length asks: however many came, an opening costs a frame's budget.
    chat()->moveCacheIntoHistories();
    // World lines are queued ahead of all private ones, so with long histories the private view
    // fills last.
    for (ChatMode eMode : {kChatWorld, kChatPrivate}) {
        const std::deque<ChatProtocol::ChatInfo>& lines = *chat()->historyOf(eMode);
        const std::size_t nKept = CCSymbolView::kMaxRecords;
        // Index of the first line to show. With room for 50, a history of 120 starts at 70 and one
        // of 30 at 0; the min keeps the unsigned difference from wrapping below zero.
        const std::size_t nFirst = lines.size() - std::min(lines.size(), nKept);
        for (std::size_t i = nFirst; i < lines.size(); ++i) m_waitingLines.push(lines[i], eMode);
    }
}

void ChatPanel::layOutKeptLinesAgain()
{
    if (!m_bContentLoaded) return;
    // The highlighted link may belong to the records cleared next, so it is reset while its line
    // is still in place.
    forgetHighlight();
    m_pWorldView->clearRecords();
    m_pPrivateView->clearRecords();
    // Lines still waiting are in the histories as well and would show twice if they stayed queued.
    m_waitingLines.clear();
    queueKeptLines();
    // From the next frame: the home screen keeps the goods as it hears the same answer.
    scheduleWaitingLines();
}

void ChatPanel::showChatNotices()
{
    if (!m_pNoticeContainer) return;
    // Built anew at each opening, since which notices are available may have changed.
    m_pNoticeContainer->removeAllChildren();
    std::vector<NoticeElement*> notices;
    Singleton<NoticeManager>::instance()->getNoticeListByType(notices, kChatBoxNotices);
    CCSymbolParser parser;
    for (NoticeElement* pNotice : notices) {
        // Notices that are missing or not available now are left out and take no room.
        if (!pNotice || !pNotice->checkActivityNoticeAvailable()) continue;
        CCNode* pNode = parser.parseSymbolFromString(pNotice->getMessage().c_str(), m_pNoticeContainer->getTag() - 20,
                                                     nullptr, false);
        if (pNode) m_pNoticeContainer->addChild(pNode);
    }
    // Aligned before its height is read below, because the height follows from the notices stacked
    // here.
    m_pNoticeContainer->alignItemsVerticallyWithPadding(kNoticeGap, false);
    const CCSize content = m_pUIContentBox->getSize();
    // The views give up the height of the notices: an area of 400 with 60 of notices leaves 340.
    // Both are set, so that switching the channel does not change the room for lines.
    const CCSize scroll(content.width, content.height - m_pNoticeContainer->getContentSize().height);
    m_pWorldView->setScrollViewSize(scroll);
    m_pPrivateView->setScrollViewSize(scroll);
}
