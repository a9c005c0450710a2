#ifndef GAMEMODULE_GAMETEAM_PETENLISTMANAGER_H
#define GAMEMODULE_GAMETEAM_PETENLISTMANAGER_H

#include <map>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "GameModule/GameTeam/UnitType.h"

class PetElementVo;
class PetBaseAttrVo;
namespace PetProtocol {
struct PetVO;
}

// Told that one owned hero (or the unit standing for it) changed its equipment or its site.
class IPetChangeRecordEvent
{
public:
    virtual void recordPetChangeData(long long llTargetId, UnitType type) = 0;

protected:
    ~IPetChangeRecordEvent() = default;
};

// The hero roster module: one entry per hero base id asked about, owned or not. Its first-data task,
// pushes and requests come with the team feature; until then records enter through handlerPushPetVo, and
// it answers the questions the shared widgets and the formations ask.
class PetEnlistManager : public IModule
{
public:
    PetEnlistManager() = default;
    ~PetEnlistManager();
    PetEnlistManager(const PetEnlistManager&) = delete;
    PetEnlistManager& operator=(const PetEnlistManager&) = delete;

    std::string getModuleName() override { return "PetEnlistManager"; }

    // The common top star of heroes: the star of the first "PetStarConfig" row without cost items;
    // 0 when there is none (or the table is not loaded).
    int getMaxStarNormal();

    // Asks for every hero again (the role's level rose); the reply reaches the pet module's listeners.
    void reqUpgradeAllPetRecruited();
    // Sets red-dot hint 2 from what the heroes could do: nothing before the roster is held.
    void checkPetNeedHandle();

    // The entry of a base id, made unowned on first ask; null, logged, for a base id "PetConfig" lacks.
    PetElementVo* getPetElementVoById(int nBaseId);
    // The owned hero of a server id; null when none.
    PetElementVo* getPetElementVoByTargetIdFromServer(long long llServerId);
    // Appends the server ids of the owned heroes of a genre (every genre for tab 0), highest sort flag
    // first; the list keeps what it held.
    void getPetListByTabIndex(int nTab, std::vector<long long>& serverIds);
    // Applies one hero record from the server: server part, attributes, fight capacity, formation state.
    void handlerPushPetVo(const PetProtocol::PetVO& pet);

    // Tells the change listeners when the id is an owned hero's; nothing otherwise (the role included).
    void insertPetListChanged(long long llTargetId, UnitType type);
    // Every entry reads its formation state again.
    void refreshPetDataByFormatChange();
    // The owned hero of that server id reads its formation state again; nothing when none.
    void refreshSinglePetStateByFormat(long long llServerId);

    NotifyContainer<IPetChangeRecordEvent> m_changeEvents;

private:
    std::map<int, PetElementVo*> m_roster;
};

#endif
