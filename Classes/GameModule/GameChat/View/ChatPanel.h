#ifndef GAMEMODULE_GAMECHAT_VIEW_CHATPANEL_H
#define GAMEMODULE_GAMECHAT_VIEW_CHATPANEL_H

#include "Common/Notify.h"
#include "GameUI/CommonUI/FramePanel.h"

class CCSymbolEditor;

// What other screens hear of the chat window.
class IUpdateChatData
{
public:
    // A new chat line, as its rich-text editor.
    virtual void showChatInfoByEditor(CCSymbolEditor*) {}

protected:
    ~IUpdateChatData() = default;
};

// The chat window. Its channels, history and link labels come with the chat feature; until then it
// opens as an empty module window and tells its listeners of the lines it is handed.
class ChatPanel : public FramePanel
{
public:
    NotifyContainer<IUpdateChatData> m_chatDataEvents;
};

#endif
