/*
 * Scales a name down so that it ends before its value, with both measured in world space.
 */
#include "GameModule/GamePotential/View/AttributeNameFit.h"

#include "cocos2d.h"

USING_NS_CC;

void fitAttributeNameBefore(CCNode* pName, CCNode* pValue)
{
    if (!pName || !pValue) return;
    const float kGap = 6;
    // Undoes an earlier shrink, which would otherwise distort the measured width.
    pName->setScale(1.0f);
    const float fLeft = pName->convertToWorldSpace(CCPointZero).x;
    const float fWidth = pName->convertToWorldSpace(ccp(pName->getContentSize().width, 0)).x - fLeft;
    const float fRoom = pValue->convertToWorldSpace(CCPointZero).x - fLeft - kGap;
    // Width 120 with room 90 gives 0.75; without positive room the name keeps full size.
    pName->setScale(fWidth > fRoom && fRoom > 0 ? fRoom / fWidth : 1.0f);
}
