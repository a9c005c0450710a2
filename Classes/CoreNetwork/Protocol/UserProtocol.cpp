#include "CoreNetwork/Protocol/UserProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace UserProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendHeartBeat>(0),
                                on<&IMsgEvent::msgSendVisitorLogin>(1),
                                on<&IMsgEvent::msgSendCreate>(2),
                                on<&IMsgEvent::msgSendSelect>(3),
                                on<&IMsgEvent::msgSendAttributes>(4),
                                on<&IMsgEvent::msgSendGetNowBuyCount>(7),
                                on<&IMsgEvent::msgSendBuyAttribute>(8),
                                on<&IMsgEvent::msgSendAddConsVal>(10),
                                on<&IMsgEvent::msgSendAddVigour>(11),
                                on<&IMsgEvent::msgSendReconnect>(15),
                                on<&IMsgEvent::msgSendSignIn>(16),
                                on<&IMsgEvent::msgSendSetGuideState>(18),
                                on<&IMsgEvent::msgSendLogin>(19),
                                on<&IMsgEvent::msgSendVisitorToPlatformUser>(20),
                                on<&IMsgEvent::msgSendSetReceivePushMsgState>(21),
                                on<&IMsgEvent::msgSendGetBuyStarItemCount>(22),
                                on<&IMsgEvent::msgSendBuyStarItem>(23),
                                on<&IMsgEvent::msgSendLoginForIiapple>(24),
                                on<&IMsgEvent::msgSendLoginForKuaiYong>(25),
                                on<&IMsgEvent::msgSendLoginForPP>(26),
                                on<&IMsgEvent::msgSendLoginForTongBu>(27),
                                on<&IMsgEvent::msgSendLoginForTarnvel>(28),
                                on<&IMsgEvent::msgSendLoginForI4>(29),
                                on<&IMsgEvent::msgSendPushPlayerKickoff>(100),
                                on<&IMsgEvent::msgSendPushPlayerAttribute>(101),
                                on<&IMsgEvent::msgSendPushVisitor>(103),
                                on<&IMsgEvent::msgSendPushPackageFull>(104),
                            })

}  // namespace UserProtocol
