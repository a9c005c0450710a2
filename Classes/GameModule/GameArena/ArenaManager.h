#ifndef GAMEMODULE_GAMEARENA_ARENAMANAGER_H
#define GAMEMODULE_GAMEARENA_ARENAMANAGER_H

#include "Common/Notify.h"
#include "CoreNetwork/Protocol/ArenaProtocol.h"

// Told when the arena's replies arrive.
class IArenaUpdate
{
public:
    virtual void backArenaMainPage() {}

protected:
    ~IArenaUpdate() = default;
};

// The arena module. Its ladder, records, medals and fights come with the arena feature; for now it asks
// for the arena page and keeps the last one the server sent.
class ArenaManager
{
public:
    // The page's reply is kept and told to every listener; an absent page is a refusal, logged and kept
    // from the listeners.
    void reqArenaPage();
    const ArenaProtocol::ArenaPageVO& getArenaPage() const { return m_arenaPage; }

    NotifyContainer<IArenaUpdate>& getArenaNotify() { return m_arenaNotify; }

private:
    void onArenaPage(const ArenaProtocol::ArenaPageVO& page);

    ArenaProtocol::ArenaPageVO m_arenaPage;
    NotifyContainer<IArenaUpdate> m_arenaNotify;
};

#endif
