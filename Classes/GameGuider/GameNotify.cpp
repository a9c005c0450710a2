/*
 * Passes each posted UI event, name, object and data unchanged, through recvNotification to the
 * listeners registered on the shared GameNotify instance.
 */
#include "GameGuider/GameNotify.h"

#include "Common/Singleton.h"

void GameNotify::postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData)
{
    recvNotification(pszName, pObject, pData);
}

void GameNotify::recvNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData)
{
    Singleton<GameNotify>::instance()->notifyInterface(
        [=](IGameNotify* pListener) { pListener->postNotification(pszName, pObject, pData); });
}
