#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_USEITEMGROUPBOARD_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_USEITEMGROUPBOARD_H

#include <vector>

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCWidgetLayer;
class Goods;

// How many units of the selected stack of the main backpack to use at once: from 1 up to the stack and
// the designer's limit (formula 10027, a bare number). A tap outside the box closes it unused.
class UseItemGroupBoard : public TipPanel, public IRectTouchCheckEvent
{
public:
    static constexpr int kLimitFormula = 10027;

    UseItemGroupBoard();
    ~UseItemGroupBoard() override;

    bool init() override;
    void initPanel() override;
    void onOpen() override;
    void onClose() override;
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;

    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onButtonMinus(cocos2d::ui::Button* pButton);
    virtual void onButtonAdd(cocos2d::ui::Button* pButton);
    virtual void onButtonMax(cocos2d::ui::Button* pButton);
    virtual void onButtonUse(cocos2d::ui::Button* pButton);

    int getUseCount() const { return m_nUseCount; }
    cocos2d::ui::Label* getCountLabel() const { return m_pUseItemNum; }
    cocos2d::ui::Label* getNameLabel() const { return m_pItemName; }

private:
    void showCount();
    void releaseSelected();
    // The stack being used; null when nothing was selected.
    Goods* stack() const { return m_selectedGoods.empty() ? nullptr : m_selectedGoods.front(); }

    NodeTouchCheck* m_pTouchCheck = nullptr;
    cocos2d::CCLayerColor* m_pBackLayer = nullptr;
    cocos2d::ui::Label* m_pItemName = nullptr;
    cocos2d::ui::Label* m_pUseItemNum = nullptr;
    cocos2d::ui::Widget* m_pItemBox = nullptr;
    // Whether the layout had every widget the board needs.
    bool m_bWidgets = false;
    cocos2d::ui::Button* m_pBtnLess = nullptr;
    cocos2d::ui::Button* m_pBtnMore = nullptr;
    cocos2d::ui::Button* m_pBtnMax = nullptr;
    // Retained: a tidy-backpack reply replaces every stack of the package while the board is open.
    std::vector<Goods*> m_selectedGoods;
    int m_nUseCount = 1;
};

#endif
