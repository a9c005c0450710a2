#pragma once

// Server module 28, the world boss. The client sends nothing to it and no
// field is read yet: the decoder hands each record to the listeners, and the
// names follow each field's type and place.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"

namespace BossProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Boss, "BossProtocol"};

struct BossVO
{
    PROTOCOL_RECORD((int, value1),
                    (long long, longValue1),
                    (signed char, flag),
                    (int, value2),
                    (int, value3),
                    (long long, longValue2),
                    (int, value4),
                    (std::string, text))
};

struct BossOfSystemVO
{
    PROTOCOL_RECORD((BossVO, boss), (int, value), (long long, longValue))
};

struct BossValueVO
{
    PROTOCOL_RECORD((BossVO, boss), (int, value))
};

struct BossFightLogVO
{
    PROTOCOL_RECORD((std::vector<std::string>, texts), (long long, longValue), (int, value))
};

struct BossDmgRankVO
{
    PROTOCOL_RECORD((int, value1),
                    (int, value2),
                    (int, value3),
                    (int, value4),
                    (std::string, text),
                    (int, value5))
};

struct BossDmgRankPageVO
{
    PROTOCOL_RECORD((long long, longValue),
                    (int, value),
                    (BossDmgRankVO, entry),
                    (std::vector<BossDmgRankVO>, entries))
};

using RewardVO = ItemProtocol::RewardRecord<kModule.id>;

struct BossRewardPreviewVO
{
    PROTOCOL_RECORD((std::vector<RewardVO>, firstRewards),
                    (std::vector<RewardVO>, secondRewards),
                    (std::vector<RewardVO>, thirdRewards))
};

PROTOCOL_READER(BossVO)
PROTOCOL_READER(BossFightLogVO)
PROTOCOL_READER(BossDmgRankPageVO)
PROTOCOL_READER(BossDmgRankVO)
PROTOCOL_READER(BossRewardPreviewVO)

// Listener of module 28.
#define BOSS_PROTOCOL_MESSAGES(REPLY, MESSAGE)                \
    MESSAGE(BossOfSystemList, 1, std::vector<BossOfSystemVO>) \
    MESSAGE(BossList, 2, std::vector<BossVO>)                 \
    MESSAGE(BossCommand3, 3, BossValueVO)                     \
    MESSAGE(BossCommand4, 4, int)                             \
    MESSAGE(BossFightLog, 5, BossFightLogVO)                  \
    MESSAGE(BossDmgRankPage, 6, BossDmgRankPageVO)            \
    MESSAGE(BossRewardPreview, 7, BossRewardPreviewVO)

// Like every module's, so that the boss messages can be observed.
PROTOCOL_MODULE(IMsgEvent)

PROTOCOL_LISTENER(IMsgEvent, BOSS_PROTOCOL_MESSAGES)

}  // namespace BossProtocol
