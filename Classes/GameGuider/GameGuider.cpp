#include "GameGuider/GameGuider.h"

#include "CCUserDefault.h"
#include "Common/Singleton.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleDefaultsKey.h"
#include "GameModule/GameRole/RoleManager.h"

void GameGuider::startGuider()
{
    if (m_bStarted) return;
    m_bStarted = true;
    m_nStartStep = readStoredStep();
}

int GameGuider::readStoredStep()
{
    const long long llPlayerId = Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
    const std::string strKey = makeRoleDefaultsKey(llPlayerId, kGuiderStepKeySuffix);
    return cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey(strKey.c_str(), kFirstStep);
}
