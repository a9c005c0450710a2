#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHERPLAYERTASKS_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHERPLAYERTASKS_H

#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"

// One step of a profile fetch: it sends its request for the viewed player and ends once its reply was
// applied.
class ViewOtherStep : public CCTask
{
public:
    void startTaskAction() override;
    void completeTask() override;
    void abortTask() override;

protected:
    virtual void setCurrent(bool bRunning) = 0;
    // A step that also hears its server module does so only while it runs.
    virtual void joinServerModule(bool bJoin) { (void)bJoin; }
    virtual void sendRequest(long long llPlayerId) = 0;
};

// A step class with its one running object, through which its listener ends it.
template <class Self>
class ViewOtherStepOf : public ViewOtherStep
{
public:
    // Ends the running step of this class; nothing when none runs, so a reply that reaches the step
    // by two roads ends it once.
    static void completeCurrent()
    {
        if (s_pCurrent && s_pCurrent->isRunning()) s_pCurrent->completeTask();
    }
    static bool isCurrentRunning() { return s_pCurrent && s_pCurrent->isRunning(); }

protected:
    void setCurrent(bool bRunning) override { s_pCurrent = bRunning ? static_cast<Self*>(this) : nullptr; }

private:
    static Self* s_pCurrent;
};

template <class Self>
Self* ViewOtherStepOf<Self>::s_pCurrent = nullptr;

// The role's attributes (User method 4 with the role's attribute keys).
class TaskViewOtherAttributes : public ViewOtherStepOf<TaskViewOtherAttributes>
{
protected:
    void joinServerModule(bool bJoin) override;
    void sendRequest(long long llPlayerId) override;
};

// The heroes (Pet method 7).
class TaskViewOtherPet : public ViewOtherStepOf<TaskViewOtherPet>
{
protected:
    void sendRequest(long long llPlayerId) override;
};

// The current formation (Formation method 6).
class TaskViewOtherFormation : public ViewOtherStepOf<TaskViewOtherFormation>
{
protected:
    void sendRequest(long long llPlayerId) override;
};

// The worn equipment (Item method 64).
class TaskViewOtherEquip : public ViewOtherStepOf<TaskViewOtherEquip>
{
protected:
    void sendRequest(long long llPlayerId) override;
};

// The four steps in order; at the end the chat panel closes and the profile shows, as asked.
class ViewOtherPlayerTaskSet : public CCTaskSet
{
public:
    ViewOtherPlayerTaskSet();
    ~ViewOtherPlayerTaskSet() override;

    void startTaskAction() override;
    void completeTask() override;

private:
    CCTask* m_aSteps[4];
};

#endif
