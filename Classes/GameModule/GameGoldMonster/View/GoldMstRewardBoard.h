#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMSTREWARDBOARD_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMSTREWARDBOARD_H

#include <string>
#include <vector>

#include "Common/Notify.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCWidgetBoxSwitch;

// Told when the reward box board closes.
class IRewarBordEvent
{
public:
    virtual void updateGoldRes() = 0;

protected:
    ~IRewarBordEvent() = default;
};

// The tower's reward as a closed treasure box: the box drops in and waits, a tap on it opens it on the
// first reward's icon and name, and the next tap anywhere closes the board, telling its listeners. The
// board takes no touches itself: its owner hands it every tap while it is shown (onTouchCheck).
class GoldMstRewardBoard : public TipPanel
{
public:
    static const char* const kArmatureFile;

    ~GoldMstRewardBoard() override;
    // Null (logged) when the layout lacks a widget.
    static GoldMstRewardBoard* create() { return createReleasedOnFailure(new GoldMstRewardBoard()); }
    bool init() override;
    void initPanel() override;
    void close() override;

    // Shows the first reward; an empty list shows none (logged).
    void setRewardVos(const std::vector<GoldMstProtocol::RewardVO>& rewards);
    using TipPanel::pushUIBoard;
    // Shows the board with the box closed and its opening animation.
    void pushUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc, bool bShowLoading) override;
    // One tap at the world point: opens the closed box when it falls on it; closes an opened box wherever.
    void onTouchCheck(const cocos2d::CCPoint& worldPoint);

    // The name of a resource reward's type; "" for a type without one.
    static std::string resourceName(int nRewardType);

    NotifyContainer<IRewarBordEvent> m_rewardBordEvents;

    bool isOpened() const { return m_bOpened; }
    bool isBound() const { return m_bBound; }
    cocos2d::ui::Label* getNameLabel() const { return m_pNameLabel; }
    cocos2d::extension::CCArmature* getBoxArmature() const { return m_pBoxArmature; }
    CCWidgetBoxSwitch* getBoxSwitch() const { return m_pBoxSwitch; }

private:
    void playCycle();
    void dropArmature();

    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    cocos2d::ui::Widget* m_pGoodsContainer = nullptr;
    cocos2d::ui::Label* m_pNameLabel = nullptr;
    cocos2d::ui::Widget* m_pRewardBox = nullptr;
    bool m_bOpened = false;
    cocos2d::ui::Widget* m_pBoxContainer = nullptr;
    cocos2d::extension::CCArmature* m_pBoxArmature = nullptr;
    cocos2d::ui::Widget* m_pRootWidget = nullptr;
    bool m_bBound = false;
    bool m_bArmatureLoaded = false;
};

#endif
