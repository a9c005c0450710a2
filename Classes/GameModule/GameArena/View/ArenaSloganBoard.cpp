/*
 * Lets the player edit the arena slogan in a text box, with an input bar that repeats the text.
 * Keyboard input arrives through the CCTextFieldDelegate callbacks, is applied to m_editor, and
 * goes from there to the box, the bar and the count in updateEditorText. The box stands in the
 * layout only from the end of the opening action until onClose, and the board's own reference
 * keeps it alive in between. Confirming sends the box's text to ArenaManager; cancelling sends
 * nothing.
 */
#include "GameModule/GameArena/View/ArenaSloganBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utf8Text.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameChat/ChatManager.h"
#include "SharedModule/GameChat/DirtyWordFilterManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/InputUI/CCTextInputBox.h"
#include "GameUI/InputUI/GameInputBar.h"
#include "GameUI/InputUI/TypedBytes.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UITextField.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Arena/ArenaSlogan.ExportJson";
}  // namespace GAME_UNITY_ID

const float kFontSize = 22;
// The box's tag while it stands in the layout, and after the board closed.
const int kBoxAttached = 1;
const int kBoxDetached = 2;

std::string placeholder()
{
    return Singleton<LocalString>::instance()->getStringByKey("0_InputSlogan");
}

}  // namespace

ArenaSloganBoard::~ArenaSloganBoard()
{
    if (m_pInputBox) {
        // The box may outlive the board if something else holds it, so it must not keep a pointer
        // to this delegate.
        m_pInputBox->setDelegate(nullptr);
        m_pInputBox->release();
    }
    m_editor.clear();
}

bool ArenaSloganBoard::init()
{
    if (!FloatTouchBoard::init()) return false;
    CCWidgetBgLayer* pLayer =
        CCWidgetBgLayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(ArenaSloganBoard::initButtonEvents));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer ? pLayer->getRootUIWidget() : nullptr;
    Widget* pClick = nullptr;
    if (!bindWidgets(pRoot, {{"TextField_Click", m_pInputTextField},
                             {"Label_ContentNum", m_pContentLength},
                             {"Panel_Click", pClick},
                             {"input_panel", m_pInputBarPanel}}))
        return false;

    m_pInputBox = CCTextInputBox::textFieldWithPlaceHolder(m_pInputTextField->getSize(), placeholder().c_str(),
                                                           szFontName, kFontSize, kCCTextAlignmentLeft);
    if (!m_pInputBox) return false;
    // The box has no parent until playActionEndCallBack and loses it again at each close; without
    // this reference it would be freed. The destructor releases it.
    m_pInputBox->retain();
    m_pInputBox->setAnchorPoint(CCPointZero);
    m_pInputBox->setPosition(CCPointZero);
    m_pInputBox->setDelegate(this);
    m_pInputBox->getTextfield()->setColor(gGoldYellowLabelTitle);
    // Enter passes a null button, so onConfirm must not use its argument.
    m_enterKey.bind(m_pInputBox->getTextfield(), [this] { onConfirm(nullptr); });

    setCheckNode(pClick);
    m_pInputBar = GameInputBar::create();
    if (!m_pInputBar) return false;
    m_pInputBar->setBarVisible(false);
    m_pInputBar->setTextMaxSize(kMaxChars);
    m_pInputBar->getTextField()->setPlaceHolder(placeholder());
    m_pInputBarPanel->addNode(m_pInputBar);
    return true;
}

void ArenaSloganBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Button_cancel", this, uibuttoneventselector(ArenaSloganBoard::onCancel));
    pLayer->registerButtonEvent("Button_confirm", this, uibuttoneventselector(ArenaSloganBoard::onConfirm));
}

void ArenaSloganBoard::onOpen()
{
    FloatTouchBoard::onOpen();
    if (!m_pInputBox) return;
    // This is a copy: the word filter works on it and leaves the slogan held by ArenaManager as it
    // is.
    std::string strSlogan = Singleton<ArenaManager>::instance()->getSlogan();
    if (strSlogan.empty()) {
        setCountLabel("");
        return;
    }
    setCountLabel(strSlogan);
    Singleton<DirtyWordFilterManager>::instance()->FilterWord(strSlogan);
    m_pInputBar->setBarVisible(false);
    m_pInputBox->setString(strSlogan.c_str());
}

void ArenaSloganBoard::playActionEndCallBack()
{
    // A box never added yet has neither tag, so the test is for "not attached" rather than for
    // kBoxDetached. It also stops a second addNode, which cocos2d-x does not allow for a node that
    // already has a parent.
    if (m_pInputBox && m_pInputBox->getTag() != kBoxAttached) {
        m_pInputBox->setTag(kBoxAttached);
        m_pInputTextField->addNode(m_pInputBox);
    }
    FloatTouchBoard::playActionEndCallBack();
}

void ArenaSloganBoard::onClose()
{
    // A board closed before its opening action ended has no box in the layout, so there is nothing
    // to detach or remove. Otherwise the keyboard is let go while the box still has its parent.
    if (m_pInputBox && m_pInputBox->getTag() == kBoxAttached) {
        m_pInputBox->detachWithIME();
        m_pInputTextField->removeNode(m_pInputBox);
    }
    if (m_pInputBox) m_pInputBox->setTag(kBoxDetached);
    FloatTouchBoard::onClose();
}

// Loads the editor with the box's text, so typing and deleting go on from what is shown. Returning
// false lets the keyboard open; true would refuse it.
bool ArenaSloganBoard::onTextFieldAttachWithIME(CCTextFieldTTF*)
{
    m_strEditorText = m_pInputBox->getString();
    m_editor.clear();
    m_editor.addUTF8String(m_strEditorText.c_str());
    m_pInputBar->setBarVisible(true);
    TextField* pField = m_pInputBar->getTextField();
    pField->setMaxLengthEnabled(false);
    m_pInputBar->setInputText(m_strEditorText.c_str());
    pField->setMaxLengthEnabled(true);
    return false;
}

bool ArenaSloganBoard::onTextFieldDetachWithIME(CCTextFieldTTF*)
{
    m_pInputBar->setBarVisible(false);
    return false;
}

// Returns true on every path, which tells the text field not to insert the text itself; otherwise
// it would be entered twice, once by the field and once through m_editor.
bool ArenaSloganBoard::onTextFieldInsertText(CCTextFieldTTF*, const char* pszText, int nLength)
{
    if (!pszText || nLength <= 0) return true;
    logTypedBytes(pszText, nLength);
    // A newline on its own closes the keyboard and is not entered.
    if (nLength == 1 && pszText[0] == '\n') {
        m_pInputBox->detachWithIME();
        return true;
    }
    const std::string strBox = m_pInputBox->getString();
    // Room is counted in characters, not bytes. With 18 in the box nRoom is 2, so a pasted "abc"
    // is cut to "ab"; with 20 nothing more is taken.
    const int nRoom = kMaxChars - Utf8Text::countChars(strBox);
    if (nRoom <= 0) return true;
    // A paste longer than the room is cut to the whole characters that fit.
    const std::size_t nFit = Utf8Text::prefixBytes(pszText, static_cast<std::size_t>(nLength), nRoom);
    std::string strAccepted(pszText, nFit);
    Singleton<ChatManager>::instance()->filterIOSEmoji(strAccepted, strAccepted.c_str(), static_cast<int>(strAccepted.size()));
    // The box holds what the editor holds, so the slogan sent is the one counted, emoji cut.
    m_editor.clear();
    m_editor.addUTF8String((strBox + strAccepted).c_str());
    updateEditorText();
    return true;
}

bool ArenaSloganBoard::onTextFieldDeleteBackward(CCTextFieldTTF*, const char*, int)
{
    // The editor makes the deletion and the box is then rewritten from it; returning true keeps
    // the field from deleting a second time.
    m_editor.deleteBackWard();
    updateEditorText();
    return true;
}

// Must follow each change to m_editor made by typing or deleting. One string feeds the box, the
// bar and the count, so the three agree.
void ArenaSloganBoard::updateEditorText()
{
    m_strEditorText = m_editor.getEditUTF8String();
    m_pInputBox->setString(m_strEditorText.c_str());
    m_pInputBox->updateInputBoxSize();
    TextField* pField = m_pInputBar->getTextField();
    // The bar's own limit is off only while the text is set from code; typed text has already been
    // cut to kMaxChars in onTextFieldInsertText.
    pField->setMaxLengthEnabled(false);
    m_pInputBar->setInputText(m_strEditorText.c_str());
    pField->setMaxLengthEnabled(true);
    setCountLabel(m_strEditorText);
}

void ArenaSloganBoard::setCountLabel(const std::string& strText)
{
    // For example, "abc" shows 3/20 and an empty text 0/20.
    m_pContentLength->setText(std::to_string(Utf8Text::countChars(strText)) + "/" + std::to_string(kMaxChars));
}

void ArenaSloganBoard::onCancel(Button*)
{
    m_pInputBar->setBarVisible(false);
    close();
}

void ArenaSloganBoard::onConfirm(Button*)
{
    m_pInputBar->setBarVisible(false);
    // The text comes from the box, not from m_editor, which is loaded only when the keyboard
    // attaches: a slogan confirmed without being touched is in the box alone.
    Singleton<ArenaManager>::instance()->reqSendSetSlogan(m_pInputBox->getString());
    close();
}
