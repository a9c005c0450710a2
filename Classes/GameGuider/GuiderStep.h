#ifndef GAMEGUIDER_GUIDERSTEP_H
#define GAMEGUIDER_GUIDERSTEP_H

#include <string>
#include <vector>

#include "GameGuider/GuiderAbstract.h"

// One NPC dialogue of a step.
struct DialogueSrc
{
    // The dialogue layout file.
    std::string layout;
    // The layout's UI action that brings the dialogue in.
    std::string action;
    // The text, copied from the GuideConfig record when the script is built.
    std::string dialogue;
    // The GuideConfig id in decimal; it gives the NPC picture and name when the dialogue shows.
    std::string configId;
};

// The movement of the finger armature a step plays at its target; kNoFinger: no finger and no restriction.
typedef int FinigerDirection;
const FinigerDirection kNoFinger = -1;

// One instruction of the tutorial: its dialogues, then the finger on its target.
class GuiderStep : public GuiderTrigger
{
public:
    GuiderStep() = default;

    // A round hole over the target (the default) or one of the target's rectangle.
    void setShowCirle(bool bShow) { m_bShowCircle = bShow; }
    bool isShowCircle() const { return m_bShowCircle; }
    // The finger follows the monster king's job at the formation steps of the guide.
    void setFormationSpecial(bool bSpecial) { m_bFormationSpecial = bSpecial; }
    bool isFormationSpecial() const { return m_bFormationSpecial; }

    void setFingerDirection(FinigerDirection nDirection) { m_nFingerDirection = nDirection; }
    FinigerDirection getFingerDirection() const { return m_nFingerDirection; }
    void addDialogue(const DialogueSrc& dialogue) { m_dialogues.push_back(dialogue); }
    const std::vector<DialogueSrc>& getDialogues() const { return m_dialogues; }

private:
    FinigerDirection m_nFingerDirection = kNoFinger;
    std::vector<DialogueSrc> m_dialogues;
    bool m_bShowCircle = true;
    bool m_bFormationSpecial = false;
};

#endif
