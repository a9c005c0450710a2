#include "GameModule/GameMail/MailManager.h"

void MailManager::reqMailSize(int nMailType)
{
    MailProtocol::SendMailList request;
    request.mailType = static_cast<signed char>(nMailType);
    request.sendForDisplay([](const std::vector<MailProtocol::MailVO>& mails) {
        Singleton<MailManager>::instance()->respMailSize(mails);
    });
}

void MailManager::reqMailListByTypeId(int nMailType)
{
    MailProtocol::SendMailList request;
    request.mailType = static_cast<signed char>(nMailType);
    request.sendForDisplay();
}

void MailManager::respMailSize(const std::vector<MailProtocol::MailVO>& mails)
{
    int nUnread = 0;
    for (const MailProtocol::MailVO& mail : mails) {
        if (mail.mailState == 0) ++nUnread;
    }
    m_mailUIEvents.notifyInterface([nUnread](IGameMailUIEvent* p) { p->onShowNew(nUnread); });
}
