#ifndef GAMEMODULE_GAMESKILL_SKILLMANAGER_H
#define GAMEMODULE_GAMESKILL_SKILLMANAGER_H

#include "Common/CommonImp.h"

class SkillBaseVo;
class SkillBufferVo;

// The module through which the client looks skill and buff records up.
class SkillManager : public IModule
{
public:
    CCTask* getLoadTasks() override { return nullptr; }
    void startRun() override {}
    void stopRun() override {}

    // By the "skillId" column; null (logged with table and id) when there is no such row.
    SkillBaseVo* getSkillVoById(int nSkillId);
    SkillBufferVo* getSkillBufferVoById(int nBuffId);
};

#endif
