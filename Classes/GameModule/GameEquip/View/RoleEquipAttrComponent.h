#ifndef GAMEMODULE_GAMEEQUIP_VIEW_ROLEEQUIPATTRCOMPONENT_H
#define GAMEMODULE_GAMEEQUIP_VIEW_ROLEEQUIPATTRCOMPONENT_H

#include <string>

#include "cocos2d.h"

// One row of an attribute preview in the enhancement tabs: the attribute's icon, name and value and, when
// the step changes it, an up arrow with the gain. Fill it, then place its parts with setOffsetAlign.
class RoleEquipAttrComponent : public cocos2d::CCNode
{
public:
    CREATE_FUNC(RoleEquipAttrComponent);
    bool init() override;

    // Each fill replaces the icon (none when the attribute has none) and the arrow.
    void setAttrContent(int nAttrKey, int nValue, int nGain);
    // Everything on one line at half the row's height; the icon centred 15 points right of iconX.
    void setOffsetAlign(float fIconX, float fNameX, float fValueX, float fArrowX, float fGainX);

    cocos2d::CCSprite* getIcon() const { return m_pIcon; }
    cocos2d::CCSprite* getArrow() const { return m_pArrow; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_pNameLabel; }
    cocos2d::CCLabelTTF* getValueLabel() const { return m_pValueLabel; }
    cocos2d::CCLabelTTF* getGainLabel() const { return m_pGainLabel; }

    static constexpr float kWidth = 240.0f;
    static constexpr float kHeight = 30.0f;

private:
    static void getIconStrByKey(int nAttrKey, std::string& strIcon);
    cocos2d::CCLabelTTF* addLabel(const cocos2d::ccColor3B& color);

    cocos2d::CCSprite* m_pIcon = nullptr;
    cocos2d::CCLabelTTF* m_pNameLabel = nullptr;
    cocos2d::CCSprite* m_pArrow = nullptr;
    cocos2d::CCLabelTTF* m_pValueLabel = nullptr;
    cocos2d::CCLabelTTF* m_pGainLabel = nullptr;
};

#endif
