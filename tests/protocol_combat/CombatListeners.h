/*
 * Lets a test deliver a message of one of these protocols and then look at what the listeners
 * received. Each listener class ties one protocol's msgContainer() to a CallRecorder passed in by
 * reference, and its RECORD_OPERATION lines name the operations with the type of value they
 * receive. CombatListeners owns the recorder and hands it to all its listeners, so calls holds the
 * combined record. It has to be created before the message is delivered, and a new one for each
 * vector keeps earlier calls out of the next check.
 */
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
#include "support/RecordingListener.h"

// Playback and the opening fight deliver the same type, FightPlaybackVO, so only the operation's
// name tells a mix-up of the two apart.
class RecordingFightListener : public testsupport::RecordingListener<FightProtocol::IMsgEvent>
{
public:
    // The recorder is taken by reference and must outlive the listener. Passing it to the base
    // makes several listeners share one record.
    explicit RecordingFightListener(testsupport::CallRecorder& calls)
        : RecordingListener(FightProtocol::msgContainer(), calls)
    {
    }
    RECORD_OPERATION(msgSendStartFight, FightProtocol::StartFightVO)
    RECORD_OPERATION(msgSendSelectSkill, int)
    RECORD_OPERATION(msgSendEndFight, FightProtocol::FightActiveEndVO)
    RECORD_OPERATION(msgSendPlayback, FightProtocol::FightPlaybackVO)
    RECORD_OPERATION(msgSendStartGameFight, FightProtocol::FightPlaybackVO)
    RECORD_OPERATION(msgSendPushFightNoticeVO, FightProtocol::FightNoticeVO)
    RECORD_OPERATION(msgSendPushFightEventVO, FightProtocol::FightEventVO)
};

// Three operations deliver FormationChangeVO and two deliver FormationInfoVO, so a matching type
// alone does not prove the right route.
class RecordingFormationListener : public testsupport::RecordingListener<FormationProtocol::IMsgEvent>
{
public:
    explicit RecordingFormationListener(testsupport::CallRecorder& calls)
        : RecordingListener(FormationProtocol::msgContainer(), calls)
    {
    }
    RECORD_OPERATION(msgSendGetFormation, FormationProtocol::FormationVO)
    RECORD_OPERATION(msgSendUpdateFormationSite, FormationProtocol::FormationChangeVO)
    RECORD_OPERATION(msgSendRemoveFormationSite, FormationProtocol::FormationChangeVO)
    RECORD_OPERATION(msgSendFormationLevelup, int)
    RECORD_OPERATION(msgSendCurrFormation, FormationProtocol::FormationInfoVO)
    RECORD_OPERATION(msgSendGuardFormation, FormationProtocol::FormationInfoVO)
    RECORD_OPERATION(msgSendSetGuardFormation, FormationProtocol::FormationChangeVO)
};

// Buying and refreshing both deliver a bare int and differ only by operation.
class RecordingShopListener : public testsupport::RecordingListener<ShopProtocol::IMsgEvent>
{
public:
    explicit RecordingShopListener(testsupport::CallRecorder& calls)
        : RecordingListener(ShopProtocol::msgContainer(), calls)
    {
    }
    RECORD_OPERATION(msgSendShowShopGoods, ShopProtocol::MysticalShopShowVO)
    RECORD_OPERATION(msgSendBuy, int)
    RECORD_OPERATION(msgSendRefreshShop, int)
};

// The list types work as macro arguments because they contain no comma; the preprocessor would
// split a type such as a map of two parameters at its comma.
class RecordingMapListener : public testsupport::RecordingListener<MapProtocol::IMsgEvent>
{
public:
    explicit RecordingMapListener(testsupport::CallRecorder& calls)
        : RecordingListener(MapProtocol::msgContainer(), calls)
    {
    }
    RECORD_OPERATION(msgSendPlayerEnter, long long)
    RECORD_OPERATION(msgSendGetPositionInfo, MapProtocol::SinglePositionInfoVO)
    RECORD_OPERATION(msgSendGetAllPassedPositionInfo, MapProtocol::AllPassedPositionInfoVO)
    RECORD_OPERATION(msgSendResetChallengeTime, int)
    RECORD_OPERATION(msgSendPlayerWipeout, MapProtocol::WipeoutResultVO)
    RECORD_OPERATION(msgSendChallenge, int)
    RECORD_OPERATION(msgSendViewTips, std::vector<MapProtocol::MapTipsVO>)
    RECORD_OPERATION(msgSendGetStarInfo, std::vector<MapProtocol::StarInfoVO>)
    RECORD_OPERATION(msgSendGetStarRewardsVo, std::vector<MapProtocol::MapStarRewardsVO>)
    RECORD_OPERATION(msgSendReceiveStarRewards, int)
};

// Six of the operations deliver a plain int, which makes the recorded name the only sign of which
// command was decoded.
class RecordingEquipListener : public testsupport::RecordingListener<EquipProtocol::IMsgEvent>
{
public:
    explicit RecordingEquipListener(testsupport::CallRecorder& calls)
        : RecordingListener(EquipProtocol::msgContainer(), calls)
    {
    }
    RECORD_OPERATION(msgSendStrongEquip, EquipProtocol::StrongResultVO)
    RECORD_OPERATION(msgSendForge, int)
    RECORD_OPERATION(msgSendOpenHole, int)
    RECORD_OPERATION(msgSendInlay, int)
    RECORD_OPERATION(msgSendRemoveGem, int)
    RECORD_OPERATION(msgSendSmelt, EquipProtocol::SmeltVO)
    RECORD_OPERATION(msgSendTransferStar, EquipProtocol::EquipTransferVO)
    RECORD_OPERATION(msgSendSellEquips, int)
    RECORD_OPERATION(msgSendRefineEquip, int)
};

// The two operations match the two commands that the random sweep lists for this module; a new
// command needs an entry in both places.
class RecordingTimeDungeonListener : public testsupport::RecordingListener<TimeDungeonProtocol::IMsgEvent>
{
public:
    explicit RecordingTimeDungeonListener(testsupport::CallRecorder& calls)
        : RecordingListener(TimeDungeonProtocol::msgContainer(), calls)
    {
    }
    RECORD_OPERATION(msgSendListCustoms, std::vector<TimeDungeonProtocol::TimeDungeonCustomVO>)
    RECORD_OPERATION(msgSendFight, int)
};

// Both operations deliver records of their own type, so here a wrong route would also show in the
// type.
class RecordingLotteryListener : public testsupport::RecordingListener<LotteryProtocol::IMsgEvent>
{
public:
    explicit RecordingLotteryListener(testsupport::CallRecorder& calls)
        : RecordingListener(LotteryProtocol::msgContainer(), calls)
    {
    }
    RECORD_OPERATION(msgSendGetLotteryInfo, LotteryProtocol::LotteryInfoVO)
    RECORD_OPERATION(msgSendLottery, LotteryProtocol::LotteryResultVO)
};

#undef COMBAT_RECORD

// One recorder behind a recording listener of every module.
struct CombatListeners
{
    // Must stay the first member. Members are built in order of declaration and destroyed in
    // reverse, so the recorder exists before a listener receives the reference and is still there
    // while the listeners are torn down.
    testsupport::CallRecorder calls;
    RecordingFightListener fight{calls};
    RecordingFormationListener formation{calls};
    RecordingShopListener shop{calls};
    RecordingMapListener map{calls};
    RecordingEquipListener equip{calls};
    RecordingTimeDungeonListener timeDungeon{calls};
    RecordingLotteryListener lottery{calls};
};
