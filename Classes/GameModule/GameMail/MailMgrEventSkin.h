#ifndef GAMEMODULE_GAMEMAIL_MAILMGREVENTSKIN_H
#define GAMEMODULE_GAMEMAIL_MAILMGREVENTSKIN_H

#include <vector>

#include "CoreNetwork/Protocol/MailProtocol.h"

namespace MailProtocol {
// The mail module's ear on module 18: the replies of the requests sent without a callback, each handed
// to the module's handler for it.
class MailMgrEventSkin : public IMsgEvent
{
public:
    void msgSendMailList(const std::vector<MailVO>& mails) override;
    void msgSendQueryMails(const std::vector<MailVO>& mails) override;
    void msgSendRecentVisitFriendIds(const std::vector<long long>& ids) override;
    void msgSendSendMail(const int& nResult) override;
    void msgSendMarkMailRead(const int& nResult) override;
    void msgSendReceiveMailRewards(const int& nResult) override;
    void msgSendReceiveAllMailRewards(const int& nResult) override;

    static MailMgrEventSkin& shared();
};
}  // namespace MailProtocol

#endif
