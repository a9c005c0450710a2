#ifndef GAMEMODULE_GAMEARENA_ARENAMANAGER_H
#define GAMEMODULE_GAMEARENA_ARENAMANAGER_H

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/ArenaProtocol.h"

// Told when the arena's replies arrive.
class IArenaUpdate
{
public:
    virtual void backArenaMainPage() {}
    // The answer to a challenge: 0 accepted, above 0 the opponent's new rank, below 0 a refusal.
    virtual void backFightArena(int nCode) { (void)nCode; }

protected:
    ~IArenaUpdate() = default;
};

// The arena module. Its ladder, records, medals and fights come with the arena feature; for now it asks
// for the arena page and keeps the last one the server sent.
class ArenaManager : public IModule
{
public:
    std::string getModuleName() override { return "ArenaManager"; }
    // The page's reply is kept and told to every listener; an absent page is a refusal, logged and kept
    // from the listeners.
    void reqArenaPage();
    const ArenaProtocol::ArenaPageVO& getArenaPage() const { return m_arenaPage; }
    // Challenges the opponent as the player last saw its rank; with no fights left today it shows the
    // arena tip of code -10008 and sends nothing. The answer reaches backFightArena.
    void repFightWithPlayer(long long llPlayerId, int nRank);
    // Fights used today and today's total (the fights bought plus the daily base of formula 10012).
    short getFightNum() const { return m_nFightNum; }
    short getFightNumTotal() const { return m_nFightNumTotal; }

    NotifyContainer<IArenaUpdate>& getArenaNotify() { return m_arenaNotify; }

private:
    void onArenaPage(const ArenaProtocol::ArenaPageVO& page);
    void respFightWithPlayer(int nCode);

    ArenaProtocol::ArenaPageVO m_arenaPage;
    short m_nFightNum = 0;
    short m_nFightNumTotal = 0;
    NotifyContainer<IArenaUpdate> m_arenaNotify;
};

#endif
