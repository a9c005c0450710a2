#ifndef GAMEMODULE_GAMEFRIEND_FRIENDMANAGER_H
#define GAMEMODULE_GAMEFRIEND_FRIENDMANAGER_H

#include <map>

#include "Common/CommonImp.h"
#include "Common/Notify.h"

class FriendElementVo;

// What the screens hear of the friend module.
class IGameFriendUIEvent
{
public:
    // A leave message or friend message waits to be read.
    virtual void onRemindNewMsg() {}
    // The server accepted the challenge of a friend; the friend screen starts the battle.
    virtual void onChallengeFriend(int nResult) { (void)nResult; }

protected:
    ~IGameFriendUIEvent() = default;
};

// The friend module. Its requests, replies and pushes come with the friend feature; until then it keeps
// the three lists of other players by 64-bit player id and answers lookups in them.
class FriendManager : public IModule
{
public:
    enum ListType
    {
        kListFriends = 3,
        kListApplications = 4,
        kListRecommended = 5,
    };

    FriendManager() = default;
    ~FriendManager();
    FriendManager(const FriendManager&) = delete;
    FriendManager& operator=(const FriendManager&) = delete;

    std::string getModuleName() override { return "FriendManager"; }

    // Files the record in its list under its player id, replacing a record of the same id.
    void putFriendVo(int nListType, FriendElementVo* pFriend);
    void clearList(int nListType);
    bool isPlayerIDInList(long long llPlayerId, int nListType);
    // Null when the player is not in that list.
    FriendElementVo* getFriendVoByTargetIdAndTab(long long llPlayerId, int nListType);

    // Asks the server for the friend list; the reply reaches the friend module's listeners.
    void reqSendFriendList();
    // Whether a friend application waits.
    bool getNewApply() const { return !m_applyMap.empty(); }
    // Whether an unread message waits; messages come with the friend feature.
    virtual bool getHasNewMsg() const { return m_bHasNewMsg; }
    virtual void setHasNewMsg(bool bNew) { m_bHasNewMsg = bNew; }
    // Asks for the applications; the reply reaches the friend module's listeners.
    void reqSendApplyList();
    // Asks for the leave messages on a player's board (0: the player's own).
    void reqGetPlayerLeaveMsgsVo(long long llPlayerId);
    // Challenges a friend's current formation. An accepted challenge reaches onChallengeFriend; a refusal
    // shows the friend module's tip of its code.
    void reqFightWithFriendById(long long llPlayerId);
    // The friend of the challenge waiting for its answer; 0 when none.
    long long getFightFriendId() const { return m_llFightFriendId; }

    NotifyContainer<IGameFriendUIEvent> m_friendUIEvents;

private:
    // Null for a list type that is not one of the three.
    std::map<long long, FriendElementVo*>* listOfType(int nListType);
    void respFightWithFriend(int nResult);

    std::map<long long, FriendElementVo*> m_friendMap;
    std::map<long long, FriendElementVo*> m_applyMap;
    std::map<long long, FriendElementVo*> m_recommendMap;
    bool m_bHasNewMsg = false;
    long long m_llFightFriendId = 0;
};

#endif
