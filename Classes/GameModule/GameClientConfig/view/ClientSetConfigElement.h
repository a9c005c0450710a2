#ifndef GAMEMODULE_GAMECLIENTCONFIG_VIEW_CLIENTSETCONFIGELEMENT_H
#define GAMEMODULE_GAMECLIENTCONFIG_VIEW_CLIENTSETCONFIGELEMENT_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "UIWidget.h"
#include "cocos-ext.h"

class ClientSetVo;

// The layout layer of a settings row. It takes no touches of its own: the row turns them on while it is
// in sight.
class ClientSetWidgetLayer : public CCWidgetLayer
{
public:
    static ClientSetWidgetLayer* create(const char* pszFile, cocos2d::CCObject* pTarget, SEL_InitButtonEvent selector)
    {
        return createLayer<ClientSetWidgetLayer>(pszFile, pTarget, selector);
    }
    void layoutUI() override;
};

// One row of the settings panel, filled from the ClientSetConfig record of an id: a switch (music, sound
// effects, push messages) whose knob slides inside the switch, the player id with the leave button, the
// account centre's button, or a line of information. A reused row is filled again whole.
class ClientSetCell : public cocos2d::extension::CCTableViewCell
{
public:
    // The knob slides this far between off (left) and on (right); a switch 142 points wide fits it.
    static const int kKnobTravel = 142;

    ClientSetCell();
    ~ClientSetCell() override;

    // Null (logged) when the row's layout lacks a widget.
    CREATE_FUNC(ClientSetCell);
    virtual bool init() override;
    void onEnter() override;
    void onExit() override;
    // The row never claims a touch itself; its buttons take theirs.
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton);

    // Fills the row from the record of that id; without such a record the row stays as it was.
    void setDetail(int nId);
    void setShowText(ClientSetVo* pRecord, int nId);
    void setSwitchBtnPosition(ClientSetVo* pRecord);

    // The switches act on the end of a touch on them only.
    void musicCallback(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void effectCallBack(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void messgaeCallBack(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);

    cocos2d::ui::Label* getPlayerID() const { return m_pPlayerID; }
    // Greys the account centre's button, with a word, where the channel has no centre.
    void showAccountCentreState();
    cocos2d::CCSprite* getSwitchKnob() const { return m_pSwitchBtn; }
    cocos2d::CCClippingNode* getKnobClip() const { return m_pClipNode; }
    int getShownId() const { return m_nShownId; }

private:
    // Sets the id label where the layout has it, or as a help line beside the title.
    void placeIdLabel(bool bHelpLine);
    // Slides the knob towards on or off.
    void slideKnob(bool bOn);
    // Turns one of the player's sound switches over and stores it under the key.
    void toggleSoundSwitch(bool (*pfnGet)(), void (*pfnSet)(bool), const char* pszKey);

    ClientSetWidgetLayer* m_pLayer = nullptr;
    cocos2d::ui::Widget* m_pItemBg = nullptr;
    cocos2d::ui::Widget* m_pItemImage = nullptr;
    cocos2d::ui::Label* m_pItemTxt = nullptr;
    cocos2d::ui::Label* m_pPlayerID = nullptr;
    cocos2d::ui::Label* m_pButtonLabel = nullptr;
    cocos2d::ui::Button* m_pItemButtom = nullptr;
    cocos2d::ui::Button* m_pSwitchServer = nullptr;
    cocos2d::ui::Button* m_pAccountCenter = nullptr;
    cocos2d::CCSprite* m_pSwitchBtn = nullptr;
    cocos2d::CCClippingNode* m_pClipNode = nullptr;
    cocos2d::CCDrawNode* m_pStencil = nullptr;
    bool m_bDefaultSwitch = true;
    int m_nShownId = 0;
    // Where the layout sets the id label.
    cocos2d::CCPoint m_idAnchor;
    cocos2d::CCPoint m_idPosition;
};

#endif
