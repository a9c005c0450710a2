#ifndef GAMEMODULE_GAMELOGIN_VIEW_CREATEROLEVIEW_H
#define GAMEMODULE_GAMELOGIN_VIEW_CREATEROLEVIEW_H

#include <string>
#include <vector>

#include "GameModule/GameLogin/View/CreateRoleHead.h"
#include "GameUI/CommonUI/FramePanel.h"
#include "GameUI/InputUI/GameInputBar.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos-fwd.h"

class CCTextInputBox;
class CCWidgetBoxSwitch;

// The board on which an account without a role creates one: one of four monster kings (male and female
// warrior and mage) with its figure, titles, introduction and slogan, and a name of at most six
// characters, typed or drawn at random. Create asks the login module; the login scene selects the new
// role once the server confirms it.
class CreateRoleBoard : public FramePanel,
                        public ICreateRoleHeadEvent,
                        public cocos2d::CCTextFieldDelegate,
                        public IUpdateInputText
{
public:
    static const char* const kLayoutFile;
    static const int kMaxNameChars = 6;

    CreateRoleBoard();
    ~CreateRoleBoard() override;

    // False when the layout lacks a widget the board needs.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void initShowStyle() override;

    bool onTextFieldAttachWithIME(cocos2d::CCTextFieldTTF* pSender) override;
    bool onTextFieldDetachWithIME(cocos2d::CCTextFieldTTF* pSender) override;
    bool onTextFieldInsertText(cocos2d::CCTextFieldTTF* pSender, const char* pszText, int nLen) override;
    bool onTextFieldDeleteBackward(cocos2d::CCTextFieldTTF* pSender, const char* pszDelText,
                                   int nLen) override;

    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton);
    void ITouchRoleHead(int nBaseId, int nSex, int nJob) override;
    void onClickCancel() override;
    void onClickConfirm() override;

    void onBtnBackClick();
    void onBtnEnterGameClick();
    // Draws a name for the selected sex into the name box and the input bar.
    void onRandomName();
    // A small king picture tapped: the slogan shows for 1.5 s.
    void onClickMstkingCallBack(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    // The name plate tapped: the keyboard opens for the name box.
    void onSelectNameBg(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void setBanbooEnable(float fElapsed);
    void setIntroduceInfo(int nBaseId);
    void setEditorContent(const std::string& strText);

    int getSex() const { return m_nSex; }
    int getJob() const { return m_nJob; }
    int getBaseId() const { return m_nBaseId; }
    bool isCustomName() const { return m_bCustomName; }
    const std::string& getRandomName() const { return m_strRandomName; }
    CCTextInputBox* getNameBox() const { return m_pNameBox; }
    GameInputBar* getInputBar() const { return m_pInputBar; }
    CCSymbolEditor* getNameEditor() { return &m_editor; }
    const std::vector<CreateRoleHead*>& getHeads() const { return m_heads; }
    cocos2d::CCNode* getIntroduceHolder() const { return m_pIntroduceHolder; }
    cocos2d::ui::Widget* getRootWidget();

private:
    void initMapBg();
    bool findWidgets(cocos2d::ui::Widget* pRoot);
    void initNameBox();
    void initAniStarLight();
    bool initRoleHeads();
    void initBoxSwitches(cocos2d::ui::Widget* pRoot);
    // The input bar shows the text whatever its length limit.
    void showInInputBar(const std::string& strText);
    void releaseHeads();

    int m_nSex = 1;
    int m_nJob = 1;
    int m_nBaseId = 0;
    // The king of "ImageMst2", selected whenever the board shows.
    int m_nDefaultBaseId = 0;
    std::string m_strRandomName;
    std::string m_strSavedName;
    bool m_bCustomName = false;

    CCTextInputBox* m_pNameBox = nullptr;
    GameInputBar* m_pInputBar = nullptr;
    CCSymbolEditor m_editor;
    CCSymbolParser m_parser;
    cocos2d::CCNode* m_pBgNode = nullptr;
    cocos2d::extension::CCArmature* m_pStarLight = nullptr;
    cocos2d::CCNode* m_pIntroduceHolder = nullptr;
    CCWidgetBoxSwitch* m_pGenderSwitch = nullptr;
    CCWidgetBoxSwitch* m_pJobSwitch = nullptr;
    CCWidgetBoxSwitch* m_pFigureSwitch = nullptr;
    std::vector<CreateRoleHead*> m_heads;

    cocos2d::ui::Widget* m_pMstkingImage = nullptr;
    cocos2d::ui::Widget* m_pImgInputBg = nullptr;
    cocos2d::ui::Widget* m_pBanbooImage = nullptr;
    cocos2d::ui::Label* m_pBanbooLabel = nullptr;
    cocos2d::ui::Widget* m_pBanbooPanel = nullptr;
    cocos2d::ui::Widget* m_pIntroduceLabel = nullptr;
    cocos2d::ui::Widget* m_pIntroducePanel = nullptr;
    cocos2d::ui::Widget* m_pInputPanelText = nullptr;
    cocos2d::ui::Widget* m_pBoxStarLight = nullptr;
    cocos2d::ui::Button* m_pCreateButton = nullptr;
    cocos2d::ui::Widget* m_pInputBarPanel = nullptr;
    cocos2d::ui::Button* m_pBtnClose = nullptr;
};

#endif
