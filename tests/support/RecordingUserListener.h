#pragma once

#include "CoreNetwork/Protocol/UserProtocol.h"
#include "support/CallRecorder.h"

namespace testsupport {

// Listener of module 1 that records every operation; registered while it lives.
class RecordingUserListener : public UserProtocol::IMsgEvent, public CallRecorder
{
public:
    RecordingUserListener() : m_registration(UserProtocol::msgContainer(), this) {}

    void msgSendHeartBeat(const long long& v) override { record("msgSendHeartBeat", v); }
    void msgSendVisitorLogin(const UserProtocol::AccountVO& v) override { record("msgSendVisitorLogin", v); }
    void msgSendCreate(const UserProtocol::CreatePlayerVO& v) override { record("msgSendCreate", v); }
    void msgSendSelect(const UserProtocol::BindPlayerVO& v) override { record("msgSendSelect", v); }
    void msgSendAttributes(const UserProtocol::AttributesVO& v) override { record("msgSendAttributes", v); }
    void msgSendGetNowBuyCount(const int& v) override { record("msgSendGetNowBuyCount", v); }
    void msgSendBuyAttribute(const int& v) override { record("msgSendBuyAttribute", v); }
    void msgSendAddConsVal(const int& v) override { record("msgSendAddConsVal", v); }
    void msgSendAddVigour(const int& v) override { record("msgSendAddVigour", v); }
    void msgSendReconnect(const UserProtocol::BindPlayerVO& v) override { record("msgSendReconnect", v); }
    void msgSendSignIn(const int& v) override { record("msgSendSignIn", v); }
    void msgSendSetGuideState(const int& v) override { record("msgSendSetGuideState", v); }
    void msgSendLogin(const UserProtocol::AccountVO& v) override { record("msgSendLogin", v); }
    void msgSendVisitorToPlatformUser(const int& v) override { record("msgSendVisitorToPlatformUser", v); }
    void msgSendSetReceivePushMsgState(const int& v) override { record("msgSendSetReceivePushMsgState", v); }
    void msgSendGetBuyStarItemCount(const std::vector<int>& v) override
    {
        record("msgSendGetBuyStarItemCount", v);
    }
    void msgSendBuyStarItem(const int& v) override { record("msgSendBuyStarItem", v); }
    void msgSendLoginForIiapple(const UserProtocol::AccountVO& v) override
    {
        record("msgSendLoginForIiapple", v);
    }
    void msgSendLoginForKuaiYong(const UserProtocol::AccountVO& v) override
    {
        record("msgSendLoginForKuaiYong", v);
    }
    void msgSendLoginForPP(const UserProtocol::AccountVO& v) override { record("msgSendLoginForPP", v); }
    void msgSendLoginForTongBu(const UserProtocol::AccountVO& v) override
    {
        record("msgSendLoginForTongBu", v);
    }
    void msgSendLoginForTarnvel(const UserProtocol::AccountVO& v) override
    {
        record("msgSendLoginForTarnvel", v);
    }
    void msgSendLoginForI4(const UserProtocol::AccountVO& v) override { record("msgSendLoginForI4", v); }
    void msgSendPushPlayerKickoff(const int& v) override { record("msgSendPushPlayerKickoff", v); }
    void msgSendPushPlayerAttribute(const UserProtocol::AttributesVO& v) override
    {
        record("msgSendPushPlayerAttribute", v);
    }
    void msgSendPushVisitor(const std::string& v) override { record("msgSendPushVisitor", v); }
    void msgSendPushPackageFull(const int& v) override { record("msgSendPushPackageFull", v); }

private:
    ScopedRegistration<NotifyContainer<UserProtocol::IMsgEvent>, UserProtocol::IMsgEvent> m_registration;
};

}  // namespace testsupport
