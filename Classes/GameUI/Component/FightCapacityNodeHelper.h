#ifndef GAMEUI_COMPONENT_FIGHTCAPACITYNODEHELPER_H
#define GAMEUI_COMPONENT_FIGHTCAPACITYNODEHELPER_H

#include <cstdint>
#include <string>

#include "cocos-ext.h"

class CommonSecondTimer;

// The fight capacity a screen shows in a digit label of its layout. Asked to animate the next change, it
// rolls the changing low digits at random for 0.8 s, then shows the new value with a flash under it and an
// arrow that rises or sinks beside it; otherwise the new value shows at once. Random digits come from the
// game's random source.
class FightCapacityNodeHelper : public cocos2d::CCObject
{
public:
    // The label stays the screen's; the helper adds its arrow and flash to it.
    static FightCapacityNodeHelper* create(cocos2d::ui::LabelAtlas* pLabel);
    ~FightCapacityNodeHelper() override;

    virtual void initFightCapacity(cocos2d::ui::LabelAtlas* pLabel);

    void setFightCapacityValue(int nValue);
    // Set just before an action of the player that changes the capacity; serves one change.
    void setNeedPlayAnimation(bool bNeed) { m_bNeedPlayAnimation = bNeed; }
    // Ends any roll at once without moving the value shown so far.
    void stopAnimation();

    void updateFightCapacity();
    void overFightCapacity();
    void playArrowAction();
    void endArrowAction();
    void armatureCallback(cocos2d::extension::CCArmature* pArmature,
                          cocos2d::extension::MovementEventType type, const char* pszMovement);

    // The number of low digits that roll from the settled value to the target.
    static int rollingDigits(int nTarget, int nShown);
    // The settled value with its low digits replaced by those of the random number.
    static std::int64_t rolledValue(int nShown, int nTarget, int nDigits, std::int64_t nRandom);

    int getTargetValue() const { return m_nTargetValue; }
    int getShownValue() const { return m_nShownValue; }
    bool isRolling() const { return m_bRolling; }
    cocos2d::ui::ImageView* getArrow() const { return m_pArrow; }
    cocos2d::extension::CCArmature* getFlash() const { return m_pAniRandom; }
    CommonSecondTimer* getTimer() const { return m_pTimer; }

private:
    FightCapacityNodeHelper() = default;
    void showValue(std::int64_t nValue);
    // Stops the ticks, the flash and the arrow.
    void cutAnimation();

    cocos2d::ui::LabelAtlas* m_pLabel = nullptr;
    cocos2d::ui::ImageView* m_pArrow = nullptr;
    cocos2d::extension::CCArmature* m_pAniRandom = nullptr;
    CommonSecondTimer* m_pTimer = nullptr;
    int m_nTargetValue = 0;
    int m_nShownValue = 0;
    bool m_bRolling = false;
    bool m_bNeedPlayAnimation = false;
};

#endif
