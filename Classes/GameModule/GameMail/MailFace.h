#ifndef GAMEMODULE_GAMEMAIL_MAILFACE_H
#define GAMEMODULE_GAMEMAIL_MAILFACE_H

// What the other features use of this one: the mail manager and its events. They include this header
// only and open the mail window by its route (CoreUI/BoardRoutes.h); the composition root reaches past it.

#include "GameModule/GameMail/MailManager.h"

#endif
