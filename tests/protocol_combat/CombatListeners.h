#pragma once

// Listeners of modules 3, 6, 8, 9, 13, 25 and 26 that record every operation
// into one CallRecorder, all registered while a CombatListeners lives: a test
// sees every call of every module, so a message that reaches the wrong module
// or operation shows.

#include "CoreNetwork/Protocol/EquipProtocol.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "CoreNetwork/Protocol/FormationProtocol.h"
#include "CoreNetwork/Protocol/LotteryProtocol.h"
#include "CoreNetwork/Protocol/MapProtocol.h"
#include "CoreNetwork/Protocol/ShopProtocol.h"
#include "CoreNetwork/Protocol/TimeDungeonProtocol.h"
#include "support/CallRecorder.h"

// Records `value` under the operation's own name.
#define COMBAT_RECORD(Operation, Type)         \
    void Operation(const Type& value) override \
    {                                          \
        m_calls.record(#Operation, value);     \
    }

// Holds the recorder and the registration that every recording listener needs.
template <class Interface>
class RecordingListener : public Interface
{
public:
    RecordingListener(testsupport::CallRecorder& calls, NotifyContainer<Interface>& container)
        : m_calls(calls), m_registration(container, this)
    {
    }

protected:
    testsupport::CallRecorder& m_calls;

private:
    testsupport::ScopedRegistration<NotifyContainer<Interface>, Interface> m_registration;
};

class RecordingFightListener : public RecordingListener<FightProtocol::IMsgEvent>
{
public:
    explicit RecordingFightListener(testsupport::CallRecorder& calls)
        : RecordingListener(calls, FightProtocol::msgContainer())
    {
    }
    COMBAT_RECORD(msgSendStartFight, FightProtocol::StartFightVO)
    COMBAT_RECORD(msgSendSelectSkill, int)
    COMBAT_RECORD(msgSendEndFight, FightProtocol::FightActiveEndVO)
    COMBAT_RECORD(msgSendPlayback, FightProtocol::FightPlaybackVO)
    COMBAT_RECORD(msgSendStartGameFight, FightProtocol::FightPlaybackVO)
    COMBAT_RECORD(msgSendPushFightNoticeVO, FightProtocol::FightNoticeVO)
    COMBAT_RECORD(msgSendPushFightEventVO, FightProtocol::FightEventVO)
};

class RecordingFormationListener : public RecordingListener<FormationProtocol::IMsgEvent>
{
public:
    explicit RecordingFormationListener(testsupport::CallRecorder& calls)
        : RecordingListener(calls, FormationProtocol::msgContainer())
    {
    }
    COMBAT_RECORD(msgSendGetFormation, FormationProtocol::FormationVO)
    COMBAT_RECORD(msgSendUpdateFormationSite, FormationProtocol::FormationChangeVO)
    COMBAT_RECORD(msgSendRemoveFormationSite, FormationProtocol::FormationChangeVO)
    COMBAT_RECORD(msgSendFormationLevelup, int)
    COMBAT_RECORD(msgSendCurrFormation, FormationProtocol::FormationInfoVO)
    COMBAT_RECORD(msgSendGuardFormation, FormationProtocol::FormationInfoVO)
    COMBAT_RECORD(msgSendSetGuardFormation, FormationProtocol::FormationChangeVO)
};

class RecordingShopListener : public RecordingListener<ShopProtocol::IMsgEvent>
{
public:
    explicit RecordingShopListener(testsupport::CallRecorder& calls)
        : RecordingListener(calls, ShopProtocol::msgContainer())
    {
    }
    COMBAT_RECORD(msgSendShowShopGoods, ShopProtocol::MysticalShopShowVO)
    COMBAT_RECORD(msgSendBuy, int)
    COMBAT_RECORD(msgSendRefreshShop, int)
};

class RecordingMapListener : public RecordingListener<MapProtocol::IMsgEvent>
{
public:
    explicit RecordingMapListener(testsupport::CallRecorder& calls)
        : RecordingListener(calls, MapProtocol::msgContainer())
    {
    }
    COMBAT_RECORD(msgSendPlayerEnter, long long)
    COMBAT_RECORD(msgSendGetPositionInfo, MapProtocol::SinglePositionInfoVO)
    COMBAT_RECORD(msgSendGetAllPassedPositionInfo, MapProtocol::AllPassedPositionInfoVO)
    COMBAT_RECORD(msgSendResetChallengeTime, int)
    COMBAT_RECORD(msgSendPlayerWipeout, MapProtocol::WipeoutResultVO)
    COMBAT_RECORD(msgSendChallenge, int)
    COMBAT_RECORD(msgSendViewTips, std::vector<MapProtocol::MapTipsVO>)
    COMBAT_RECORD(msgSendGetStarInfo, std::vector<MapProtocol::StarInfoVO>)
    COMBAT_RECORD(msgSendGetStarRewardsVo, std::vector<MapProtocol::MapStarRewardsVO>)
    COMBAT_RECORD(msgSendReceiveStarRewards, int)
};

class RecordingEquipListener : public RecordingListener<EquipProtocol::IMsgEvent>
{
public:
    explicit RecordingEquipListener(testsupport::CallRecorder& calls)
        : RecordingListener(calls, EquipProtocol::msgContainer())
    {
    }
    COMBAT_RECORD(msgSendStrongEquip, EquipProtocol::StrongResultVO)
    COMBAT_RECORD(msgSendForge, int)
    COMBAT_RECORD(msgSendOpenHole, int)
    COMBAT_RECORD(msgSendInlay, int)
    COMBAT_RECORD(msgSendRemoveGem, int)
    COMBAT_RECORD(msgSendSmelt, EquipProtocol::SmeltVO)
    COMBAT_RECORD(msgSendTransferStar, EquipProtocol::EquipTransferVO)
    COMBAT_RECORD(msgSendSellEquips, int)
    COMBAT_RECORD(msgSendRefineEquip, int)
};

class RecordingTimeDungeonListener : public RecordingListener<TimeDungeonProtocol::IMsgEvent>
{
public:
    explicit RecordingTimeDungeonListener(testsupport::CallRecorder& calls)
        : RecordingListener(calls, TimeDungeonProtocol::msgContainer())
    {
    }
    COMBAT_RECORD(msgSendListCustoms, std::vector<TimeDungeonProtocol::TimeDungeonCustomVO>)
    COMBAT_RECORD(msgSendFight, int)
};

class RecordingLotteryListener : public RecordingListener<LotteryProtocol::IMsgEvent>
{
public:
    explicit RecordingLotteryListener(testsupport::CallRecorder& calls)
        : RecordingListener(calls, LotteryProtocol::msgContainer())
    {
    }
    COMBAT_RECORD(msgSendGetLotteryInfo, LotteryProtocol::LotteryInfoVO)
    COMBAT_RECORD(msgSendLottery, LotteryProtocol::LotteryResultVO)
};

#undef COMBAT_RECORD

// One recorder behind a recording listener of every module.
struct CombatListeners
{
    testsupport::CallRecorder calls;
    RecordingFightListener fight{calls};
    RecordingFormationListener formation{calls};
    RecordingShopListener shop{calls};
    RecordingMapListener map{calls};
    RecordingEquipListener equip{calls};
    RecordingTimeDungeonListener timeDungeon{calls};
    RecordingLotteryListener lottery{calls};
};
