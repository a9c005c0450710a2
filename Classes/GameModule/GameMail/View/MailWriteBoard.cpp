/*
 * Lets the player write a private mail and hands it to the mail manager. The typed text lives in
 * three places that the keyboard callbacks keep in step: the input box, which sendMail reads; the
 * editor, which applies typing and deleting; and m_strEditorContent, which feeds the preview and
 * the typing bar. The receiver comes from the mail panel, a reply or a row of the friend table,
 * the theme from the drop-down list. onExit drops the receiver but leaves the text.
 */
#include "GameModule/GameMail/View/MailWriteBoard.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utf8Text.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendLimit.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameMail/View/CCFriendTable.h"
#include "GameModule/GameMail/MailModel.h"
#include "GameModule/GameMail/View/MailPanel.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/CommonUI/ViewParts.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/InputUI/CCTextInputBox.h"
#include "GameUI/InputUI/GameInputBar.h"
#include "GameUI/InputUI/TextPreview.h"
#include "GameUI/InputUI/TypedBytes.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UITextField.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "Common/Units/RowText.h"
#include "GameUI/CommonUI/RowLabel.h"

using namespace ViewParts;

const char* const MailWriteBoard::kLayout = "Mail/MailWriteBoard";

namespace {
namespace GAME_UNITY_ID {
const float kFontSize = 22;
const ccColor3B kCountColor = {204, 184, 143};
}  // namespace GAME_UNITY_ID

const int kTipNoReceiver = -10002;
const int kTipNoText = -10004;
const float kInputWidth = 392;
const float kInputHeight = 180;
const float kInputBarDrop = 62;
const ccColor3B kInputColor = {229, 172, 57};
// The order matters: the entry at index i goes out as theme id i + 1. A kThemeCount raised without
// a new key would leave a null pointer at the end.
const char* const kThemeKeys[MailWriteBoard::kThemeCount] = {"10_noMailTheme", "10_chatMailTheme",
                                                              "10_holidayMailTheme", "10_askMailTheme",
                                                              "10_otherMailTheme"};

MailPanel* panel()
{
    return Singleton<MailPanel>::instanceInit();
}

}  // namespace

// Also runs when init failed, as CREATE_FUNC deletes such a board, so what init makes may still be
// null. The box holds a bare pointer to this board as its delegate, which is cut first because the
// node tree may keep the box a little longer. The typing bar is a child of the mail panel, not of
// this board, so it has to be taken out by hand.
MailWriteBoard::~MailWriteBoard()
{
    if (m_bListening) mails()->m_mailUIEvents.removeNotifyInterface(this);
    if (m_pInputBoxField) {
        m_pInputBoxField->setDelegate(nullptr);
        m_pInputBoxField->release();
    }
    if (m_pInputBar) {
        m_pInputBar->removeFromParent();
        m_pInputBar->release();
    }
    CC_SAFE_RELEASE(m_pPopList);
    CC_SAFE_RELEASE(m_pPopItems);
    m_editor.clear();
}

// Widgets are bound first, since the later steps put their nodes into the bound boxes. A missing
// widget or input box makes the board fail; a missing typing bar is only logged.
bool MailWriteBoard::init()
{
    if (!initWidgetLayer((std::string(kLayout) + ejExtension).c_str(), nullptr, nullptr) || !getRootUIWidget()) {
        CCLog("pRootWidget '%s' is NULL!", kLayout);
        return false;
    }
    if (!initUIChildren()) return false;
    initScrollView();
    initThemePopList();
    initInputBar();
    return true;
}

bool MailWriteBoard::initUIChildren()
{
    Widget* pRoot = getRootUIWidget();
    if (!bindWidgetTable(pRoot))
        return false;
    m_pContentLength->setColor(GAME_UNITY_ID::kCountColor);
    m_pContentLength->setText("0/" + std::to_string(kMaxChars));
    m_pTextFieldContent->setVisible(false);
    // The receiver's name is shown, never typed.
    m_pInputName->setTouchEnabled(false);
    m_pResBar = GameResBar::create(ResBarBoxes().gold().crystal());
    m_pResBar->setAnchorPoint(CCPointZero);
    m_pResPanel->addNode(m_pResBar);
    m_pImgBgInput->setTouchEnabled(true);
    m_pImgBgInput->addTouchEventListener(this, toucheventselector(MailWriteBoard::onSelectInputBg));
    m_pInputBoxField = CCTextInputBox::textFieldWithPlaceHolder(CCSize(kInputWidth, kInputHeight),
                                                                text("0_InputMailWords").c_str(), szFontName, GAME_UNITY_ID::kFontSize,
                                                                kCCTextAlignmentLeft);
    if (!m_pInputBoxField) return false;
    m_pInputBoxField->retain();
    m_pInputBoxField->setAnchorPoint(CCPointZero);
    m_pInputBoxField->setPosition(CCPointZero);
    m_pInputBoxField->setDelegate(this);
    m_pInputBoxField->getTextfield()->setColor(kInputColor);
    m_pInputBox->addNode(m_pInputBoxField);
    m_enterKey.bind(m_pInputBoxField->getTextfield(), [this] { onUIButton(m_pSend); });
    return true;
}

void MailWriteBoard::initScrollView()
{
    std::vector<long long> ids;
    mails()->getMailFriendIdList(ids);
    m_pFriendTable = CCFriendTable::create(ids, m_pBoxFriendTable->getSize());
    m_pBoxFriendTable->addNode(m_pFriendTable);
}

// Item i carries id i, so the selected index counts from 0 while the theme ids of mails count from
// 1. Both retains are matched by the releases in the destructor.
void MailWriteBoard::initThemePopList()
{
    m_pPopItems = CCArray::create();
    m_pPopItems->retain();
    for (int i = 0; i < kThemeCount; ++i) m_pPopItems->addObject(PopListData::create(i, text(kThemeKeys[i]).c_str()));
    m_pPopList = UIPopList::createWithSize(m_pPopItems, 0, this, callfunc_selector(MailWriteBoard::clickPopListCallBack),
                                           m_pBoxPopList->getSize());
    m_pPopList->retain();
    m_pPopList->setAnchorPoint(CCPointZero);
    m_pPopList->setPosition(CCPointZero);
    m_pBoxPopList->addNode(m_pPopList);
    m_pPopList->setPopListDelegate(this);
}

void MailWriteBoard::initInputBar()
{
    m_pInputBar = GameInputBar::create();
    if (!m_pInputBar) {
        CCLog("MailWriteBoard: the input bar could not be built; typing shows no bar");
        return;
    }
    m_pInputBar->retain();
    m_pInputBar->setAnchorPoint(CCPointZero);
    m_pInputBar->setBarVisible(false);
    m_pInputBar->setTextMaxSize(kMaxChars);
    const CCRect& screen = WinEnv::screenWinRect().rect();
    m_pInputBar->setPosition(ccp(screen.getMinX(), screen.getMaxY() - kInputBarDrop));
    m_pInputBar->getTextField()->setPlaceHolder(text("0_InputMailWords"));
    panel()->addChild(m_pInputBar);
}

// A friend id waiting in the panel becomes the receiver; 0 means none. The row is highlighted just
// for a player in the friend list. m_bListening keeps the board from being added to the mail
// events twice and tells the destructor whether it is still registered.
void MailWriteBoard::onEnter()
{
    CCAutoUILayer::onEnter();
    if (!m_bListening) mails()->m_mailUIEvents.addNotifyInterface(this);
    m_bListening = true;
    m_pFriendTable->m_friendTableEvent.addNotifyInterface(this);
    const long long llFriendId = panel()->getFriendIdInMail();
    if (llFriendId != 0) {
        setFriendIdToMail(llFriendId);
        if (friends()->isPlayerIDInList(llFriendId, FriendManager::kListFriends)) {
            m_pFriendTable->setFriendIdSelect(llFriendId);
            m_pFriendTable->updateFriendTableDetail();
        }
    }
    mails()->reqGetFriendList();
    m_pPopList->setPopListDelegate(this);
}

void MailWriteBoard::onExit()
{
    if (m_bListening) mails()->m_mailUIEvents.removeNotifyInterface(this);
    m_bListening = false;
    m_pFriendTable->m_friendTableEvent.removeNotifyInterface(this);
    m_llReceiverId = 0;
    // Peeked at and tested, since the board may leave the scene when there is no panel.
    if (MailPanel* pPanel = Singleton<MailPanel>::peekInstance()) pPanel->setFriendIdInMail(0);
    m_pPopList->popBackList();
    // Ending the input also hides the typing bar, through onTextFieldDetachWithIME; as a child of
    // the panel the bar would not go with the board.
    m_pInputBoxField->detachWithIME();
    m_pPopList->setPopListDelegate(nullptr);
    CCAutoUILayer::onExit();
}

void MailWriteBoard::onUIButton(Button* pButton)
{
    Sound::playClick();
    if (std::string(pButton->getName()) == "btn_send_mail") sendMail();
}

void MailWriteBoard::onSelectFriend(CCFriendTable*, long long llPlayerId)
{
    Sound::playClick();
    setFriendIdToMail(llPlayerId);
}

void MailWriteBoard::setFriendIdToMail(long long llPlayerId)
{
    m_llReceiverId = llPlayerId;
    if (FriendElementVo* pFriend = friends()->getFriendVoByTargetIdAndTab(llPlayerId, FriendManager::kListFriends)) {
        // The friend's name as a row shows it: one line, cut with an ellipsis to the field's room, which
        // is measured on the height of one letter (an empty field has none and meets no neighbour).
        m_pInputName->setText("M");
        RowText::fitLabel(m_pInputName, pFriend->m_strName, RowLabel::roomOf(m_pInputName));
        return;
    }
    // No friend to write to: what was typed for someone else goes.
    m_pInputName->setText("");
    clearText();
}

// The editor is emptied before updateEditorText, which copies it into m_strEditorContent and the
// typing bar; the other order would bring the old text back there. The box is shown again because
// typing hides it.
void MailWriteBoard::clearText()
{
    m_pContentLength->setText("0/" + std::to_string(kMaxChars));
    setEditorContent("");
    m_pInputBoxField->setString("");
    m_pInputBoxField->setVisible(true);
    m_editor.clear();
    updateEditorText();
}

// Clamps to the list's range, 0 to 4: an index of 7 selects 4, and -1 selects 0.
void MailWriteBoard::selectTheme(int nIndex)
{
    m_pPopList->setSelectIdx(std::min(std::max(nIndex, 0), kThemeCount - 1));
}

// A mail's theme id counts from 1 and the list from 0, so a reply to theme 3 selects index 2. The
// player's own last theme is stored as a list index and is passed on unchanged.
void MailWriteBoard::setMailFriendIdToApply(MailElementVo* pMail)
{
    if (pMail) {
        m_llReceiverId = pMail->getSenderId();
        if (pMail->getThemeId() < 1) {
            CCLog("MailWriteBoard: mail %lld has theme id %d, below 1; the reply takes the first theme",
                  pMail->getMailId(), pMail->getThemeId());
            selectTheme(0);
        } else {
            selectTheme(pMail->getThemeId() - 1);
        }
        return;
    }
    selectTheme(mails()->getMyPopularTheme());
    setFriendIdToMail(panel()->getFriendIdInMail());
}

void MailWriteBoard::clickPopListCallBack()
{
    mails()->setMyPopularTheme(static_cast<MAIL_POPULARTHEME_ENUM>(m_pPopList->getSelectIdx()));
    m_pPopList->popBackList();
}

// A missing receiver or an empty text ends in a tip before anything is requested. The + 1 turns
// the list index into a theme id, so the first entry goes out as 1. The box keeps its text until
// onUpdateWriteMail clears it.
void MailWriteBoard::sendMail()
{
    TipsManager* pTips = Singleton<TipsManager>::instance();
    if (m_llReceiverId == 0) {
        pTips->showNetOptTip(Module_Mail, kTipNoReceiver, -1);
        return;
    }
    const std::string strText = m_pInputBoxField->getString();
    if (strText.empty()) {
        pTips->showNetOptTip(Module_Mail, kTipNoText, -1);
        return;
    }
    mails()->reqSendMail(m_llReceiverId, m_pPopList->getSelectIdx() + 1, strText);
    m_editor.clear();
}

void MailWriteBoard::onUpdateWriteMail()
{
    // The mail went: its text goes and the typing ends. The friend written to stays the receiver, in "To:"
    // as in the highlighted row, so a next mail goes to the friend the screen shows.
    panel()->setFriendIdInMail(0);
    selectTheme(mails()->getMyPopularTheme());
    clearText();
    m_pInputBoxField->detachWithIME();
}

// Table and count use the same fresh id list. friendLimit hands the limit back through its last
// argument: 12 ids and a limit of 30 show as 12/30.
void MailWriteBoard::onUpdateWriteBoardFriendList()
{
    std::vector<long long> ids;
    mails()->getMailFriendIdList(ids);
    m_pFriendTable->setSourceFriendsList(ids);
    int nLevelSize = 0;
    friendLimit(ownLevel(), ownVip(), &nLevelSize);
    m_pFriendCount->setText(std::to_string(ids.size()) + "/" + std::to_string(nLevelSize));
}

void MailWriteBoard::onSelectInputBg(CCObject*, TouchEventType type)
{
    if (type == TOUCH_EVENT_ENDED) m_pInputBoxField->attachWithIME();
}

// Returning false lets the keyboard open; true would refuse it.
bool MailWriteBoard::onTextFieldAttachWithIME(CCTextFieldTTF*)
{
    // The editor follows the whole text of the box across closing and reopening the keyboard.
    const std::string strBox = m_pInputBoxField->getString();
    m_editor.clear();
    m_editor.addUTF8String(strBox.c_str());
    if (m_pInputBar) m_pInputBar->setBarVisible(true);
    // The typing bar lies over the top of the screen, where the resource bar stands.
    if (m_pResBar) m_pResBar->setVisible(false);
    m_strEditorContent = strBox;
    if (m_strEditorContent.empty()) m_pInputBoxField->setVisible(true);
    updateEditorText();
    return false;
}

bool MailWriteBoard::onTextFieldDetachWithIME(CCTextFieldTTF*)
{
    if (m_pInputBar) m_pInputBar->setBarVisible(false);
    if (m_pResBar) m_pResBar->setVisible(true);
    return false;
}

// True makes the field drop the input; false lets it insert the text itself, while the editor
// takes its copy here. A lone newline ends the typing and is not entered. The length check looks
// at what the box holds before the insertion: at 49 characters input is still taken, at 50 it is
// dropped.
bool MailWriteBoard::onTextFieldInsertText(CCTextFieldTTF*, const char* pszText, int nLength)
{
    if (!pszText || nLength <= 0) return true;
    logTypedBytes(pszText, nLength);
    if (nLength == 1 && pszText[0] == '\n') {
        m_pInputBoxField->detachWithIME();
        return true;
    }
    // The typed text shows as its own node in place of the box's.
    m_pInputBoxField->setVisible(false);
    if (Utf8Text::countChars(m_pInputBoxField->getString()) >= kMaxChars) return true;
    std::string strTyped(pszText, static_cast<std::size_t>(nLength));
    Singleton<ChatManager>::instance()->filterIOSEmoji(strTyped, strTyped.c_str(), static_cast<int>(strTyped.size()));
    m_editor.addUTF8String(strTyped.c_str());
    updateEditorText();
    showCount(m_strEditorContent);
    setEditorContent(m_strEditorContent);
    return false;
}

// Works the other way round from typing: the editor deletes first and the box is overwritten with
// the result. Once nothing is left, the box is shown again in place of the preview.
bool MailWriteBoard::onTextFieldDeleteBackward(CCTextFieldTTF*, const char*, int)
{
    m_editor.deleteBackWard();
    m_pInputBoxField->setString(m_editor.getEditUTF8String().c_str());
    m_pInputBoxField->updateInputBoxSize();
    updateEditorText();
    setEditorContent(m_strEditorContent);
    if (m_strEditorContent.empty()) m_pInputBoxField->setVisible(true);
    showCount(m_strEditorContent);
    // The box already holds the editor's text: it deletes nothing more.
    return true;
}

// m_strEditorContent is refreshed even without a bar, because callers read it right after this
// call. The bar's length limit is lifted just while the text is set, so that it does not act on
// text the editor already holds.
void MailWriteBoard::updateEditorText()
{
    m_strEditorContent = m_editor.getEditUTF8String();
    if (!m_pInputBar) return;
    TextField* pField = m_pInputBar->getTextField();
    pField->setMaxLengthEnabled(false);
    m_pInputBar->setInputText(m_strEditorContent.c_str());
    pField->setMaxLengthEnabled(true);
}

// The call takes the node shown so far and returns the one to keep, so its result has to replace
// m_pShownText.
void MailWriteBoard::setEditorContent(const std::string& strContent)
{
    m_pShownText = showTextPreview(m_pInputBox, m_pShownText, strContent);
}

// Counts characters, not bytes: three Chinese characters take nine bytes in UTF-8 and show as
// 3/50.
void MailWriteBoard::showCount(const std::string& strText)
{
    m_pContentLength->setText(std::to_string(Utf8Text::countChars(strText)) + "/" + std::to_string(kMaxChars));
}
