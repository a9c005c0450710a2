#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHERPLAYERMANAGER_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHERPLAYERMANAGER_H

#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"

class EquipMo;
class FormationElementVo;
class LeaveMsgClientVo;
class OtherPlayerDataModel;
class PetElementVo;
class RoleDataEntry;
class ViewOtherPlayerTaskSet;
namespace ItemProtocol {
struct EquipVO;
}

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

// The fetch and keeping of another player's profile: the role's attributes, the heroes, the current
// formation and the worn equipment, asked one after another, each after the previous reply; at the end
// the profile panel opens. While the profile is open the screens read it all here, and the viewed
// player's leave messages are kept here too. One fetch at a time.
class ViewOtherPlayerManager : public IModule, public ITaskMonitor
{
public:
    ViewOtherPlayerManager();
    ~ViewOtherPlayerManager();
    ViewOtherPlayerManager(const ViewOtherPlayerManager&) = delete;
    ViewOtherPlayerManager& operator=(const ViewOtherPlayerManager&) = delete;

    std::string getModuleName() override { return "ViewOtherPlayerManager"; }
    void startRun() override;
    // A relogin during a fetch ends it: its replies never come, and a later fetch must run.
    void stopRun() override;
    // Logs the end of a fetch and lets the next one start.
    void onTaskComplete(CCTask* pTask) override;

    virtual bool getIsReqOtherInfo() const { return m_bIsReqOtherInfo; }
    virtual void setIsReqOtherInfo(bool bRunning) { m_bIsReqOtherInfo = bRunning; }
    virtual long long getOtherPetTargetId() const { return m_llOtherPetTargetId; }
    virtual void setOtherPetTargetId(long long llPetId) { m_llOtherPetTargetId = llPetId; }
    virtual bool getAutoShowOtherInfo() const { return m_bAutoShowOtherInfo; }
    virtual void setAutoShowOtherInfo(bool bShow) { m_bAutoShowOtherInfo = bShow; }
    virtual bool getAutoShowPetList() const { return m_bAutoShowPetList; }
    virtual void setAutoShowPetList(bool bShow) { m_bAutoShowPetList = bShow; }

    // A step of a fetch that has not ended this long after its request ends the fetch without its
    // profile: the network's own reply time-out ("NetTransTimeout") and a little more, so that the
    // network speaks first of a silent server.
    static float stepSeconds();
    // Each step's request starts its own time.
    void restartFetchClock();

    // Starts fetching a player's profile; dropped while a fetch runs.
    void startReqPlayerInfo(long long llPlayerId, bool bAutoShowProfile, bool bAutoShowPets);
    // Ends a running fetch that cannot complete (a reply of another player, none in time), with a log
    // line giving the reason; the next fetch may start.
    void endFetch(const std::string& strReason);
    // Forgets the viewed player; called when the profile panel closes.
    void clearCurViewPlayer();
    // A fresh, empty profile of that player, without fetching it (0: none viewed).
    void setPlayerIdViewing(long long llPlayerId);

    void reqAttributesFromOther(long long llPlayerId, const std::vector<int>& keys);
    // After the login module applied the attributes reply of the fetch of that player (which names the
    // player llNamed), or found it unreadable.
    void respAttributesApplied(long long llPlayerId, long long llNamed);
    void respAttributesUnreadable(long long llPlayerId);
    // The attributes step is done; the login module calls it once it applied the viewed player's record.
    void respAttributesFromOther(bool bDone);
    // Fills the viewed player's heroes from their records; a record whose hero "PetConfig" lacks is
    // logged and skipped.
    void respPetListFromOther(const std::vector<PetProtocol::PetVO>& pets);
    // Asks for the viewed player's leave messages.
    void reqMsgVosFromOther();
    // The viewed player's leave messages replace those held, and the listeners hear of it; nothing
    // happens while no profile is viewed.
    void respMsgVosFromOther(const std::vector<FriendProtocol::FriendLeaveMsgVO>& messages);

    // The player whose profile is fetched or shown; 0 when none.
    long long getPlayerIdViewing() const;
    // That player's role record; null when there is none.
    RoleDataEntry* getOtherPlayerHero() const;
    // That player's formation; null when there is none.
    FormationElementVo* getOtherPlayerFormation() const;
    // The viewed player's hero of that id, made empty on first ask; null when there is no profile.
    PetElementVo* getPetDetailById(long long llPetId);
    // True for the viewed player's own id and for every hero held.
    bool isPetHadReqqed(long long llId) const;
    void getPetIdVector(std::vector<long long>& ids) const;
    // The player's id first, then the heroes of that genre (every hero for 0) in ascending id.
    void getPetListByTabIndex(std::vector<long long>& ids, int nTab) const;
    EquipMo* getOtherPlayerEquipMo(signed char cUnitType, long long llUnitId, int nEquipType) const;
    void getOtherPetEquipList(long long llUnitId, signed char cUnitType, std::vector<EquipMo*>& equips) const;
    // The viewed player's leave messages, in server order (the same records, no extra reference).
    void getOtherMsgList(std::vector<LeaveMsgClientVo*>& messages) const;
    // The hero list opens with the profile when asked so and the viewed player is a friend.
    bool checkAutoShowPetList() const;

    OtherPlayerDataModel* getModel() const { return m_pModel; }
    // The viewed player's worn equipment, for the fetch's equipment step.
    void respOtherEquips(const std::vector<ItemProtocol::EquipVO>& equips);

    NotifyContainer<IViewOtherDetailEvent> m_detailEvents;

private:
    void replaceModel(long long llPlayerId);
    void deleteModel();

    // Stops the fetch that runs, if any, and its clock.
    void abortFetch();

    bool m_bIsReqOtherInfo = false;
    // The target of the fetch's time limit on the scheduler.
    cocos2d::CCObject* m_pFetchClock;
    long long m_llOtherPetTargetId = 0;
    ViewOtherPlayerTaskSet* m_pTaskSet = nullptr;
    OtherPlayerDataModel* m_pModel = nullptr;
    bool m_bAutoShowOtherInfo = false;
    bool m_bAutoShowPetList = false;
};

#endif
