#include "GameModule/GameTeam/View/TeamPlayerPanel.h"

#include "GameUI/Component/HeadIconData.h"

TeamPlayerPanel::TeamPlayerPanel() = default;

TeamPlayerPanel::~TeamPlayerPanel()
{
    CC_SAFE_RELEASE(m_pHeadVo);
}

bool TeamPlayerPanel::init()
{
    return CCWidgetLayer::init();
}

void TeamPlayerPanel::setTeamHeadsVo(TeamHeadsVo* pHead)
{
    CC_SAFE_RETAIN(pHead);
    CC_SAFE_RELEASE(m_pHeadVo);
    m_pHeadVo = pHead;
}

void TeamPlayerPanel::setTouchEnable(bool bEnable)
{
    m_bTouchEnable = bEnable;
    CCWidgetLayer::setTouchEnable(bEnable);
}
