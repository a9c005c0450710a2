#ifndef GAMEMODULE_GAMEOTHERPLAYER_OTHERPLAYERDATAMODEL_H
#define GAMEMODULE_GAMEOTHERPLAYER_OTHERPLAYERDATAMODEL_H

#include <map>
#include <vector>

#include "CoreNetwork/Protocol/FriendProtocol.h"

class FormationElementVo;
class LeaveMsgClientVo;
class NoneGridBackpack;
class PetElementVo;
class RoleDataEntry;

// Everything known about the player whose profile is viewed: the role record, the current formation,
// the equipment the units wear, the heroes by 64-bit id and the leave messages on the player's board.
// The model owns all of it.
class OtherPlayerDataModel
{
public:
    OtherPlayerDataModel();
    virtual ~OtherPlayerDataModel();
    OtherPlayerDataModel(const OtherPlayerDataModel&) = delete;
    OtherPlayerDataModel& operator=(const OtherPlayerDataModel&) = delete;

    virtual long long getPlayerId() const { return m_llPlayerId; }
    virtual void setPlayerId(long long llPlayerId) { m_llPlayerId = llPlayerId; }
    virtual RoleDataEntry* getHero() const { return m_pHero; }
    virtual FormationElementVo* getFormationVo() const { return m_pFormation; }
    virtual NoneGridBackpack* getOtherEquipBackpack() const { return m_pEquipBackpack; }

    // The hero under that id, made empty (no table row, no values) on first ask; never null.
    PetElementVo* getPetElementByPetId(long long llPetId);
    bool hasPet(long long llPetId) const { return m_pets.count(llPetId) != 0; }
    const std::map<long long, PetElementVo*>& getPets() const { return m_pets; }
    // The heroes standing on the formation, sites 11 to 33 in order (the role and empty sites left out).
    void getPetIdVector(std::vector<long long>& ids) const;
    // Replaces the leave messages with those of the reply, in its order.
    void parseMsgVoList(const std::vector<FriendProtocol::FriendLeaveMsgVO>& messages);
    const std::vector<LeaveMsgClientVo*>& getMessages() const { return m_messages; }

private:
    long long m_llPlayerId = 0;
    RoleDataEntry* m_pHero;
    FormationElementVo* m_pFormation;
    NoneGridBackpack* m_pEquipBackpack;
    // One reference held on each hero and each message.
    std::map<long long, PetElementVo*> m_pets;
    std::vector<LeaveMsgClientVo*> m_messages;
};

#endif
