#ifndef GAMEMODULE_GAMEARENA_VIEW_INTERACTTIMETIP_H
#define GAMEMODULE_GAMEARENA_VIEW_INTERACTTIMETIP_H

#include "cocos2d.h"

// The pop-up beside a regenerating value (stamina 2012, battle energy 2017, honour 2011): the value,
// refreshed every second. The recovery times join it with the towers feature.
class InterActTimeTip : public cocos2d::CCNode
{
public:
    InterActTimeTip() : m_nAttributeKey(0), m_pLabel(NULL) {}

    static InterActTimeTip* create(int nAttributeKey);
    virtual bool init(int nAttributeKey);

    void onEnter() override;
    void onExit() override;
    void refresh(float fDelta);

    int getAttributeKey() const { return m_nAttributeKey; }
    cocos2d::CCLabelTTF* getLabel() const { return m_pLabel; }

private:
    int m_nAttributeKey;
    cocos2d::CCLabelTTF* m_pLabel;
};

#endif
