#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_SELLITEMTIPBOARD_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_SELLITEMTIPBOARD_H

#include <vector>

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCWidgetLayer;
class Goods;

// How many of an item to sell, from 1 up to its stack: the main backpack's selected goods, gathered when
// the layout loads (the first one's stack counts). A tap outside the box closes it.
class SellItemTipBoard : public TipPanel, public IRectTouchCheckEvent
{
public:
    SellItemTipBoard();
    ~SellItemTipBoard() override;
    static SellItemTipBoard* create();

    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onButtonSell(cocos2d::ui::Button* pButton);
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    virtual void onButtonAdd(cocos2d::ui::Button* pButton);
    virtual void onButtonMult(cocos2d::ui::Button* pButton);
    virtual void onButtonMax(cocos2d::ui::Button* pButton);

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;

    int getCount() const { return m_nCount; }
    const std::vector<Goods*>& getSellGoods() const { return m_sellGoods; }
    cocos2d::ui::Label* getNumLabel() const { return m_pNumLabel; }
    cocos2d::ui::Label* getNameLabel() const { return m_pNameLabel; }
    RectTouchCheck* getTouchCheck() const { return m_pTouchCheck; }

private:
    void showCount();

    NodeTouchCheck* m_pTouchCheck;
    cocos2d::ui::Widget* m_pIconHolder = nullptr;
    cocos2d::ui::Label* m_pNameLabel = nullptr;
    cocos2d::ui::Label* m_pNumLabel = nullptr;
    cocos2d::ui::Button* m_pBtnAdd = nullptr;
    cocos2d::ui::Button* m_pBtnLess = nullptr;
    cocos2d::ui::Button* m_pBtnMax = nullptr;
    std::vector<Goods*> m_sellGoods;
    int m_nCount = 1;
};

#endif
