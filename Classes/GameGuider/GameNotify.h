#ifndef GAMEGUIDER_GAMENOTIFY_H
#define GAMEGUIDER_GAMENOTIFY_H

#include "Common/Notify.h"
#include "cocos-fwd.h"

// Told of the named UI events that screens post ("Class::method-Widget"), with the node the event
// is about; the tutorial guide matches the names against its steps.
class IGameNotify
{
public:
    virtual ~IGameNotify() = default;
    virtual void postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData) = 0;
};

// The game-wide broadcast of UI events. Screens post unconditionally: with no listener registered
// a post does nothing. Listeners register through Singleton<GameNotify>::instance().
class GameNotify : public NotifyContainer<IGameNotify>
{
public:
    static void postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData);
    static void recvNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData);
};

#endif
