/*
 * Lets the player type a message and sends it to the player whose id the board holds. Typing goes
 * into a text field that is hidden while there is text; a preview in the input box shows the
 * content instead. textFieldContentChangeHandler keeps field, preview, counter and m_strContent in
 * step, and m_strContent is what the confirm button sends. Opening the board resets all four
 * through changeInputBoxEmpty.
 */
#include "GameModule/GameOtherPlayer/View/LeaveMsg/WriteMsgBoard.h"

#include "Common/Singleton.h"
#include "Common/Units/Utf8Text.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameUI/CommonUI/ViewParts.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/InputUI/TextPreview.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UITextField.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const WriteMsgBoard::kLayoutFile = "OtherPlayer/WriteMsgBoard.ExportJson";

WriteMsgBoard* WriteMsgBoard::create()
{
    WriteMsgBoard* pBoard = new WriteMsgBoard();
    pBoard->init();
    pBoard->initPanel();
    pBoard->autorelease();
    return pBoard;
}

void WriteMsgBoard::initPanel()
{
    TipPanel::initPanel();
    CCAutoUILayer* pLayer =
        CCAutoUILayer::create(kLayoutFile, this, initbuttoneventselector(WriteMsgBoard::initButtonEvents));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer ? pLayer->getRootUIWidget() : nullptr;
    if (!pRoot) {
        CCLog("pRootWidget '%s' is NULL!", kLayoutFile);
        return;
    }
    bindWidgets(pRoot, {{"lb_num_limit", m_pContentLength},
                        {"tf_input_content", m_pInputContent},
                        {"box_input", m_pInputBox},
                        {"img_word_bg", m_pImgBgInput}});
    // Returning here leaves m_bComplete false, so onOpen does not touch widgets that may be null.
    if (!(m_pContentLength && m_pInputContent && m_pInputBox && m_pImgBgInput)) return;
    m_pInputContent->setVisible(false);
    // The background takes the touch in place of the field, which may be hidden; a finished touch
    // then attaches the field to the keyboard.
    m_pImgBgInput->setTouchEnabled(true);
    m_pImgBgInput->addTouchEventListener(this, toucheventselector(WriteMsgBoard::onTouchInputBg));
    m_pInputContent->addEventListenerTextField(this, textfieldeventselector(WriteMsgBoard::textFieldContentChangeHandler));
    m_bComplete = true;
}

void WriteMsgBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"btn_cancel", "btn_confirm"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(WriteMsgBoard::onUIButton));
}

void WriteMsgBoard::onOpen()
{
    TipPanel::onOpen();
    if (m_bComplete) changeInputBoxEmpty();
}

void WriteMsgBoard::onUIButton(Button* pButton)
{
    Sound::playClick();
    const std::string strName = pButton->getName();
    // Sent as accepted: the board neither refuses an empty text nor masks it.
    if (strName == "btn_confirm") Singleton<FriendManager>::instance()->reqLeaveMsgToOtherPlayer(m_llPlayerId, m_strContent);
    if (strName == "btn_confirm" || strName == "btn_cancel") close();
}

void WriteMsgBoard::onTouchInputBg(CCObject*, TouchEventType type)
{
    if (type == TOUCH_EVENT_ENDED && m_pInputContent) m_pInputContent->attachWithIME();
}

void WriteMsgBoard::textFieldContentChangeHandler(CCObject*, TextFiledEventType type)
{
    const std::string strText = m_pInputContent->getStringValue();
    if (strText.empty()) {
        changeInputBoxEmpty();
        return;
    }
    m_pInputContent->setVisible(false);
    // The limit counts characters, while substr needs bytes. The cut falls between characters:
    // with three-byte characters, a text one over the limit keeps 3 * kMaxChars bytes, which is
    // less than its size and so marks it as too long.
    const std::size_t nBytes = Utf8Text::prefixBytes(strText.data(), strText.size(), kMaxChars);
    m_strContent = strText.substr(0, nBytes);
    // Typing past the limit changes nothing.
    if (type == TEXTFIELD_EVENT_INSERT_TEXT && nBytes < strText.size()) m_pInputContent->setText(m_strContent);
    showCount(Utf8Text::countChars(m_strContent));
    setEditorContent(m_strContent);
}

// Serves both a fresh opening and a text deleted down to nothing, so a draft from an earlier
// opening is dropped. The field is made visible again, as there is no content for the preview to
// show.
void WriteMsgBoard::changeInputBoxEmpty()
{
    setEditorContent("");
    m_strContent.clear();
    m_pInputContent->setText("");
    m_pInputContent->setVisible(true);
    showCount(0);
}

void WriteMsgBoard::setEditorContent(const std::string& strContent)
{
    // The former preview is handed in and the result stored in its place, so the next call works
    // on the current one.
    m_pPreview = showTextPreview(m_pInputBox, m_pPreview, strContent);
}

void WriteMsgBoard::showCount(int nCount)
{
    // Used and allowed characters, so an empty text shows 0 before the slash.
    m_pContentLength->setText(std::to_string(nCount) + "/" + std::to_string(kMaxChars));
}
