#include "CoreNetwork/Protocol/HeroProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace HeroProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendEvolution>(5),
                                on<&IMsgEvent::msgSendRiseStar>(6),
                                on<&IMsgEvent::msgSendRiseTalent>(7),
                                on<&IMsgEvent::msgSendRiseTalentToMax>(8),
                            })

}  // namespace HeroProtocol
