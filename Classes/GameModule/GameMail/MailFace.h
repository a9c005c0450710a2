#ifndef GAMEMODULE_GAMEMAIL_MAILFACE_H
#define GAMEMODULE_GAMEMAIL_MAILFACE_H

// What the other features use of this one: the mail manager and the mail panel. They include this header
// only; the composition root reaches past it.

#include "GameModule/GameMail/MailManager.h"
#include "GameModule/GameMail/View/MailPanel.h"

#endif
