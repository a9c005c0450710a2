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
    int present = 0;
    int value1 = 0;
    long long longValue1 = 0;
    signed char flag = 0;
    int value2 = 0;
    int value3 = 0;
    long long longValue2 = 0;
    int value4 = 0;
    std::string text;
    PROTOCOL_FIELDS(value1, longValue1, flag, value2, value3, longValue2, value4, text)
};

struct BossOfSystemVO
{
    int present = 0;
    BossVO boss;
    int value = 0;
    long long longValue = 0;
    PROTOCOL_FIELDS(boss, value, longValue)
};

struct BossValueVO
{
    int present = 0;
    BossVO boss;
    int value = 0;
    PROTOCOL_FIELDS(boss, value)
};

struct BossFightLogVO
{
    int present = 0;
    std::vector<std::string> texts;
    long long longValue = 0;
    int value = 0;
    PROTOCOL_FIELDS(texts, longValue, value)
};

struct BossDmgRankVO
{
    int present = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    std::string text;
    int value5 = 0;
    PROTOCOL_FIELDS(value1, value2, value3, value4, text, value5)
};

struct BossDmgRankPageVO
{
    int present = 0;
    long long longValue = 0;
    int value = 0;
    BossDmgRankVO entry;
    std::vector<BossDmgRankVO> entries;
    PROTOCOL_FIELDS(longValue, value, entry, entries)
};

using RewardVO = ItemProtocol::RewardRecord<kModule.id>;

struct BossRewardPreviewVO
{
    int present = 0;
    std::vector<RewardVO> firstRewards;
    std::vector<RewardVO> secondRewards;
    std::vector<RewardVO> thirdRewards;
    PROTOCOL_FIELDS(firstRewards, secondRewards, thirdRewards)
};

PROTOCOL_READER(BossVO)
PROTOCOL_READER(BossFightLogVO)
PROTOCOL_READER(BossDmgRankPageVO)
PROTOCOL_READER(BossDmgRankVO)
PROTOCOL_READER(BossRewardPreviewVO)

// Listener of module 28.
class IMsgEvent
{
public:
    virtual void msgSendBossOfSystemList(const std::vector<BossOfSystemVO>&) {}
    virtual void msgSendBossList(const std::vector<BossVO>&) {}
    virtual void msgSendBossCommand3(const BossValueVO&) {}
    virtual void msgSendBossCommand4(const int&) {}
    virtual void msgSendBossFightLog(const BossFightLogVO&) {}
    virtual void msgSendBossDmgRankPage(const BossDmgRankPageVO&) {}
    virtual void msgSendBossRewardPreview(const BossRewardPreviewVO&) {}
};

// Like every module's, so that the boss messages can be observed.
PROTOCOL_MODULE(IMsgEvent)

}  // namespace BossProtocol
