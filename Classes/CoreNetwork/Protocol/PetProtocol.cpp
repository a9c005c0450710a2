#include "CoreNetwork/Protocol/PetProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace PetProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendRecruitPet>(1),
                                on<&IMsgEvent::msgSendListAllPet>(2),
                                on<&IMsgEvent::msgSendQueryPet>(3),
                                on<&IMsgEvent::msgSendListCurrentFormationPet>(4),
                                on<&IMsgEvent::msgSendEvolution>(5),
                                on<&IMsgEvent::msgSendRiseStar>(6),
                                on<&IMsgEvent::msgSendListSameOneAllPet>(7),
                                on<&IMsgEvent::msgSendGetPetAchievements>(8),
                                on<&IMsgEvent::msgSendReceivePetAchievement>(9),
                                on<&IMsgEvent::msgSendReceiveCombinationAchievement>(10),
                                on<&IMsgEvent::msgSendRiseTalent>(11),
                                on<&IMsgEvent::msgSendRiseTalentToMax>(12),
                                on<&IMsgEvent::msgSendPushPet>(101),
                            })

}  // namespace PetProtocol
