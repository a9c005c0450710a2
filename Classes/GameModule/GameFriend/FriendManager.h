#ifndef GAMEMODULE_GAMEFRIEND_FRIENDMANAGER_H
#define GAMEMODULE_GAMEFRIEND_FRIENDMANAGER_H

#include <map>
#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "SharedModule/GameMainUI/HomeDotSource.h"

class FriendElementVo;
class LeaveMsgClientVo;

namespace FriendProtocol {
struct FriendVO;
struct FriendLeaveMsgVO;
struct FriendAgreeInfoVO;
struct FriendGiveConsValueVO;
}  // namespace FriendProtocol

// The engine notification posted when every friend was regarded.
extern const char* const FRIEND_UPDATE_LIST;

// True when a has the greater fight capacity: the friend table's order, highest first.
bool friendSortByPower(const FriendElementVo* pLeft, const FriendElementVo* pRight);

// What the screens hear of the friend module.
class IGameFriendUIEvent
{
public:
    // A whole list changed.
    virtual void onUpdateFriendListByTab(int nListType) { (void)nListType; }
    // One record of a list changed.
    virtual void onUpdateFriendItemById(int nListType, long long llPlayerId) { (void)nListType, (void)llPlayerId; }
    // One record left a list.
    virtual void onDeleteFriendItemById(int nListType, long long llPlayerId) { (void)nListType, (void)llPlayerId; }
    // The server accepted the challenge of a friend; the friend screen starts the battle.
    virtual void onChallengeFriend(int nResult) { (void)nResult; }
    // Never sent by the module; a screen may use it among its own listeners.
    virtual void onDeleteFriendConfirm(FriendElementVo* pFriend) { (void)pFriend; }
    // The player's own leave-message list was rebuilt.
    virtual void onUpdateMyMsgList() {}
    // A leave message arrived, or the own list was fetched.
    virtual void onRemindNewMsg() {}

protected:
    ~IGameFriendUIEvent() = default;
};

// The friend module: the player's friends (list 3), the applications received (4) and the players the
// server recommends (5), each keyed by 64-bit player id; the requests of server module 14, their replies
// and pushes, the hints of friend applications and leave messages, and the player's own leave messages.
// Every record is reference counted: a list holds one reference, and so does a row or board showing it,
// so a record dropped from a list lives on until the last row lets it go.
class FriendManager : public IModule, public IHomeDotSource
{
public:
    // Sets the home screen's dots this module works out from its own state.
    void reportHomeDots(MainUITipManager& tips) override;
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
    void startRun() override;
    void stopRun() override;
    // Replies reach the manager only while it runs.
    bool isRunning() const { return m_bRunning; }

    virtual bool getHasNewMsg() const { return m_bHasNewMsg; }
    virtual void setHasNewMsg(bool bNew) { m_bHasNewMsg = bNew; }
    virtual int getTabId() const { return m_nTabId; }
    // Shows a tab of the friends screen: from held data when its list came less than 5 s ago, else
    // fetched again.
    virtual void setTabId(int nTabId);
    virtual bool getNewApply() const { return m_bNewApply; }
    virtual void setNewApply(bool bNewApply) { m_bNewApply = bNewApply; }

    // Requests; their replies come back to the callbacks they were sent with.
    void reqSendFriendList();
    void reqSendApplyList();
    void reqSendRecommendFriendList();
    // Sends nothing for a player already a friend (tip -10006; the recommendation is marked applied).
    void reqAddFriendById(long long llPlayerId);
    void reqRemoveFriendById(long long llPlayerId);
    // Sends nothing for an applicant already a friend (tip -10006; the application leaves its list).
    void reqAgreeFriendApply(long long llPlayerId);
    void reqRejectFriendById(long long llPlayerId);
    // An accepted challenge reaches onChallengeFriend; a refusal shows the module's tip of its code.
    void reqFightWithFriendById(long long llPlayerId);
    void reqLeaveMsgToOtherPlayer(long long llPlayerId, const std::string& strText);
    // The leave messages on a player's board.
    void reqGetPlayerLeaveMsgsVo(long long llPlayerId);

    // Queries. A list type other than 3, 4 and 5 is an empty list.
    int getFriendListCount(int nListType);
    bool isPlayerIDInList(long long llPlayerId, int nListType);
    // Null when the player is not in that list.
    FriendElementVo* getFriendVoByTargetIdAndTab(long long llPlayerId, int nListType);
    // Appends the list's records and sorts the whole vector by fight capacity, highest first.
    void getFriendVoVectorByTab(int nListType, std::vector<FriendElementVo*>& friends);
    // Ranks the list by fight capacity (1 the highest) and gives the ids from the last rank to the first.
    void getFriendDataSourceByType(int nListType, std::vector<long long>& ids);
    // The list's ids in ascending order; recommendations already applied to are left out.
    void getFriendsIdListByTab(int nListType, std::vector<long long>& ids);
    void getMyMsgList(std::vector<LeaveMsgClientVo*>& messages) const;
    // The tab's list came more than 4 s ago (or never).
    bool checkFriendListNeedReq(int nTabId);
    // The player id the last request naming one is waiting for; 0 when none.
    long long getTargetId() const { return m_lTargetId; }
    // The friend of the challenge waiting for its answer; 0 when none.
    long long getFightFriendId() const { return m_lTargetId; }

    // Files the record in its list under its player id, replacing a record of the same id.
    void putFriendVo(int nListType, FriendElementVo* pFriend);
    void clearList(int nListType);

    // Replies, called by the callbacks of the requests, and what the server sends unasked, called by the
    // module's listener of server module 14.
    void respSendFriendList(const std::vector<FriendProtocol::FriendVO>& friends);
    void respSendApplyList(const std::vector<FriendProtocol::FriendVO>& applications);
    void respSendRecommendFriendList(const std::vector<FriendProtocol::FriendVO>& recommended);
    void respAddFriendById(int nResult);
    void respAddFriendsByIdList(int nResult);
    void respApplyForFriendByName(int nResult);
    void respRemoveFriendById(int nResult);
    void respAgreeFriendApply(int nResult);
    void respAgreeAllFriendApply(const FriendProtocol::FriendAgreeInfoVO& reply);
    void respRejectFriendById(int nResult);
    void respRegardFriendById(int nResult);
    void respRegardAllFriends(int nResult);
    void respSendGiveConsValue(const FriendProtocol::FriendGiveConsValueVO& reply);
    void respFightWithFriendById(int nResult);
    void respSendLeaveMsg(int nResult);
    void respGetPlayerLeaveMsgsVo(const std::vector<FriendProtocol::FriendLeaveMsgVO>& messages);
    void respMyFriendListAddFriend(const FriendProtocol::FriendVO& friendVo);
    void respMyFriendListDeleteFriend(long long llPlayerId);
    void respPushNewLeaveMessage(const FriendProtocol::FriendLeaveMsgVO& message);
    void respPushNewFriendApply();

    NotifyContainer<IGameFriendUIEvent> m_friendUIEvents;

private:
    typedef std::map<long long, FriendElementVo*> FriendMap;

    // Null for a list type that is not one of the three.
    FriendMap* listOfType(int nListType);
    // Drops one record from its list, letting go of the list's reference; false when it was not there.
    bool eraseFromList(int nListType, long long llPlayerId);
    void updateListByTab(int nListType, const std::vector<FriendProtocol::FriendVO>& records);
    // The player's own record in the friend list, as the role stands now; a count below 0 keeps the
    // record's friend count, bKeepQuality its quality identity.
    void fillMyselfData(FriendElementVo* pOwn, int nFriendCount, bool bKeepQuality);
    void refreshMyselfData();
    // True (and the application dropped) when the applicant is already a friend.
    bool friendReqFilter(long long llPlayerId, int nListType);
    void markRecommendApplied(long long llPlayerId);
    void parseMyMsgVoList(const std::vector<FriendProtocol::FriendLeaveMsgVO>& messages);
    // Hint 6 and the new-application flag follow whether applications are held.
    void updateApplyHint();
    void setReplyTimeNow(int nListType);
    // The floating tip of server module 14 for a result code.
    static void showFriendTip(int nCode);
    // False, with the module's tip of the code, for a refusal.
    static bool replyAccepted(int nResult);
    void notifyListChanged(int nListType);
    void notifyItemChanged(int nListType, long long llPlayerId);
    void notifyItemDeleted(int nListType, long long llPlayerId);

    bool m_bHasNewMsg = false;
    int m_nTabId = kListFriends;
    std::map<int, long long> m_reqTimeMap;
    FriendMap m_friendMap;
    FriendMap m_applyMap;
    FriendMap m_recommendMap;
    long long m_lTargetId = 0;
    std::vector<LeaveMsgClientVo*> m_myMsgList;
    bool m_bNewApply = false;
    bool m_bRunning = false;
};

// The friend module's manager.
FriendManager* friends();

#endif
