#include "GameUI/CommonUI/AudioFramePanel.h"

#include "SharedModule/GameAudio/SoundManager.h"

void AudioFramePanel::onOpen()
{
    UIBoard::onOpen();
    const int nAudioId = getAudioId(m_uiAudioId);
    if (nAudioId >= 1) Music::play(nAudioId);
}

void AudioFramePanel::onClose()
{
    UIBoard::onClose();
    if (getAudioId(m_uiAudioId) >= 1) Music::resumeTop();
}

int AudioFramePanel::getAudioId(int nUIAudioId)
{
    // A missing row is logged by the lookup and plays nothing.
    return Music::ofPanel(nUIAudioId);
}
