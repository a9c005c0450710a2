#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHERPLAYERMANAGER_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHERPLAYERMANAGER_H

#include <map>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "CoreNetwork/Protocol/PetProtocol.h"

class FormationElementVo;
class LeaveMsgClientVo;
class PetElementVo;
class RoleDataEntry;

// What the profile screens hear of the profile module.
class IViewOtherDetailEvent
{
public:
    virtual void onUpdateViewOtherPet(long long llPetId) { (void)llPetId; }
    // The viewed player's leave messages were replaced.
    virtual void onUpdateLeaveMsgList() {}

protected:
    ~IViewOtherDetailEvent() = default;
};

// The fetch of another player's profile. The profile screens come with the friends feature; for now
// it holds the id being viewed, that player's role record, which the login module fills, that player's
// formation, which the formation module fills, and that player's heroes, which the hero roster hands over.
class ViewOtherPlayerManager : public IModule
{
public:
    std::string getModuleName() override { return "ViewOtherPlayerManager"; }
    ViewOtherPlayerManager();
    ~ViewOtherPlayerManager();
    ViewOtherPlayerManager(const ViewOtherPlayerManager&) = delete;
    ViewOtherPlayerManager& operator=(const ViewOtherPlayerManager&) = delete;

    // The player whose profile is being fetched; 0 when none.
    long long getPlayerIdViewing() const { return m_llPlayerIdViewing; }
    // Another player's heroes are not kept for the next one.
    void setPlayerIdViewing(long long llPlayerId);
    // That player's role record; null when no profile is being fetched.
    RoleDataEntry* getOtherPlayerHero() const;
    // The attributes step of the running fetch is done.
    void respAttributesFromOther(bool bDone) { m_bAttributesDone = bDone; }
    bool getAttributesDone() const { return m_bAttributesDone; }
    // True while the view waits for the player's formation.
    bool getIsReqOtherInfo() const { return m_bIsReqOtherInfo; }
    void setIsReqOtherInfo(bool bWaiting) { m_bIsReqOtherInfo = bWaiting; }
    // The viewed player's formation, which the formation module fills.
    FormationElementVo* getOtherPlayerFormation() const { return m_pOtherPlayerFormation; }
    // The viewed player's hero of that server id, made empty (no table row, no values) on first ask.
    PetElementVo* getPetDetailById(long long llPetId);
    // Fills the viewed player's heroes from their records; a record whose hero "PetConfig" lacks is
    // logged and skipped.
    void respPetListFromOther(const std::vector<PetProtocol::PetVO>& pets);
    // The viewed player's leave messages replace those held, and the listeners hear of it; nothing
    // happens while no profile is viewed.
    void respMsgVosFromOther(const std::vector<FriendProtocol::FriendLeaveMsgVO>& messages);
    // The viewed player's leave messages, in server order (the same records, no extra reference).
    void getOtherMsgList(std::vector<LeaveMsgClientVo*>& messages) const { messages = m_messages; }

    NotifyContainer<IViewOtherDetailEvent> m_detailEvents;

private:
    long long m_llPlayerIdViewing = 0;
    RoleDataEntry* m_pOtherPlayerHero;
    bool m_bAttributesDone = false;
    bool m_bIsReqOtherInfo = false;
    FormationElementVo* m_pOtherPlayerFormation;
    // One reference held on each hero.
    std::map<long long, PetElementVo*> m_pets;
    // One reference held on each message.
    std::vector<LeaveMsgClientVo*> m_messages;

    void releasePets();
};

#endif
