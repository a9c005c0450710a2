#ifndef GAMEUI_COMPONENT_RESBARSOURCE_H
#define GAMEUI_COMPONENT_RESBARSOURCE_H

#include "cocos2d.h"

class IUpdateAttribute;

// What the resource bar and its recovery tip ask of the features behind their numbers and buttons: the
// login's attribute events, regeneration and counted purchases, the shop's top-up board and the recovery
// tip itself.
class IResBarSource
{
public:
    virtual ~IResBarSource() = default;

    virtual void watchAttributes(IUpdateAttribute* pListener) = 0;
    // Leaving must not bring the login back when it is gone.
    virtual void unwatchAttributes(IUpdateAttribute* pListener) = 0;
    // Asks how many purchases of the kind (a ResBuyType) were made today.
    virtual void requestBuyCount(int nBuyType) = 0;
    // Opens the top-up board afresh, closing it first when it is open.
    virtual void openCharge() = 0;
    // The card of the goods, showing nCount held.
    virtual void openGoodsCard(int nGoodsId, int nCount) = 0;
    // The tip of a regenerating attribute's next gain and full time.
    virtual cocos2d::CCNode* createRecoverTip(int nAttributeKey) = 0;
    // Regenerates the own role's value by the whole periods passed since its time (seconds per period).
    virtual void regenerate(int nValueKey, int nTimeKey, int nPeriod) = 0;
};

// Defined by the composition root, which knows the features behind it.
IResBarSource& resBarSource();

#endif
