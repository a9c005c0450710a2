// The bundled worlds answer every request the client can send: each request class of every server
// module's list gets a reply of its own module and method from every stand-in world, one the client's
// reader of that reply takes whole (a refusal code where the world has nothing to give).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreData/ByteCompressReader.h"
#include "CoreData/ByteCompressWriter.h"
#include "CoreNetwork/Protocol/ArenaProtocol.h"
#include "CoreNetwork/Protocol/BossProtocol.h"
#include "CoreNetwork/Protocol/ChargeProtocol.h"
#include "CoreNetwork/Protocol/ChatProtocol.h"
#include "CoreNetwork/Protocol/EquipProtocol.h"
#include "CoreNetwork/Protocol/EquipTowerProtocol.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "CoreNetwork/Protocol/FormationProtocol.h"
#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreNetwork/Protocol/HeroProtocol.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreNetwork/Protocol/Kernel/DecodedValue.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolValue.h"
#include "CoreNetwork/Protocol/LotteryProtocol.h"
#include "CoreNetwork/Protocol/MailProtocol.h"
#include "CoreNetwork/Protocol/MapProtocol.h"
#include "CoreNetwork/Protocol/NoticeProtocol.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "CoreNetwork/Protocol/RankProtocol.h"
#include "CoreNetwork/Protocol/ShopProtocol.h"
#include "CoreNetwork/Protocol/TaskProtocol.h"
#include "CoreNetwork/Protocol/TimeDungeonProtocol.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "CoreNetwork/Protocol/VipProtocol.h"
#include "support/ScriptedGameServer.h"
#include "support/StandInWorlds.h"

namespace coverage {

using testsupport::Bytes;

// One request class as its module's list declares it: where it goes, a body of its fields' defaults
// and the client's reader of its reply.
struct RequestRow
{
    // Taken from the same ModuleInfo as the id. Together with the name below it is used in failure
    // messages only; the lookup of a reply goes by moduleId and method.
    const char* module;
    int moduleId;
    int method;
    const char* name;
    // The encoded fields alone: the module and method travel beside them in the ClientFrame, not
    // in these bytes.
    Bytes body;
    // "" when the reply body (from its command byte on) reads whole as the reply type, else what failed.
    std::function<std::string(const Bytes&)> readReply;
};

// Request is known only while this template is compiled, so everything that depends on it is
// settled here: the default body is encoded and the reply type is bound into readReply. The rows
// that come out share one plain type, and requests of every module can stand in one vector.
template <class Request>
RequestRow requestRow(const protocol::ModuleInfo& module, const char* pszName)
{
    // The buffer has the full packet size because the encoded length is not known beforehand; the
    // row keeps just the first writer.getSize() bytes of it.
    std::vector<char> buffer(protocol::kPacketSize);
    ByteCompressWriter writer(buffer.data(), buffer.size());
    protocol::writeFields(writer, Request());
    RequestRow row{module.name, module.id, Request::kMethod, pszName,
                   Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(writer.getSize())), nullptr};
    // The lambda captures nothing, since the reply type is part of its own code, so a row can be
    // copied and outlive this call without a dangling reference.
    row.readReply = [](const Bytes& reply) -> std::string {
        ByteCompressReader reader(reinterpret_cast<const char*>(reply.data()), reply.size());
        // Steps over the command byte that replyIn puts in front. Without this read every value
        // would be decoded one byte too early.
        reader.readByte();
        protocol::DecodedValue<typename Request::ReplyType> value;
        // Either sign of a short reply counts: the value's own reader saying no, or the byte
        // reader having run past the end.
        if (!value.read(reader) || reader.failed()) return "it ends inside its value";
        // A reply can decode and still be wrong by being too long. If the value takes 5 bytes of
        // an 8-byte rest, the text is "3 bytes are left after its value".
        if (reader.getRemaining() != 0) return std::to_string(reader.getRemaining()) + " bytes are left after its value";
        return "";
    };
    return row;
}

}  // namespace coverage

// Each module's rows, read from its list in its own namespace, where the list's names stand.
#define COVERAGE_REQUEST(Request) coverage::requestRow<Request>(kModule, #Request),
// Pushes have no request to send, so they expand to nothing, while COVERAGE_REQUEST ends each row
// with a comma. The list in braces below stays valid, as a trailing comma is allowed there.
#define COVERAGE_PUSH(Name, Command, Type)
// Messages is a module's list macro, which takes one macro for requests and one for pushes.
// Reopening the module's namespace lets the bare request names and kModule resolve to that
// module's own.
#define COVERAGE_MODULE(Namespace, Messages)                                          \
    namespace Namespace {                                                             \
    std::vector<coverage::RequestRow> coverageRows()                                  \
    {                                                                                 \
        return {Messages(COVERAGE_REQUEST, COVERAGE_PUSH)};                           \
    }                                                                                 \
    }

// A module needs two entries: one here, which defines its coverageRows, and one in everyRequest,
// which calls it. With the first alone the code still compiles, but the module's requests are
// never tried.
COVERAGE_MODULE(UserProtocol, USER_PROTOCOL_MESSAGES)
COVERAGE_MODULE(FightProtocol, FIGHT_PROTOCOL_MESSAGES)
COVERAGE_MODULE(ItemProtocol, ITEM_PROTOCOL_MESSAGES)
COVERAGE_MODULE(FormationProtocol, FORMATION_PROTOCOL_MESSAGES)
COVERAGE_MODULE(ChatProtocol, CHAT_PROTOCOL_MESSAGES)
COVERAGE_MODULE(ShopProtocol, SHOP_PROTOCOL_MESSAGES)
COVERAGE_MODULE(MapProtocol, MAP_PROTOCOL_MESSAGES)
COVERAGE_MODULE(PetProtocol, PET_PROTOCOL_MESSAGES)
COVERAGE_MODULE(TaskProtocol, TASK_PROTOCOL_MESSAGES)
COVERAGE_MODULE(EquipProtocol, EQUIP_PROTOCOL_MESSAGES)
COVERAGE_MODULE(FriendProtocol, FRIEND_PROTOCOL_MESSAGES)
COVERAGE_MODULE(GoldMstProtocol, GOLD_MST_PROTOCOL_MESSAGES)
COVERAGE_MODULE(ArenaProtocol, ARENA_PROTOCOL_MESSAGES)
COVERAGE_MODULE(MailProtocol, MAIL_PROTOCOL_MESSAGES)
COVERAGE_MODULE(EquipTowerProtocol, EQUIP_TOWER_PROTOCOL_MESSAGES)
COVERAGE_MODULE(NoticeProtocol, NOTICE_PROTOCOL_MESSAGES)
COVERAGE_MODULE(HeroProtocol, HERO_PROTOCOL_MESSAGES)
COVERAGE_MODULE(ChargeProtocol, CHARGE_PROTOCOL_MESSAGES)
COVERAGE_MODULE(VipProtocol, VIP_PROTOCOL_MESSAGES)
COVERAGE_MODULE(RankProtocol, RANK_PROTOCOL_MESSAGES)
COVERAGE_MODULE(TimeDungeonProtocol, TIME_DUNGEON_PROTOCOL_MESSAGES)
COVERAGE_MODULE(LotteryProtocol, LOTTERY_PROTOCOL_MESSAGES)
COVERAGE_MODULE(BossProtocol, BOSS_PROTOCOL_MESSAGES)

namespace {

using coverage::RequestRow;
using testsupport::Bytes;

// Joins the rows module by module in the order written below, which is also the order in which the
// test sends them.
std::vector<RequestRow> everyRequest()
{
    std::vector<RequestRow> rows;
    for (std::vector<RequestRow> (*module)() :
         {UserProtocol::coverageRows, FightProtocol::coverageRows, ItemProtocol::coverageRows,
          FormationProtocol::coverageRows, ChatProtocol::coverageRows, ShopProtocol::coverageRows,
          MapProtocol::coverageRows, PetProtocol::coverageRows, TaskProtocol::coverageRows,
          EquipProtocol::coverageRows, FriendProtocol::coverageRows, GoldMstProtocol::coverageRows,
          ArenaProtocol::coverageRows, MailProtocol::coverageRows, EquipTowerProtocol::coverageRows,
          NoticeProtocol::coverageRows, HeroProtocol::coverageRows, ChargeProtocol::coverageRows,
          VipProtocol::coverageRows, RankProtocol::coverageRows, TimeDungeonProtocol::coverageRows,
          LotteryProtocol::coverageRows, BossProtocol::coverageRows}) {
        // Held in a variable because begin and end must come from the same vector; calling
        // module() for each would give iterators into two different ones.
        std::vector<RequestRow> moduleRows = module();
        rows.insert(rows.end(), moduleRows.begin(), moduleRows.end());
    }
    return rows;
}

// The body of the first frame of that module and command the output holds, from its command byte on as
// the client's reader takes it; false when there is none.
bool replyIn(const Bytes& output, int nModule, int nCommand, Bytes& body)
{
    for (const testsupport::ServerFrame& frame : testsupport::serverFrames(output)) {
        // An answer may carry frames of other modules or commands beside the reply, so those are
        // passed over rather than counted as faults.
        if (frame.module != nModule || frame.command != nCommand) continue;
        // The frame keeps its command apart from its body, so the byte is put back first: command
        // 4 with body 01 02 becomes 04 01 02. assign also drops whatever body held before.
        body.assign(1, static_cast<unsigned char>(nCommand));
        body.insert(body.end(), frame.body.begin(), frame.body.end());
        return true;
    }
    return false;
}

class RequestCoverageTest : public ::testing::TestWithParam<const char*>
{
};

// One server takes all rows in turn. A row that fails is reported and the loop goes on, so a
// single run names every request the world leaves unanswered or answers badly.
TEST_P(RequestCoverageTest, TheWorldAnswersEveryRequestTheClientDeclares)
{
    testsupport::ScriptedGameServer server;
    // The wrapper hands each responder back unchanged, so the world's own answers are tested. An
    // assertion stops the test here, because without an installed world every row would fail for
    // the same reason.
    ASSERT_TRUE(testsupport::installStandInWorld(
        server, GetParam(), [](testsupport::ScriptedGameServer::Responder responder) { return responder; }));
    const std::vector<RequestRow> rows = everyRequest();
    // With no rows the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(rows.empty());
    for (const RequestRow& row : rows) {
        testsupport::ClientFrame request;
        request.connection = 1;
        request.module = row.moduleId;
        request.method = row.method;
        request.body = row.body;
        // Made anew for each row, so a reply left from an earlier request cannot be taken for this
        // one's.
        testsupport::ServerOutput out;
        const std::string strWhere = std::string(GetParam()) + ": " + row.module + " " + std::to_string(row.moduleId) + "/" +
                                     std::to_string(row.method) + " " + row.name;
        if (!server.answer(request, out)) {
            ADD_FAILURE() << strWhere << ": the world has no answer for it";
            continue;
        }
        Bytes reply;
        // The reply is looked up with the request's method as its command, the two being the same
        // number.
        if (!replyIn(out.bytes(), row.moduleId, row.method, reply)) {
            ADD_FAILURE() << strWhere << ": the world's answer holds no reply of its module and method";
            continue;
        }
        const std::string strFault = row.readReply(reply);
        EXPECT_EQ("", strFault) << strWhere << ": the client cannot read its reply";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, RequestCoverageTest, ::testing::ValuesIn(testsupport::kStandInWorlds),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Test names may hold letters, digits and underscores but no hyphen,
                             // so new-player becomes new_player.
                             std::string strName = info.param;
                             for (char& c : strName)
                                 if (c == '-') c = '_';
                             return strName;
                         });

}  // namespace
