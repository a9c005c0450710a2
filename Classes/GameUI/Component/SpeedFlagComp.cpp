/*
 * Lays a plate, an icon and a number on a node of fixed size; init makes the label that
 * setSpeedFlagIndex later writes to, so it has to run first.
 */
#include "GameUI/Component/SpeedFlagComp.h"

#include "Common/Common.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/IconParts.h"
#include "cocos-ext.h"

#include <string>
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

bool SpeedFlagComp::init()
{
    if (!CCNode::init()) return false;
    setContentSize(CCSize(40, 22));
    m_pBackground = ComponentFactory::createImage("img_speed_bg.png", 40, 22);
    // Without its plate the badge still shows the icon and the number.
    if (m_pBackground) {
        m_pBackground->setAnchorPoint(CCPointZero);
        m_pBackground->setPosition(CCPointZero);
        addChild(m_pBackground);
    }
    m_pIcon = IconParts::frameSprite("icon_speed.png");
    m_pIcon->setAnchorPoint(CCPoint(0, 0.5f));
    m_pIcon->setPosition(IconParts::fractionOf(this, 0.1f, 0.5f));
    addChild(m_pIcon);
    m_pNumber = IconParts::digitLabel("", uiPath + "Common/" + "vip_num.png", 14, 20, '0');
    m_pNumber->setAnchorPoint(CCPoint(1, 0.5f));
    // The right anchor sits on the plate's right edge, 40, at half its height, 11, so a second
    // digit extends towards the icon.
    m_pNumber->setPosition(CCPoint(40, 11));
    addChild(m_pNumber);
    return true;
}

void SpeedFlagComp::setSpeedFlagIndex(int nIndex)
{
    m_pNumber->setString(std::to_string(nIndex).c_str());
}
