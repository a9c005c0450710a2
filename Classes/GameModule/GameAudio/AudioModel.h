#ifndef GAMEMODULE_GAMEAUDIO_AUDIOMODEL_H
#define GAMEMODULE_GAMEAUDIO_AUDIOMODEL_H

#include <string>

#include "CCObject.h"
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
    explicit AudioVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual void setId(int nId) { m_nId = nId; }
    virtual std::string getUrl() const { return m_strUrl; }
    virtual void setUrl(const std::string& strUrl) { m_strUrl = strUrl; }
    virtual int getType() const { return m_nType; }
    virtual void setType(int nType) { m_nType = nType; }
    // Kept as read; nothing is preloaded.
    virtual bool getPreload() const { return m_bPreload; }
    virtual void setPreload(bool bPreload) { m_bPreload = bPreload; }
    virtual int getAudioType() const { return m_nAudioType; }
    virtual void setAudioType(int nAudioType) { m_nAudioType = nAudioType; }

private:
    int m_nId;
    std::string m_strUrl;
    int m_nType;
    bool m_bPreload;
    int m_nAudioType;
};

// A row of "UIAudioConfig": the music a panel brings, as an "AudioConfig" id.
class UIAudioVo : public cocos2d::CCObject
{
public:
    explicit UIAudioVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual void setId(int nId) { m_nId = nId; }
    virtual int getAudioId() const { return m_nAudioId; }
    virtual void setAudioId(int nAudioId) { m_nAudioId = nAudioId; }

private:
    int m_nId;
    int m_nAudioId;
};

// Registers the record classes of the sounds with the record factory.
void registerAudioRecordClasses();

#endif
