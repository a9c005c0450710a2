#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEW_OTHERPLAYERMAINVIEW_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEW_OTHERPLAYERMAINVIEW_H

#include <vector>

#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "cocos-ext.h"

class CCWidgetBoxSwitch;
class GameResBar;
class GameUnitWithStar;
class Head;

// The first page of another player's profile, read-only: name, level, experience, VIP level, fight
// capacity, king head and month card, the units of the player's formation as figures that speak and
// attack when tapped, whether the player is a friend, and the buttons for the attribute detail, the
// player's message board, writing a message and asking for friendship. Rebuilt on every entry from the
// profile module's model.
class OtherPlayerMainView : public CCAutoUILayer, private IViewOtherDetailEvent, private IUpdateChatData
{
public:
    static const char* const kLayoutFile;
    static const int kModelBoxes = 5;
    // A figure speaks at most once in this many seconds of server time, whichever figure it is.
    static const int kVoiceSeconds = 2;

    OtherPlayerMainView();
    ~OtherPlayerMainView() override;
    // Null when the layout lacks a widget the page binds.
    static OtherPlayerMainView* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void setTouchEnable(bool bEnable);

    // The formation's units on their boxes: the role in the first, the pets in the next four, in site order.
    void updateOtherTeamDetail();
    void updateOtherPlayerAttr();
    void updateIsFriendState();

    const std::vector<GameUnitWithStar*>& getFigures() const { return m_figures; }
    const std::vector<int>& getFigureIds() const { return m_figureIds; }
    cocos2d::ui::Layout* getModelBox(int nIndex) const { return m_modelBoxes[nIndex]; }
    Head* getHead() const { return m_pHead; }

private:
    bool initRolePanel();
    void clearFigures();
    // The voice of the figure at that index: a king's from its record, a pet's from "PetConfig".
    void playVoiceOf(int nIndex);
    void overAttackArmature(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                            const char* pszMovement);

    bool m_bTouchEnable = true;
    Head* m_pHead = nullptr;
    std::vector<GameUnitWithStar*> m_figures;
    GameUnitWithStar* m_pTouchedFigure = nullptr;
    int m_nTouchedIndex = 0;
    cocos2d::CCNode* m_pBgNode = nullptr;
    static constexpr const char* kBoxFriend = "box_friend_detail";
    static constexpr const char* kBoxAddFriend = "box_add_friend";
    WIDGET_TABLE((Label, m_pLabelMyName, "txtName"),
                 (LoadingBar, m_pExpBar, "loadingbarExp"),
                 (LabelAtlas, m_pLabelExp, "labelExp"),
                 (LabelAtlas, m_pFightValue, "fightValue"),
                 (Widget, m_pMonthCard, "monthCard"),
                 (Label, m_pLabelMyLevel, "labelLevel"),
                 (Label, m_pLabelVip, "label_vip"),
                 (Widget, m_pRespanel, "res_bar"),
                 (ImageView, m_pImgHeadIcon, "iconHead"),
                 (Widget, m_pFriendBox, kBoxFriend),
                 (Widget, m_pAddBox, kBoxAddFriend),
                 (Layout, m_modelBoxes, kModelBoxes, "box_model", 1))

private:
    CCWidgetBoxSwitch* m_pFriendSwitch = nullptr;
    std::vector<int> m_figureIds;
    std::vector<bool> m_figureIsKing;
    GameResBar* m_pResBar = nullptr;
    long long m_llLastVoiceTime = 0;
    bool m_bListening = false;
};

#endif
