#ifndef GAMEUI_COMMONUI_AUDIOFRAMEPANEL_H
#define GAMEUI_COMMONUI_AUDIOFRAMEPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

// A frame panel with background music of its own while it is open. The subclass names a row of
// the UI audio table in its initSingleton; an audio id below 1 there means silence.
class AudioFramePanel : public FramePanel
{
public:
    void onOpen() override;
    void onClose() override;

    // The audio id of the UI audio row.
    int getAudioId(int nUIAudioId);

protected:
    int m_uiAudioId = 0;
};

#endif
