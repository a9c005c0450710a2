/*
 * Passes decoded mail replies on to the MailManager singleton, one call per reply. The skin keeps
 * no state: a payload goes straight to the manager within the same call, and what it changes is
 * decided there.
 */
#include "GameModule/GameMail/MailMgrEventSkin.h"

#include "Common/Singleton.h"
#include "GameModule/GameMail/MailManager.h"

namespace MailProtocol {

namespace {
// The skin is joined only while the module runs.
MailManager* manager()
{
    // The callers use this pointer without a null check, so the manager has to exist whenever a
    // reply arrives.
    return Singleton<MailManager>::instance();
}
}  // namespace

MailMgrEventSkin& MailMgrEventSkin::shared()
{
    // Built on the first call and the same object ever after, so its address stays valid for the
    // rest of the run.
    static MailMgrEventSkin s_skin;
    return s_skin;
}

void MailMgrEventSkin::msgSendMailList(const std::vector<MailVO>& mails)
{
    manager()->respMailListByTypeId(mails);
}

void MailMgrEventSkin::msgSendQueryMails(const std::vector<MailVO>& mails)
{
    manager()->respPushQueryMailsByTypeId(mails);
}

void MailMgrEventSkin::msgSendRecentVisitFriendIds(const std::vector<long long>& ids)
{
    manager()->respGetFriendList(ids);
}

void MailMgrEventSkin::msgSendSendMail(const int& nResult)
{
    manager()->respSendMail(nResult);
}

void MailMgrEventSkin::msgSendMarkMailRead(const int& nResult)
{
    manager()->respReadMail(nResult);
}

void MailMgrEventSkin::msgSendReceiveMailRewards(const int& nResult)
{
    manager()->respReceiveMailRewards(nResult);
}

void MailMgrEventSkin::msgSendReceiveAllMailRewards(const int& nResult)
{
    manager()->respReceiveAllRewardsByTypeId(nResult);
}

}  // namespace MailProtocol
