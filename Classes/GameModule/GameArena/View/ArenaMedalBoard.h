#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENAMEDALBOARD_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENAMEDALBOARD_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "cocos-fwd.h"

class ArenaMedalItem;

// The arena's prestige pop-up: the player's medal level, the next medal's name and daily gold, what one
// challenge is worth, and a strip of every medal scrolled to the player's. Built once by its opener and
// refreshed from the role's attributes at each open; it hears the arena only while open.
class ArenaMedalBoard : public FloatTouchBoard, public CCScrollViewDelegateEx, public IArenaUpdate
{
public:
    static const int kItemStep = 158;
    static const int kItemLeft = 35;

    ~ArenaMedalBoard() override;

    // False when the layout lacks one of the board's widgets.
    bool init() override;
    void onOpen() override;
    void onClose() override;
    void backGetMedalRw() override;

    void setCurrentPrestige(int nPrestige);
    void setRewardAble(bool bAble);
    void setPrestigeInfo();
    void setChallengeInfo();

    cocos2d::ui::Label* getNameLabel() const { return m_pNameLabel; }
    cocos2d::ui::Label* getCountLabel() const { return m_pCountLabel; }
    CCScrollViewEx* getScrollView() const { return m_pScrollView; }
    cocos2d::CCNode* getContainer() const { return m_pContainer; }
    const std::vector<ArenaMedalItem*>& getItems() const { return m_items; }

private:
    cocos2d::ui::Label* m_pLevelLabel = nullptr;
    cocos2d::ui::Label* m_pNameLabel = nullptr;
    cocos2d::ui::Label* m_pOfferLabel = nullptr;
    cocos2d::ui::Label* m_pWinLabel = nullptr;
    cocos2d::ui::Label* m_pLostLabel = nullptr;
    cocos2d::ui::Label* m_pVipLabel = nullptr;
    cocos2d::ui::Label* m_pCountLabel = nullptr;
    cocos2d::ui::Button* m_pRewardBtn = nullptr;
    cocos2d::ui::Widget* m_pMedalListWidget = nullptr;
    CCScrollViewEx* m_pScrollView = nullptr;
    cocos2d::CCNode* m_pContainer = nullptr;
    std::vector<ArenaMedalItem*> m_items;
    bool m_bListening = false;
};

#endif
