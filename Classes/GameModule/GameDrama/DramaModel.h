#ifndef GAMEMODULE_GAMEDRAMA_DRAMAMODEL_H
#define GAMEMODULE_GAMEDRAMA_DRAMAMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// When a story dialogue plays; compared with the "type" column of "DramagroupConfig".
enum DramaType
{
    kDramaBeginPlay = -1,
    kDramaBeforeFight = 3,
    kDramaAfterWin = 4,
};

// A row of "DramagroupConfig": which dialogue group plays at which moment of which stage.
class DramagroupVo : public cocos2d::CCObject
{
public:
    explicit DramagroupVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual void setId(int nId) { m_nId = nId; }
    // A DramaType value.
    virtual int getType() const { return m_nType; }
    virtual void setType(int nType) { m_nType = nType; }
    // The stage id; for the opening battle a value of its own choosing.
    virtual int getValue() const { return m_nValue; }
    virtual void setValue(int nValue) { m_nValue = nValue; }
    virtual int getGroup() const { return m_nGroup; }
    virtual void setGroup(int nGroup) { m_nGroup = nGroup; }
    virtual int getLoop() const { return m_nLoop; }
    virtual void setLoop(int nLoop) { m_nLoop = nLoop; }

private:
    int m_nId;
    int m_nType;
    int m_nValue;
    int m_nGroup;
    int m_nLoop;
};

// A row of "PlotConfig": one line of a dialogue group. The row's own id is the member "id " (with its
// trailing space); the registry files the row under "id".
class PlotVo : public cocos2d::CCObject
{
public:
    explicit PlotVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual void setId(int nId) { m_nId = nId; }
    virtual int getGroup() const { return m_nGroup; }
    virtual void setGroup(int nGroup) { m_nGroup = nGroup; }
    virtual int getStep() const { return m_nStep; }
    virtual void setStep(int nStep) { m_nStep = nStep; }
    virtual int getPlayType() const { return m_nPlayType; }
    virtual void setPlayType(int nPlayType) { m_nPlayType = nPlayType; }
    // The speaker's figure and side: "figure_side", side "1" entering from the left.
    virtual std::string getNPCImage() const { return m_strNPCImage; }
    virtual void setNPCImage(std::string strImage) { m_strNPCImage = strImage; }
    virtual std::string getSpeaker() const { return m_strSpeaker; }
    virtual void setSpeaker(std::string strSpeaker) { m_strSpeaker = strSpeaker; }
    virtual std::string getContent() const { return m_strContent; }
    virtual void setContent(std::string strContent) { m_strContent = strContent; }

private:
    int m_nId;
    int m_nGroup;
    int m_nStep;
    int m_nPlayType;
    std::string m_strNPCImage;
    std::string m_strSpeaker;
    std::string m_strContent;
};

// A row of "DialogueNPCConfig": how a speaker's figure is placed. Found by the figure name as id text;
// its own id is the member "id ".
class DialogueNPCConfigVo : public cocos2d::CCObject
{
public:
    explicit DialogueNPCConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getName() const { return m_strName; }
    // "x|y".
    virtual std::string getNpcAnchorPoint() const { return m_strAnchorPoint; }
    // Mirrors the figure; only the JSON value true counts.
    virtual bool getRotate() const { return m_bRotate; }

private:
    int m_nId;
    TableText m_strName;
    TableText m_strAnchorPoint;
    bool m_bRotate;
};

// Registers the record classes of the story dialogues with the record factory.
void registerDramaRecordClasses();

#endif
