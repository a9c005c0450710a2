/*
 * Records the user module's callbacks, so a test can check which ones came and with what value.
 * Construction hands the module's listener container to the base class, which keeps the object
 * registered for its lifetime. Each callback then lands in an override written by
 * RECORD_OPERATION, which stores the operation's name and its value in the recorder.
 */
#pragma once

#include "CoreNetwork/Protocol/UserProtocol.h"
#include "support/RecordingListener.h"

namespace testsupport {

// Listener of module 1 that records every operation; registered while it lives.
class RecordingUserListener : public RecordingListener<UserProtocol::IMsgEvent>
{
public:
    // No shared recorder is passed, so calls() returns this object itself.
    RecordingUserListener() : RecordingListener(UserProtocol::msgContainer()) {}

    // Becomes an override that runs calls().record("msgSendHeartBeat", value). The type given must
    // match the parameter in the interface, or the override does not compile.
    RECORD_OPERATION(msgSendHeartBeat, long long)
    RECORD_OPERATION(msgSendVisitorLogin, UserProtocol::AccountVO)
    RECORD_OPERATION(msgSendCreate, UserProtocol::CreatePlayerVO)
    RECORD_OPERATION(msgSendSelect, UserProtocol::BindPlayerVO)
    RECORD_OPERATION(msgSendAttributes, UserProtocol::AttributesVO)
    RECORD_OPERATION(msgSendGetNowBuyCount, int)
    RECORD_OPERATION(msgSendBuyAttribute, int)
    RECORD_OPERATION(msgSendAddConsVal, int)
    RECORD_OPERATION(msgSendAddVigour, int)
    RECORD_OPERATION(msgSendReconnect, UserProtocol::BindPlayerVO)
    RECORD_OPERATION(msgSendSignIn, int)
    RECORD_OPERATION(msgSendSetGuideState, int)
    RECORD_OPERATION(msgSendLogin, UserProtocol::AccountVO)
    RECORD_OPERATION(msgSendVisitorToPlatformUser, int)
    RECORD_OPERATION(msgSendSetReceivePushMsgState, int)
    RECORD_OPERATION(msgSendGetBuyStarItemCount, std::vector<int>)
    RECORD_OPERATION(msgSendBuyStarItem, int)
    RECORD_OPERATION(msgSendLoginForIiapple, UserProtocol::AccountVO)
    RECORD_OPERATION(msgSendLoginForKuaiYong, UserProtocol::AccountVO)
    RECORD_OPERATION(msgSendLoginForPP, UserProtocol::AccountVO)
    RECORD_OPERATION(msgSendLoginForTongBu, UserProtocol::AccountVO)
    RECORD_OPERATION(msgSendLoginForTarnvel, UserProtocol::AccountVO)
    RECORD_OPERATION(msgSendLoginForI4, UserProtocol::AccountVO)
    RECORD_OPERATION(msgSendPushPlayerKickoff, int)
    RECORD_OPERATION(msgSendPushPlayerAttribute, UserProtocol::AttributesVO)
    RECORD_OPERATION(msgSendPushVisitor, std::string)
    RECORD_OPERATION(msgSendPushPackageFull, int)
};

}  // namespace testsupport
