#ifndef GAMEMODULE_GAMEACTIVITY_SIGNINREWARD_H
#define GAMEMODULE_GAMEACTIVITY_SIGNINREWARD_H

#include <string>

#include "SharedModule/GameReward/RewardVo.h"

class Goods;
class SignInConfigVo;

// The role attributes of the monthly sign-in: the month's calendar group, the days signed this month and
// today's state (0 not signed, 1 signed once, 2 done for today).
namespace SignInKey {
enum
{
    kGroup = 1019,
    kCount = 1020,
    kToday = 1021,
};
}  // namespace SignInKey

// The reward a sign-in day shows and gives: the first entry of its reward text, "kind_id_count" for goods
// or "kind_count" for a resource (kind 0 an item, 1 an equipment piece, 3 crystal).
struct SignInReward
{
    int nKind = 0;
    int nId = 0;
    int nCount = 0;
    int nParts = 0;
    // The entry's last part as written: what the day's count label shows.
    std::string strCount;

    // False, logged with the row, when the row has no entry of at least two parts.
    static bool readFirst(const SignInConfigVo* pRow, SignInReward& reward);

    // The entry as the reward pop-up lists it, its count times the multiplier; a resource is filed
    // under its kind, as the reward lists of the server are.
    CRewardVo toRewardVo(int nMultiplier) const;
    // A display item (kind 0) or equipment piece (kind 1) of the entry's id, with one of it; null for any
    // other kind or an id without a record.
    Goods* createGoods() const;
    // The name of the goods of a kind 0 or 1 entry; "" for any other kind or an unknown id.
    std::string goodsName() const;
};

#endif
