#ifndef GAMEUI_COMPONENT_GAMERESBAR_H
#define GAMEUI_COMPONENT_GAMERESBAR_H

#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "UIWidget.h"
#include "cocos-fwd.h"

// The boxes a resource bar shows. Shown boxes take the slots from the first in this order: battle energy,
// experience, stamina, gold, crystal, energy. Each setter takes whether to show its box.
class ResBarBoxes
{
public:
    static constexpr int kBoxes = 6;

    ResBarBoxes& battleEnergy(bool bShow = true) { return show(5, bShow); }
    ResBarBoxes& experience(bool bShow = true) { return show(4, bShow); }
    ResBarBoxes& stamina(bool bShow = true) { return show(3, bShow); }
    ResBarBoxes& gold(bool bShow = true) { return show(2, bShow); }
    ResBarBoxes& crystal(bool bShow = true) { return show(1, bShow); }
    ResBarBoxes& energy(bool bShow = true) { return show(0, bShow); }

    // By the bar's box index: 0 energy, 1 crystal, 2 gold, 3 stamina, 4 experience, 5 battle energy.
    bool shows(int nBox) const { return m_bShown[nBox]; }

private:
    ResBarBoxes& show(int nBox, bool bShow)
    {
        m_bShown[nBox] = bShow;
        return *this;
    }

    bool m_bShown[kBoxes] = {};
};

// The resource bar at the top of most screens: up to six boxes with the player's energies, crystal,
// gold, stamina and experience, add buttons that start a purchase, and press-and-hold tips with the
// recovery of stamina and battle energy. Rewritten on every attribute update while it exists.
class GameResBar : public CCWidgetLayer, public IUpdateAttribute
{
public:
    static constexpr int kBoxes = ResBarBoxes::kBoxes;

    GameResBar();
    ~GameResBar() override;

    static GameResBar* create(const ResBarBoxes& boxes);
    bool init() override;
    void initButtonEvents(CCWidgetLayer* pLayer);

    void updateAttribuite() override;
    void updateAutoRecoverAttrs() override;
    virtual void setTouchEnable(bool bEnable);

    // Shows the chosen boxes on the slots from the first.
    void sortResBar(const ResBarBoxes& boxes);
    void hidePanel();
    void setResNum();
    // The screens' fade actions call it; the bar has nothing to fade.
    void playWidgetAction() {}

    cocos2d::ui::Widget* getResPanel(int nIndex) const { return m_pResPanel[nIndex]; }
    cocos2d::ui::Label* getResNumLabel(int nIndex) const { return m_pResNumLabel[nIndex]; }
    cocos2d::ui::Button* getResButton(int nIndex) const { return m_pResButton[nIndex]; }
    const cocos2d::CCPoint& getResSlot(int nIndex) const { return m_ptResSlots[nIndex]; }
    cocos2d::CCArray* getTouchWidgets() const { return m_pTouchWidgets; }
    cocos2d::CCNode* getTiliTip() const { return m_pTiliTip; }
    cocos2d::CCNode* getZhyiTip() const { return m_pZhyiTip; }

protected:
    void showEnergyGoods(cocos2d::ui::Button* pButton);
    void addRedCrystal(cocos2d::ui::Button* pButton);
    void addGold(cocos2d::ui::Button* pButton);
    void addTili(cocos2d::ui::Button* pButton);
    void addZhyi(cocos2d::ui::Button* pButton);
    void onTouchTili(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
    void onTouchzhyi(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
    // Makes the tip on the first touch, places it and shows or fades it by the touch event.
    void touchTip(cocos2d::CCNode*& pTip, int nAttributeKey, cocos2d::ui::TouchEventType eType);
    void deleteTips(float fDelta);
    void makeTouchable(cocos2d::ui::Widget* pWidget);
    void buy(int nBuyType);

    cocos2d::ui::Label* m_pResNumLabel[kBoxes];
    cocos2d::ui::Button* m_pResButton[kBoxes];
    cocos2d::ui::Widget* m_pResPanel[kBoxes];
    cocos2d::CCPoint m_ptResSlots[kBoxes];
    cocos2d::CCArray* m_pTouchWidgets;
    cocos2d::CCNode* m_pTiliTip;
    cocos2d::CCNode* m_pZhyiTip;
};

#endif
