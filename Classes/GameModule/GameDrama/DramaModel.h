#ifndef GAMEMODULE_GAMEDRAMA_DRAMAMODEL_H
#define GAMEMODULE_GAMEDRAMA_DRAMAMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// When a story dialogue plays; compared with the "type" column of "DramagroupConfig".
enum DramaType
{
    kDramaBeginPlay = -1,
    kDramaBeforeFight = 3,
    kDramaAfterWin = 4,
};

// The lines and figures carry their own id under this member, trailing space included.
inline constexpr char kDramaOwnIdColumn[] = "id ";

// A row of "DramagroupConfig": which dialogue group plays at which moment of which stage.
class DramagroupVo : public cocos2d::CCObject
{
public:
    explicit DramagroupVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  // A DramaType value.
                  (int, m_nType, Type, "type"),
                  // The stage id; for the opening battle a value of its own choosing.
                  (int, m_nValue, Value, "value"),
                  (int, m_nGroup, Group, "group"),
                  (int, m_nLoop, Loop, "loop"))
    virtual void setId(int nId) { m_nId = nId; }
    virtual void setType(int nType) { m_nType = nType; }
    virtual void setValue(int nValue) { m_nValue = nValue; }
    virtual void setGroup(int nGroup) { m_nGroup = nGroup; }
    virtual void setLoop(int nLoop) { m_nLoop = nLoop; }
};

// A row of "PlotConfig": one line of a dialogue group. The row's own id is the member "id " (with its
// trailing space); the registry files the row under "id".
class PlotVo : public cocos2d::CCObject
{
public:
    explicit PlotVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, kDramaOwnIdColumn),
                  (int, m_nGroup, Group, "group"),
                  (int, m_nStep, Step, "step"),
                  (int, m_nPlayType, PlayType, "playtype"),
                  // The speaker's figure and side: "figure_side", side "1" entering from the left.
                  (std::string, m_strNPCImage, NPCImage, "npcImage"),
                  (std::string, m_strSpeaker, Speaker, "speaker"),
                  (std::string, m_strContent, Content, "content"))
    virtual void setId(int nId) { m_nId = nId; }
    virtual void setGroup(int nGroup) { m_nGroup = nGroup; }
    virtual void setStep(int nStep) { m_nStep = nStep; }
    virtual void setPlayType(int nPlayType) { m_nPlayType = nPlayType; }
    virtual void setNPCImage(std::string strImage) { m_strNPCImage = strImage; }
    virtual void setSpeaker(std::string strSpeaker) { m_strSpeaker = strSpeaker; }
    virtual void setContent(std::string strContent) { m_strContent = strContent; }
};

// A row of "DialogueNPCConfig": how a speaker's figure is placed. Found by the figure name as id text;
// its own id is the member "id ".
class DialogueNPCConfigVo : public cocos2d::CCObject
{
public:
    explicit DialogueNPCConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, kDramaOwnIdColumn),
                  (TableText, m_strName, Name, "name"),
                  // "x|y".
                  (TableText, m_strAnchorPoint, NpcAnchorPoint, "anchorPoint"),
                  // Mirrors the figure; only the JSON value true counts.
                  (bool, m_bRotate, Rotate, "rotate"))
};

// Registers the record classes of the story dialogues with the record factory.
void registerDramaRecordClasses();

#endif
