#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENAPLAYER_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENAPLAYER_H

#include "Common/Notify.h"
#include "CoreNetwork/Protocol/ArenaProtocol.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCWidgetBoxSwitch;
class HeroUnit;

// An opponent widget's state: 0 an ordinary opponent, 1 a task mark, 2 the selected opponent.
enum ArenaPlayerEnum
{
    kArenaPlayerIdle = 0,
    kArenaPlayerTask = 1,
    kArenaPlayerSelected = 2,
};

// Told by an opponent widget that its figure was tapped or its challenge button pressed.
class ISelectArenaPlayer
{
public:
    virtual void selectPlayer(long long llPlayerId) = 0;
    virtual void fightPlayer(long long llPlayerId, int nRank) = 0;

protected:
    ~ISelectArenaPlayer() = default;
};

// Told by an opponent's figure that a tap ended on it.
class IClickArenaPlayer
{
public:
    virtual void clickPlayer(long long llPlayerId) = 0;

protected:
    ~IClickArenaPlayer() = default;
};

// The opponent's monster-king figure: offered touches by the scene's router as drawn while its touch is on
// (while its widget takes touches), it takes those that begin on the figure and reports the ones that end
// on it.
class ArenaPlayerModel : public cocos2d::CCNode
{
public:
    CREATE_FUNC(ArenaPlayerModel);

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    void setPlayerVo(const ArenaProtocol::ArenaPlayerVO& player) { m_playerVo = player; }
    // The figure of the (king, star) row; a missing row leaves no figure (logged).
    void setModelSkin(int nHeroId, int nStar);
    // Tints the figure: white when selected, grey otherwise; nothing when unchanged.
    void setSelected(bool bSelected);
    bool isSelected() const { return m_bSelected; }

    NotifyContainer<IClickArenaPlayer> m_clickContainer;

private:
    HeroUnit* m_pUnit = nullptr;
    ArenaProtocol::ArenaPlayerVO m_playerVo;
    bool m_bSelected = true;
};

// One opponent on the arena screen: figure, name, level, capacity, medal level and rank, the selection
// mark and light, the slogan bubble, and the challenge button that gives way to the cool-down while the
// next fight must wait.
class ArenaPlayer : public CCWidgetLayer, public IClickArenaPlayer, public IArenaUpdate
{
public:
    ~ArenaPlayer() override;

    // Null (logged) when the layout lacks a widget.
    static ArenaPlayer* create() { return createReleasedOnFailure(new ArenaPlayer()); }
    bool init() override;
    void initWidgetEvent(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton) override;

    void setPlayerVo(const ArenaProtocol::ArenaPlayerVO& player);
    ArenaProtocol::ArenaPlayerVO getPlayerVo() const { return m_playerVo; }
    void setPlayerState(ArenaPlayerEnum eState);
    ArenaPlayerEnum getPlayerState() const { return m_eState; }
    void setSelected(bool bSelected);
    // The widget's touch routing and the figure's registration together.
    void setTouchEnabled(bool bEnable) override;
    void setBtnTouchEnable(bool bEnable);
    void showBubble();
    void removeBubble();
    // Checks the cool-down again: a cleared one gives the challenge button back.
    void backRemoveFightCd() override;
    void clickPlayer(long long llPlayerId) override;
    void updateCdTime(float dt);

    ArenaPlayerModel* getModel() const { return m_pModel; }
    // Whether the challenge button, not the cool-down, is shown.
    bool isChallengeShown() const;

    NotifyContainer<ISelectArenaPlayer> m_selectContainer;

private:
    void clickChallenge();
    void clickRemoveCd();
    // Seconds until the next fight is allowed; 0 or less when it is.
    long secondsToNextFight() const;

    CCWidgetBoxSwitch* m_pStateSwitch = nullptr;
    CCWidgetBoxSwitch* m_pMarkSwitch = nullptr;
    CCWidgetBoxSwitch* m_pButtonSwitch = nullptr;
    cocos2d::ui::Widget* m_pModelPanelWidget = nullptr;
    cocos2d::ui::Widget* m_pModelLightWidget = nullptr;
    cocos2d::ui::Label* m_pMedalLevLabel = nullptr;
    cocos2d::ui::Label* m_pNameLabel = nullptr;
    cocos2d::ui::Label* m_pLevLabel = nullptr;
    cocos2d::ui::Label* m_pFightValueLabel = nullptr;
    cocos2d::ui::Label* m_pCdTimeLabel = nullptr;
    ArenaPlayerModel* m_pModel = nullptr;
    ArenaProtocol::ArenaPlayerVO m_playerVo;
    ArenaPlayerEnum m_eState = kArenaPlayerIdle;
    cocos2d::ui::Widget* m_pBubbleWidget = nullptr;
    cocos2d::ui::LabelAtlas* m_AtlasLabelRanking = nullptr;
    cocos2d::ui::Widget* m_pChallengeBox = nullptr;
};

#endif
