#ifndef GAMEMODULE_GAMETEAM_PETENLISTMGRHELPER_H
#define GAMEMODULE_GAMETEAM_PETENLISTMGRHELPER_H

#include "CCObject.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"

class PetEnlistManager;

// The engine object through which the after-battle timer reaches the roster.
class PetEnlistMgrHelper : public cocos2d::CCObject
{
public:
    virtual bool init(PetEnlistManager* pManager);
    void onDelayTimeSecondCallback();
    void onDelayTimeCompleteCallback();

private:
    PetEnlistManager* m_pManager = nullptr;
};

// The roster's first-data task: asks for every owned hero and ends with the reply (or its failure).
class TaskPetLoad : public CCTask
{
public:
    void startTaskAction() override;
};

#endif
