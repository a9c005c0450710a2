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

typedef void (*ModuleDecoder)(const char* data, std::size_t length);

struct DecoderRoute
{
    int moduleId;
    ModuleDecoder decoder;
};

// One line per server module with a decoder.
const DecoderRoute kRoutes[] = {
    {Module_User, &UserProtocol::doMessage},
    {Module_Fight, &FightProtocol::doMessage},
    {Module_Item, &ItemProtocol::doMessage},
    {Module_Pet, &PetProtocol::doMessage},
    {Module_Hero, &HeroProtocol::doMessage},
    {Module_Arena, &ArenaProtocol::doMessage},
    {BossProtocol::kModule.id, &BossProtocol::doMessage},
    {Module_GoldMst, &GoldMstProtocol::doMessage},
    {Module_EquipTower, &EquipTowerProtocol::doMessage},
    {Module_Chat, &ChatProtocol::doMessage},
    {Module_Task, &TaskProtocol::doMessage},
    {Module_Friend, &FriendProtocol::doMessage},
    {Module_Mail, &MailProtocol::doMessage},
    {Module_Notice, &NoticeProtocol::doMessage},
    {ChargeProtocol::kModule.id, &ChargeProtocol::doMessage},
    {Module_Vip, &VipProtocol::doMessage},
    {Module_Rank, &RankProtocol::doMessage},
    {Module_Formation, &FormationProtocol::doMessage},
    {Module_Shop, &ShopProtocol::doMessage},
    {Module_Map, &MapProtocol::doMessage},
    {Module_Equip, &EquipProtocol::doMessage},
    {Module_TimeDungeon, &TimeDungeonProtocol::doMessage},
    {Module_Lottery, &LotteryProtocol::doMessage},
};

}  // namespace

void DoMessage(int moduleId, unsigned char command, const char* data, std::size_t length)
{
    for (const DecoderRoute& route : kRoutes) {
        if (route.moduleId == moduleId) {
            route.decoder(data, length);
            return;
        }
    }
    cocos2d::CCLog("DoMessage: module %d has no decoder, message %d dropped", moduleId, command);
}
