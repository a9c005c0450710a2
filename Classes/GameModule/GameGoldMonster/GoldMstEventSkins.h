#ifndef GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTEVENTSKINS_H
#define GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTEVENTSKINS_H

#include "CCObject.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"

class GoldMstManager;

namespace GoldMstProtocol {
// The module's listener: every reply and push of module 15 arrives here, and none goes further: the module
// keeps no server state and tells the screens nothing of them.
class GoldMstMrgEventSkin : public IMsgEvent
{
public:
    static GoldMstMrgEventSkin& shared();

    void msgSendShowMstStore(const GoldMstStoreVO&) override {}
    void msgSendRemoveMstNewState(const int&) override {}
    void msgSendActivateHideMst(const int&) override {}
    void msgSendShowMstSites(const std::vector<GoldMstSiteVO>&) override {}
    void msgSendGetMstInteractInfo(const MstInteractInfoVO&) override {}
    void msgSendInteractWithMst(const int&) override {}
    void msgSendCropGold(const GainGoldVO&) override {}
    void msgSendUpdateMstSite(const GainGoldVO&) override {}
    void msgSendGetEvilMst(const EvilMstInfoVO&) override {}
    void msgSendListEvilMsts(const EvilMstsShow&) override {}
    void msgSendReceiveAllEvilMstRewards(const RewardReceiveVO&) override {}
    void msgSendReceiveEvilMstRewards(const RewardReceiveVO&) override {}
    void msgSendFightWithEvilMst(const int&) override {}
    void msgSendFightLogOfEvilMst(const std::vector<EvilMstFightLogVO>&) override {}
    void msgSendGetLatestEndMst(const EvilMstDesktopNoticeVO&) override {}
    void msgSendPushNewMstId(const IkIvVO&) override {}
    void msgSendPushHideMstFm(const IkIvVO&) override {}
    void msgSendPushEventMysticalShop(const long long&) override {}
    void msgSendPushEventFriendRecommend(const FriendRecommendVO&) override {}
    void msgSendPushEventRandRewards(const std::vector<RewardVO>&) override {}
    void msgSendPushEventEvilMst(const MstInteractInfoVO&) override {}
    void msgSendPushEvilMstAppear(const EvilMstDesktopNoticeVO&) override {}
    void msgSendPushEvilMstDie(const EvilMstDesktopNoticeVO&) override {}
    void msgSendPushMapFightEvilMstVO(const MapFightEvilMstVO&) override {}
};

// The load task's listener: hands the evil monsters' end time to the module.
class GoldMstLoadSkin : public IMsgEvent
{
public:
    static GoldMstLoadSkin& shared();
    void msgSendGetLatestEndMst(const EvilMstDesktopNoticeVO& notice) override;
};
}  // namespace GoldMstProtocol

namespace UserProtocol {
// The module's listener on the user module: the added constitution and vigour change nothing here.
class UserEventSkin : public IMsgEvent
{
public:
    static UserEventSkin& shared();
    void msgSendAddConsVal(const int&) override {}
    void msgSendAddVigour(const int&) override {}
};
}  // namespace UserProtocol

// The gold-monster module's load task: it asks for nothing and completes at once.
class TaskGoldMstLoad : public CCTask
{
public:
    // The task that started last, for the load listener.
    static TaskGoldMstLoad* running() { return s_pRunning; }
    ~TaskGoldMstLoad() override;

    void startTaskAction() override;
    // The load listener's completion does nothing: the task completed when it started.
    void completeTask() override {}

private:
    static TaskGoldMstLoad* s_pRunning;
};

// The scheduler target of the module's one-second tick.
class GoldMstMgrHelper : public cocos2d::CCObject
{
public:
    explicit GoldMstMgrHelper(GoldMstManager* pManager) : m_pManager(pManager) {}
    void updateTime(float fDelta);

private:
    GoldMstManager* m_pManager;
};

#endif
