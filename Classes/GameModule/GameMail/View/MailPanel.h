#ifndef GAMEMODULE_GAMEMAIL_VIEW_MAILPANEL_H
#define GAMEMODULE_GAMEMAIL_VIEW_MAILPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

// The mail window. Its lists and rewards come with the mail feature; until then it opens as an empty
// module window.
class MailPanel : public FramePanel
{
};

#endif
