#ifndef GAMEMODULE_GAMEAUDIO_AUDIOMODEL_H
#define GAMEMODULE_GAMEAUDIO_AUDIOMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

enum AudioTypeEnum
{
    kAudioTypeMusic = 1,
    kAudioTypeEffect = 2,
};

// A row of "AudioConfig": a sound file below the sound folder, and whether it is music or an effect.
class AudioVo : public cocos2d::CCObject
{
public:
    explicit AudioVo(const RecordRow& row) { readFields(row); }

    // The numbers before the text: in the row's order, padding had made a sound 80 bytes instead of 72.
    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nType, Type, "type"),
                  (int, m_nAudioType, AudioType, "audioType"),
                  // Kept as read; nothing is preloaded.
                  (bool, m_bPreload, Preload, "preload"),
                  (std::string, m_strUrl, Url, "url"))
    virtual void setId(int nId) { m_nId = nId; }
    virtual void setUrl(const std::string& strUrl) { m_strUrl = strUrl; }
    virtual void setType(int nType) { m_nType = nType; }
    virtual void setPreload(bool bPreload) { m_bPreload = bPreload; }
    virtual void setAudioType(int nAudioType) { m_nAudioType = nAudioType; }
};

// A row of "UIAudioConfig": the music a panel brings, as an "AudioConfig" id.
class UIAudioVo : public cocos2d::CCObject
{
public:
    explicit UIAudioVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nAudioId, AudioId, "audioId"))
    virtual void setId(int nId) { m_nId = nId; }
    virtual void setAudioId(int nAudioId) { m_nAudioId = nAudioId; }
};

// Registers the record classes of the sounds with the record factory.
void registerAudioRecordClasses();

#endif
