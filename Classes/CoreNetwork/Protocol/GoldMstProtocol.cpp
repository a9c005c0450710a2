#include "CoreNetwork/Protocol/GoldMstProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace GoldMstProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendShowMstStore>(1),
                                on<&IMsgEvent::msgSendRemoveMstNewState>(2),
                                on<&IMsgEvent::msgSendActivateHideMst>(3),
                                on<&IMsgEvent::msgSendShowMstSites>(4),
                                on<&IMsgEvent::msgSendGetMstInteractInfo>(6),
                                on<&IMsgEvent::msgSendInteractWithMst>(7),
                                on<&IMsgEvent::msgSendCropGold>(8),
                                on<&IMsgEvent::msgSendUpdateMstSite>(9),
                                on<&IMsgEvent::msgSendGetEvilMst>(15),
                                on<&IMsgEvent::msgSendGetEvilMstHp>(16),
                                on<&IMsgEvent::msgSendListEvilMsts>(17),
                                on<&IMsgEvent::msgSendReceiveAllEvilMstRewards>(18),
                                on<&IMsgEvent::msgSendReceiveEvilMstRewards>(19),
                                on<&IMsgEvent::msgSendFightWithEvilMst>(20),
                                on<&IMsgEvent::msgSendFightLogOfEvilMst>(22),
                                on<&IMsgEvent::msgSendGetLatestEndMst>(23),
                                on<&IMsgEvent::msgSendPushNewMstId>(101),
                                on<&IMsgEvent::msgSendPushHideMstFm>(102),
                                on<&IMsgEvent::msgSendPushEventMysticalShop>(103),
                                on<&IMsgEvent::msgSendPushEventFriendRecommend>(104),
                                on<&IMsgEvent::msgSendPushEventRandRewards>(105),
                                on<&IMsgEvent::msgSendPushEventEvilMst>(106),
                                on<&IMsgEvent::msgSendPushEvilMstAppear>(108),
                                on<&IMsgEvent::msgSendPushEvilMstDie>(109),
                                on<&IMsgEvent::msgSendPushMapFightEvilMstVO>(110),
                            })

}  // namespace GoldMstProtocol
