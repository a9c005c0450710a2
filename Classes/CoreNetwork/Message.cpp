/*
 * Routes a received message to its module's decoder through a constant table searched by module
 * id. DoMessage passes the bytes on unchanged and returns the decoder's own answer, so false can
 * mean either that no route matched or that the decoder refused the message.
 * NetWorkCtrl::handlePack calls it once a reply handler is absent or has declined, and on false
 * runs the failure callback of a request that had a reply handler.
 */
#include "CoreNetwork/Message.h"

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "CoreNetwork/Protocol/FormationProtocol.h"
#include "CoreNetwork/Protocol/ShopProtocol.h"
#include "CoreNetwork/Protocol/MapProtocol.h"
#include "CoreNetwork/Protocol/EquipProtocol.h"
#include "CoreNetwork/Protocol/TimeDungeonProtocol.h"
#include "CoreNetwork/Protocol/LotteryProtocol.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "CoreNetwork/Protocol/HeroProtocol.h"
#include "CoreNetwork/Protocol/ArenaProtocol.h"
#include "CoreNetwork/Protocol/BossProtocol.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreNetwork/Protocol/EquipTowerProtocol.h"
#include "CoreNetwork/Protocol/ChargeProtocol.h"
#include "CoreNetwork/Protocol/ChatProtocol.h"
#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "CoreNetwork/Protocol/MailProtocol.h"
#include "CoreNetwork/Protocol/NoticeProtocol.h"
#include "CoreNetwork/Protocol/RankProtocol.h"
#include "CoreNetwork/Protocol/TaskProtocol.h"
#include "CoreNetwork/Protocol/VipProtocol.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "cocos2d.h"

namespace {

// Each routed module's doMessage must have this signature, or its table row does not compile. The
// module id is not passed on.
typedef bool (*ModuleDecoder)(const char* data, std::size_t length);

struct DecoderRoute
{
    int moduleId;
    ModuleDecoder decoder;
};

// A module's id and decoder both come from its own namespace, so each module
// is named once.
#define MODULE_ROUTE(Module) {Module::kModule.id, &Module::doMessage}

// A module gets its messages decoded here only if it has a row. Ids must be unique, since the
// search stops at the first match; otherwise row order has no effect on the result.
const DecoderRoute kRoutes[] = {
    MODULE_ROUTE(UserProtocol),
    MODULE_ROUTE(FightProtocol),
    MODULE_ROUTE(ItemProtocol),
    MODULE_ROUTE(PetProtocol),
    MODULE_ROUTE(HeroProtocol),
    MODULE_ROUTE(ArenaProtocol),
    MODULE_ROUTE(BossProtocol),
    MODULE_ROUTE(GoldMstProtocol),
    MODULE_ROUTE(EquipTowerProtocol),
    MODULE_ROUTE(ChatProtocol),
    MODULE_ROUTE(TaskProtocol),
    MODULE_ROUTE(FriendProtocol),
    MODULE_ROUTE(MailProtocol),
    MODULE_ROUTE(NoticeProtocol),
    MODULE_ROUTE(ChargeProtocol),
    MODULE_ROUTE(VipProtocol),
    MODULE_ROUTE(RankProtocol),
    MODULE_ROUTE(FormationProtocol),
    MODULE_ROUTE(ShopProtocol),
    MODULE_ROUTE(MapProtocol),
    MODULE_ROUTE(EquipProtocol),
    MODULE_ROUTE(TimeDungeonProtocol),
    MODULE_ROUTE(LotteryProtocol),
};

#undef MODULE_ROUTE

}  // namespace

bool DoMessage(int moduleId, unsigned char command, const char* data, std::size_t length)
{
    for (const DecoderRoute& route : kRoutes) {
        if (route.moduleId == moduleId) {
            // Returns at once even when the decoder answers false, so a refused message is not
            // offered to another row and does not reach the log line below.
            return route.decoder(data, length);
        }
    }
    cocos2d::CCLog("DoMessage: module %d has no decoder, message %d dropped", moduleId, command);
    return false;
}
