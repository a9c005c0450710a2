/*
 * Provides the helpers a script uses to assemble a tutorial: filling in a trigger's names and
 * hooks, creating dialogue sources, and packing steps into groups. Dialogue sources and steps are
 * handed over by pointer, and the packing calls pass on or delete what they receive. The variadic
 * forms read until a null pointer, so a call must end its list with one.
 */
#include "GameGuider/GuiderBuilder.h"

#include <cstdarg>

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameGuider/GuideModel.h"

void SetGuiderTrigger(GuiderTrigger* pTrigger, STGuiderType, const char* pszStart, const char* pszEnd,
                      GuiderTrigger::ConditionHook condition, GuiderTrigger::BeginHook begin,
                      GuiderTrigger::EndHook end)
{
    if (!pTrigger) return;
    pTrigger->setTrigger(pszStart, pszEnd, std::move(condition), std::move(begin), std::move(end));
}

DialogueSrc* AddDialogure(const char* pszLayout, const char* pszAction, const char* pszConfigId)
{
    // The caller owns this object until it is given to MakeDialoguRes, which deletes it.
    DialogueSrc* pSource = new DialogueSrc();
    pSource->layout = pszLayout ? pszLayout : "";
    pSource->action = pszAction ? pszAction : "";
    if (!pszConfigId) return pSource;
    pSource->configId = pszConfigId;
    // A missing row is logged by the registry; the dialogue then has no text.
    GuideConfigVo* pRecord = dynamic_cast<GuideConfigVo*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(GuideConfig, pszConfigId));
    if (pRecord) pSource->dialogue = pRecord->getDialogue();
    return pSource;
}

void MakeDialoguRes(GuiderStep* pStep, DialogueSrc* pFirst, ...)
{
    va_list args;
    va_start(args, pFirst);
    // A null in the middle ends the list early, and the sources after it are neither added nor
    // deleted.
    for (DialogueSrc* pSource = pFirst; pSource; pSource = va_arg(args, DialogueSrc*)) {
        if (pStep) pStep->addDialogue(*pSource);
        // Deleted even when there is no step, because the call has taken ownership.
        delete pSource;
    }
    va_end(args);
}

void MakeFinigerDirection(GuiderStep* pStep, FinigerDirection nDirection)
{
    if (pStep) pStep->setFingerDirection(nDirection);
}

void PackGuiderTriggers(GuiderGroup* pGroup, GuiderTrigger* pFirst, ...)
{
    va_list args;
    va_start(args, pFirst);
    for (GuiderTrigger* pStep = pFirst; pStep; pStep = va_arg(args, GuiderTrigger*)) {
        if (pGroup)
            pGroup->addTrigger(pStep);
        else
            delete pStep;
    }
    va_end(args);
}

void PackGuiderTriggers(GuiderGroup* pGroup, const std::vector<GuiderTrigger*>& steps)
{
    // Here a null entry does not end the list: addTrigger ignores it, and deleting null does
    // nothing.
    for (GuiderTrigger* pStep : steps) {
        if (pGroup)
            pGroup->addTrigger(pStep);
        else
            delete pStep;
    }
}
