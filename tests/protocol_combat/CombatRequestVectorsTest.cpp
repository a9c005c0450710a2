// Request packets of modules 3, 6, 8, 9, 13, 25 and 26, computed by hand:
// header bytes 0-5 (big-endian total length, module, method) and the body
// from byte 8 on.
#include <gtest/gtest.h>

#include <functional>

#include "CombatListeners.h"
#include "support/RequestPacketRows.h"

namespace {

// Fills a request, sends it without a callback and lets it go, as a caller does.
template <class Request>
std::function<void()> sent(std::function<void(Request&)> fill)
{
    // The function is captured by value because the returned closure runs after this call has
    // ended; a reference to the parameter would dangle. Request has to be named by the caller, as
    // it cannot be deduced from a lambda, and it also settles the type behind auto& in the rows. A
    // new request is built on every run.
    return [fill] {
        Request request;
        fill(request);
        request.send();
    };
}

// Strengthens equipment 88001 with the given pay mode.
std::function<void()> strengthen(int payMode)
{
    // payMode is copied into the closure for the same reason: the row runs after strengthen has
    // returned.
    return sent<EquipProtocol::SendStrongEquip>([payMode](auto& r) {
        // 88001 goes out as C1 AF 05: 65 plus 47 times 128 plus 5 times 16384.
        r.equipId = 88001;
        r.payMode = payMode;
    });
}

// The using directives make the names of all seven protocols visible at once. A name declared in
// two of them would be ambiguous without its namespace, so a new request may have to be qualified,
// as SendFight is.
TEST(CombatRequestVectors, HeaderAndBodyOfEveryRequest)
{
    using namespace FightProtocol;
    using namespace FormationProtocol;
    using namespace ShopProtocol;
    using namespace MapProtocol;
    using namespace EquipProtocol;
    using namespace TimeDungeonProtocol;
    using namespace LotteryProtocol;
    // The length in the header is 8 plus the body, so a request without fields shows 08 and select
    // skill 300, with two body bytes, shows 0A. The fifth byte is the module in hexadecimal: 0D is
    // 13, 19 is 25 and 1A is 26.
    testsupport::expectRequestPacketRows({
        {"start fight", sent<SendStartFight>([](auto&) {}), "00 00 00 08 03 03", ""},
        {"select skill 300", sent<SendSelectSkill>([](auto& r) { r.skillId = 300; }), "00 00 00 0A 03 04",
         "AC 02"},
        {"end fight", sent<SendEndFight>([](auto&) {}), "00 00 00 08 03 05", ""},
        {"playback 88001", sent<SendPlayback>([](auto& r) { r.fightId = 88001; }), "00 00 00 0B 03 06",
         "C1 AF 05"},
        {"opening fight", sent<SendStartGameFight>([](auto&) {}), "00 00 00 08 03 07", ""},

        {"formation", sent<SendGetFormation>([](auto&) {}), "00 00 00 08 06 01", ""},
        {"site 11 to pet 1234", sent<SendUpdateFormationSite>([](auto& r) {
             r.site = 11;
             r.targetId = 1234;
             r.targetType = 2;
             // A zero is still written as a byte of its own. With 1234 taking two bytes, D2 09,
             // the five fields fill six bytes and the length is 0E.
             r.extraValue = 0;
             r.flag = 1;
         }),
         "00 00 00 0E 06 02", "0B  D2 09  02  00  01"},
        {"remove site 11 of formation 5", sent<SendRemoveFormationSite>([](auto& r) {
             r.site = 11;
             r.formationId = 5;
         }),
         "00 00 00 0A 06 03", "0B  05"},
        {"current formation of 1234567", sent<SendCurrFormation>([](auto& r) { r.playerId = 1234567; }),
         "00 00 00 0B 06 06", "87 AD 4B"},
        {"guard formation of -1", sent<SendGuardFormation>([](auto& r) { r.playerId = -1; }),
         "00 00 00 12 06 07", "FF FF FF FF FF FF FF FF FF 01"},
        {"set guard formation", sent<SendSetGuardFormation>([](auto& r) { r.formationState = "11_77_2"; }),
         "00 00 00 10 06 08", "07 31 31 5F 37 37 5F 32"},

        {"shop 3 goods", sent<SendShowShopGoods>([](auto& r) { r.shopType = 3; }), "00 00 00 09 08 04", "03"},
        {"buy place 2 of shop 4", sent<SendBuy>([](auto& r) {
             // The place comes before the shop type on the wire; the different values 2 and 4
             // would expose a swap.
             r.goodsIdServer = 2;
             r.shopType = 4;
         }),
         "00 00 00 0A 08 05", "02  04"},
        {"refresh shop 4", sent<SendRefreshShop>([](auto& r) { r.shopType = 4; }), "00 00 00 09 08 06", "04"},

        {"enter hell stages", sent<SendPlayerEnter>([](auto& r) { r.positionType = 2; }), "00 00 00 09 09 01",
         "02"},
        {"position info", sent<SendGetPositionInfo>([](auto& r) { r.positionId = 100101; }),
         "00 00 00 0B 09 02", "85 8E 06"},
        {"reset", sent<SendResetChallengeTime>([](auto& r) { r.positionId = 100101; }), "00 00 00 0B 09 04",
         "85 8E 06"},
        {"ten sweeps: stage before times", sent<SendPlayerWipeout>([](auto& r) {
             // 100101 is 85 8E 06, which is 5 plus 14 times 128 plus 6 times 16384. The times
             // follow as 0A, so the body has four bytes.
             r.positionId = 100101;
             r.times = 10;
         }),
         "00 00 00 0C 09 05", "85 8E 06  0A"},
        {"challenge", sent<SendChallenge>([](auto& r) { r.positionId = 100101; }), "00 00 00 0B 09 06",
         "85 8E 06"},
        {"tips", sent<SendViewTips>([](auto& r) { r.positionId = 100101; }), "00 00 00 0B 09 07", "85 8E 06"},
        {"stars of no area", sent<SendGetStarInfo>([](auto&) {}), "00 00 00 09 09 08", "00"},
        {"chests of areas 11 and 300", sent<SendGetStarRewardsVo>([](auto& r) {
             // The count 02 comes first, then 0B for 11 and AC 02 for 300. The row above leaves
             // its list empty and sends just the count 00.
             r.areaIds = {11, 300};
         }),
         "00 00 00 0C 09 09", "02  0B  AC 02"},
        {"open chest 101", sent<SendReceiveStarRewards>([](auto& r) { r.rewardId = 101; }),
         "00 00 00 09 09 0A", "65"},

        {"strengthen without crystal", strengthen(1), "00 00 00 0C 0D 01", "C1 AF 05  01"},
        {"strengthen with crystal", strengthen(2), "00 00 00 0C 0D 01", "C1 AF 05  02"},
        {"smelt two", sent<SendSmelt>([](auto& r) {
             // The ids are 64 bits wide, so 1LL is needed for the shift by 40. One count byte,
             // three bytes and six bytes give a body of ten and the length 0x12.
             r.equipIds = {88001, 1LL << 40};
         }),
         "00 00 00 12 0D 06", "02  C1 AF 05  80 80 80 80 80 20"},
        {"transfer: giving equipment first", sent<SendTransferStar>([](auto& r) {
             // The id in equipToDownId is written first, and 5 against 6 makes a reversed pair
             // visible.
             r.equipToDownId = 5;
             r.equipToUpId = 6;
         }),
         "00 00 00 0A 0D 07", "05  06"},
        {"sell nothing", sent<SendSellEquips>([](auto&) {}), "00 00 00 09 0D 08", "00"},
        {"refine", sent<SendRefineEquip>([](auto& r) { r.equipId = 88001; }), "00 00 00 0B 0D 09",
         "C1 AF 05"},

        {"dungeon 3 stages", sent<SendListCustoms>([](auto& r) { r.dungeonId = 3; }), "00 00 00 09 19 01",
         "03"},
        {"fight stage 1001", sent<TimeDungeonProtocol::SendFight>([](auto& r) { r.customId = 1001; }),
         "00 00 00 0A 19 02", "E9 07"},

        {"lottery state", sent<SendGetLotteryInfo>([](auto&) {}), "00 00 00 08 1A 01", ""},
        {"draw type 101", sent<SendLottery>([](auto& r) { r.typeId = 101; }), "00 00 00 09 1A 02", "65"},
    });
}

}  // namespace
