#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHERPLAYERMANAGER_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHERPLAYERMANAGER_H

class RoleDataEntry;

// The fetch of another player's profile. The profile screens come with the friends feature; for now
// it holds the id being viewed and that player's role record, which the login module fills.
class ViewOtherPlayerManager
{
public:
    ViewOtherPlayerManager();
    ~ViewOtherPlayerManager();
    ViewOtherPlayerManager(const ViewOtherPlayerManager&) = delete;
    ViewOtherPlayerManager& operator=(const ViewOtherPlayerManager&) = delete;

    // The player whose profile is being fetched; 0 when none.
    long long getPlayerIdViewing() const { return m_llPlayerIdViewing; }
    void setPlayerIdViewing(long long llPlayerId) { m_llPlayerIdViewing = llPlayerId; }
    // That player's role record; null when no profile is being fetched.
    RoleDataEntry* getOtherPlayerHero() const;
    // The attributes step of the running fetch is done.
    void respAttributesFromOther(bool bDone) { m_bAttributesDone = bDone; }
    bool getAttributesDone() const { return m_bAttributesDone; }

private:
    long long m_llPlayerIdViewing = 0;
    RoleDataEntry* m_pOtherPlayerHero;
    bool m_bAttributesDone = false;
};

#endif
