#ifndef GAMEMODULE_GAMEMAIL_MAILMANAGER_H
#define GAMEMODULE_GAMEMAIL_MAILMANAGER_H

#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/MailProtocol.h"

// What the screens hear of the mail module.
class IGameMailUIEvent
{
public:
    // The count of unread mails of a box that was asked for.
    virtual void onShowNew(int) {}

protected:
    ~IGameMailUIEvent() = default;
};

// The mail module. Its mail lists and boxes come with the mail feature; for now it asks for a box and
// tells its listeners how many of its mails are unread.
class MailManager : public IModule
{
public:
    std::string getModuleName() override { return "MailManager"; }

    bool getNewSystemMail() const { return false; }
    bool getNewPrivateMail() const { return false; }

    // Asks for a box and tells the listeners its unread count.
    void reqMailSize(int nMailType);
    // Asks for a box's mails; the reply reaches the mail module's listeners.
    void reqMailListByTypeId(int nMailType);
    void respMailSize(const std::vector<MailProtocol::MailVO>& mails);

    NotifyContainer<IGameMailUIEvent> m_mailUIEvents;
};

#endif
