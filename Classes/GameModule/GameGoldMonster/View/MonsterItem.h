#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_MONSTERITEM_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_MONSTERITEM_H

#include <string>

#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreShared/Cocos2dEx/Utils/StageTick.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;

// One row of the evil-monster list: the monster's head, name and level, its owner, its hit points, the
// time it stays, its state (1 running, 0 over, 2 beaten with the reward waiting) and the new mark. A tap on
// a running monster opens its screen in the gold-monster window, or says it has gone once its time is up.
class MonsterItem : public CCWidgetLayer
{
public:
    enum ItemState
    {
        kStateOver = 0,
        kStateRunning = 1,
        kStateRewardWaiting = 2,
    };

    MonsterItem();
    // The countdown runs while the row is on stage, and starts again on entering.
    void onEnter() override;
    void onExit() override;
    ~MonsterItem() override;
    // Null (logged) when the row's layout lacks a widget.
    CREATE_FUNC(MonsterItem);
    bool init() override;
    void initButtonEvents(CCWidgetLayer*) {}

    void setEvilMstVo(const GoldMstProtocol::EvilMstVO& record);
    // The reward's box: taken, or waiting.
    void setReceivable(bool bReceived);
    // Shows the moment as "M/D HH:MM" in the device's zone and counts the seconds down from it.
    void setFightLeftTime(long lSeconds);
    void updateTime(float fDelta);
    void touchItem();

    // "M/D HH:MM" of the seconds in the device's zone.
    static std::string formatMonthDayTime(long lSeconds);

    int getItemState() const { return m_nItemState; }
    int getLeftTime() const { return m_nLeftTime; }
    const GoldMstProtocol::EvilMstVO& getRecord() const { return m_record; }
    cocos2d::ui::Label* getStateLabel() const { return m_pStateLabel; }
    cocos2d::ui::Label* getNameLabel() const { return m_pMonsterNameLabel; }
    cocos2d::ui::Label* getTimeLabel() const { return m_pTimeLabel; }

private:
    CCWidgetBoxSwitch* m_pRewardSwitch = nullptr;
    CCWidgetBoxSwitch* m_pNewSwitch = nullptr;
    CCWidgetBoxSwitch* m_pStateSwitch = nullptr;
    cocos2d::ui::Label* m_pStateLabel = nullptr;
    cocos2d::ui::Label* m_pMonsterNameLabel = nullptr;
    cocos2d::ui::Label* m_pOnwerNameLabel = nullptr;
    cocos2d::ui::Label* m_pLevelLabel = nullptr;
    cocos2d::ui::Label* m_pHpLabel = nullptr;
    cocos2d::ui::Label* m_pTimeLabel = nullptr;
    GoldMstProtocol::EvilMstVO m_record;
    int m_nLeftTime = 0;
    cocos2d::ui::Widget* m_pHeadLayer = nullptr;
    int m_nItemState = kStateOver;
    StageTick m_countdown;
};

#endif
