#ifndef GAMEMODULE_GAMEMAIL_MAILMANAGER_H
#define GAMEMODULE_GAMEMAIL_MAILMANAGER_H

#include "Common/CommonImp.h"

// The mail module. Its mail lists come with the mail feature; for now no new mail is known.
class MailManager : public IModule
{
public:
    std::string getModuleName() override { return "MailManager"; }

    bool getNewSystemMail() const { return false; }
    bool getNewPrivateMail() const { return false; }
};

#endif
