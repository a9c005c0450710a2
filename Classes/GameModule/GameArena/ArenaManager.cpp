#include "GameModule/GameArena/ArenaManager.h"

#include "Common/Singleton.h"
#include "cocos2d.h"

void ArenaManager::reqArenaPage()
{
    // The manager lives for the process, so the reply always finds it.
    ArenaProtocol::SendArenaPage().send([](const ArenaProtocol::ArenaPageVO& page) {
        Singleton<ArenaManager>::instance()->onArenaPage(page);
    });
}

void ArenaManager::onArenaPage(const ArenaProtocol::ArenaPageVO& page)
{
    if (page.present != 1) {
        cocos2d::CCLog("ArenaManager: the arena page came without its record");
        return;
    }
    m_arenaPage = page;
    m_arenaNotify.notifyInterface([](IArenaUpdate* pListener) { pListener->backArenaMainPage(); });
}
