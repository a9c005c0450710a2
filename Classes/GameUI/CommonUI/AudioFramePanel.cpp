#include "GameUI/CommonUI/AudioFramePanel.h"

#include "Common/Singleton.h"
#include "SharedModule/GameAudio/AudioModel.h"
#include "SharedModule/GameAudio/SoundManager.h"

void AudioFramePanel::onOpen()
{
    UIBoard::onOpen();
    const int nAudioId = getAudioId(m_uiAudioId);
    if (nAudioId >= 1) Singleton<SoundManager>::instance()->playBackgroundMusic(nAudioId, true, false);
}

void AudioFramePanel::onClose()
{
    UIBoard::onClose();
    if (getAudioId(m_uiAudioId) >= 1) Singleton<SoundManager>::instance()->stopBgMusicAndPlayNext(true);
}

int AudioFramePanel::getAudioId(int nUIAudioId)
{
    // A missing row is logged by the lookup and plays nothing.
    UIAudioVo* pVo = Singleton<SoundManager>::instance()->getUIAudioVoById(nUIAudioId);
    return pVo ? pVo->getAudioId() : 0;
}
