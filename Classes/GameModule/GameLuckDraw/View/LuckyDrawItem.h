#ifndef GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKYDRAWITEM_H
#define GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKYDRAWITEM_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"
#include "GameUI/Component/UICoolDown.h"

// One card of the module list: the module's pictures and description, the price of a single draw (free,
// crystal or key items) with the countdown to the next free draw, and the button that opens its page.
class LuckyDrawItem : public CCWidgetLayer, public ITimeComplete
{
public:
    LuckyDrawItem() = default;
    ~LuckyDrawItem() override;

    // Null (logged) when the layout lacks a widget the card needs.
    static LuckyDrawItem* create(int nModuleId);

    void completeCooldownHanler() override;
    // False (logged) when the layout lacks a widget the card needs.
    virtual bool init(int nModuleId);
    virtual void setTouchEnable(bool bEnable);
    void onEnter() override;
    void onExit() override;

    int getModuleId() const { return m_nModuleId; }
    UICoolDown* getCoolDown() const { return m_pCoolDown; }

private:
    bool bindWidgets();
    void onClickEnter(cocos2d::ui::Button* pButton);
    void setShowElement();
    void setImageAction();
    void setDrawData();
    void setKeyData();

    cocos2d::ui::Widget* m_pPanelTime = nullptr;
    UICoolDown* m_pCoolDown = nullptr;
    cocos2d::ui::Widget* m_pFrame = nullptr;
    cocos2d::ui::ImageView* m_pTitle = nullptr;
    cocos2d::ui::ImageView* m_pBg = nullptr;
    cocos2d::ui::ImageView* m_pLogo = nullptr;
    cocos2d::ui::Widget* m_pNewIcon = nullptr;
    cocos2d::ui::Widget* m_pCrystal = nullptr;
    cocos2d::ui::Widget* m_pKey = nullptr;
    cocos2d::ui::Label* m_pDescripe = nullptr;
    cocos2d::ui::Widget* m_pTime = nullptr;
    cocos2d::ui::Widget* m_pTips = nullptr;
    cocos2d::ui::Label* m_pPrice = nullptr;
    cocos2d::ui::Widget* m_pFree = nullptr;
    cocos2d::ui::Button* m_pBtnEnter = nullptr;
    int m_nModuleId = 1;
};

#endif
