#include "CoreNetwork/Protocol/FriendProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace FriendProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendFriends>(1),
                                on<&IMsgEvent::msgSendApplyList>(2),
                                on<&IMsgEvent::msgSendRecommendFriends>(3),
                                on<&IMsgEvent::msgSendApplyForFriendById>(4),
                                on<&IMsgEvent::msgSendApplyForFriend>(5),
                                on<&IMsgEvent::msgSendApplyForFriendByName>(6),
                                on<&IMsgEvent::msgSendDelFriend>(7),
                                on<&IMsgEvent::msgSendAgreeApply>(8),
                                on<&IMsgEvent::msgSendAgreeAllApply>(9),
                                on<&IMsgEvent::msgSendRejectApply>(10),
                                on<&IMsgEvent::msgSendRegardFriend>(11),
                                on<&IMsgEvent::msgSendRegardAllFriends>(12),
                                on<&IMsgEvent::msgSendGiveConsValue>(13),
                                on<&IMsgEvent::msgSendFightWithFriend>(14),
                                on<&IMsgEvent::msgSendSendLeaveMsg>(15),
                                on<&IMsgEvent::msgSendGetFriendLeaveMsgVOs>(16),
                                on<&IMsgEvent::msgSendPushNewFriend>(101),
                                on<&IMsgEvent::msgSendPushDelFriend>(102),
                                on<&IMsgEvent::msgSendPushNewLeaveMessage>(103),
                                on<&IMsgEvent::msgSendPushNewFriendApply>(104),
                            })

}  // namespace FriendProtocol
