#ifndef GAMEGUIDER_GUIDERBUILDER_H
#define GAMEGUIDER_GUIDERBUILDER_H

#include <vector>

#include "GameGuider/GuiderStep.h"

// The vocabulary the built-in script builds its groups and steps with.

// The kind of trigger being set up; nothing depends on it.
enum STGuiderType
{
    kGuiderTypeStep = 1,
    kGuiderTypeGroup = 2,
};

// Replaces the trigger's names (kept, not copied: string constants) and hooks.
void SetGuiderTrigger(GuiderTrigger* pTrigger, STGuiderType eType, const char* pszStart, const char* pszEnd,
                      GuiderTrigger::ConditionHook condition, GuiderTrigger::BeginHook begin,
                      GuiderTrigger::EndHook end);
// A new dialogue of the layout and action, with the text of GuideConfig row pszConfigId (none when the id is
// null). The caller owns it until MakeDialoguRes takes it.
DialogueSrc* AddDialogure(const char* pszLayout, const char* pszAction, const char* pszConfigId);
// Appends copies of the dialogues up to a closing null to the step, in order, and deletes them.
void MakeDialoguRes(GuiderStep* pStep, DialogueSrc* pFirst, ...);
void MakeFinigerDirection(GuiderStep* pStep, FinigerDirection nDirection);
// Adds the steps up to a closing null to the group in running order.
void PackGuiderTriggers(GuiderGroup* pGroup, GuiderTrigger* pFirst, ...);
// The same for steps held in a list.
void PackGuiderTriggers(GuiderGroup* pGroup, const std::vector<GuiderTrigger*>& steps);

#endif
