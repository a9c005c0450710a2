#ifndef GAMEMODULE_GAMECHAT_VIEW_CHATPANEL_H
#define GAMEMODULE_GAMECHAT_VIEW_CHATPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

// The chat window. Its channels, history and link labels come with the chat feature; until then it
// opens as an empty module window.
class ChatPanel : public FramePanel
{
};

#endif
