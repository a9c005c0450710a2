#ifndef GAMEGUIDER_GAMEGUIDER_H
#define GAMEGUIDER_GAMEGUIDER_H

#include <functional>
#include <vector>

#include "GameGuider/GameNotify.h"

class GuiderGroup;
class GuiderTrigger;
class GuideWaitCheck;

// The tutorial controller: owns the guide groups the script builds, offers each posted UI event to the
// right group, disposes of finished groups, and keeps the flags the login, the script's hooks and other
// screens share.
class GameGuider : public IGameNotify
{
public:
    // The step a role without a stored step starts from.
    static constexpr int kFirstStep = 6001;
    // The step of a finished main line.
    static constexpr int kLastStep = 6018;
    // Whether a value is one of the main line's steps, kFirstStep to kLastStep.
    static bool isGuideStep(int nStep) { return nStep >= kFirstStep && nStep <= kLastStep; }
    // The progress a login settles on. nSavedStep is what this device saved for the role (0 when it holds
    // none of the main line's steps); nTaskId and nTaskState are the server's last story task. The
    // server's task reads as a step: 6001 is the first; a later step of the main line under way is that
    // step; one done (state 2 or 3), or an id below 6001, is the finished main line; an id above the main
    // line under way is copied as it is. Progress is never taken back: of the device's step and the
    // server's, the greater wins, so a finished tutorial stays finished on this device and a server that
    // knows more moves the device on. A task outside the main line's ids says nothing of the guide when
    // the device holds a step: the device's step stands.
    static int settledProgress(int nSavedStep, int nTaskId, int nTaskState);
    // Builds the groups and hands each to registryGroup, in running order.
    typedef std::function<void(GameGuider*)> Script;

    GameGuider() = default;
    ~GameGuider() override;
    GameGuider(const GameGuider&) = delete;
    GameGuider& operator=(const GameGuider&) = delete;

    // The script every start builds its groups with.
    void setScript(Script script) { m_script = std::move(script); }

    // Starts the tutorial once: builds the groups and listens to the UI events.
    void startGuider();
    bool isStarted() const { return m_bStarted; }
    // The stored step at the last start; 0 before any start.
    int getStartStep() const { return m_nStartStep; }
    // Finishes the live step, drops every group and stops listening; a later start builds everything
    // again. Also without a start, it releases the lock and clears the flags.
    void stopGuider();

    // Takes ownership of a packed group; binds its done callback to groupDone.
    void registryGroup(GuiderGroup* pGroup);
    // The active group has finished: it is unloaded and destroyed.
    void groupDone(GuiderTrigger* pGroup);
    // The active group's step let go and the group waits at it: no group is active.
    void groupParked(GuiderGroup* pGroup);
    void postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData) override;
    // While no group is under way, a waiting group whose step's target (the one its start event last
    // brought) can be pressed now is offered that step again, as if its screen had posted the event: the
    // guide checks this every kWaitCheckSeconds, so gold that arrives or a board that closes while the
    // screen stays open brings the step back without the player leaving and entering it.
    void recheckWaitingGroups();
    static const float kWaitCheckSeconds;
    // The group that alone receives events; null when the next event is offered to every group.
    GuiderGroup* getActiveGroup() const { return m_pActiveGroup; }
    const std::vector<GuiderGroup*>& getGroups() const { return m_groups; }

    // Whether the active group (one under way, not a waiting one) has a step still to come, its live one
    // included, that starts on that name: a list the step points into keeps the unit the step wants
    // where its marker stands.
    bool awaitsStep(const char* pszStartName) const;

    // Whether the live step of the active group shows one of its NPC dialogues: a screen that counts the
    // player's time (a battle's skill choice) holds its count meanwhile.
    bool isDialogueShown() const;

    // The guide holds at most one count of the boards' interaction lock, however often it locks.
    void lock();
    void unlock();
    bool isLockHeld() const { return m_bLockHeld; }

    // Whether the guide resumes an interrupted step: 1 when it restarts.
    virtual int getReStartState() const { return m_bReStartState ? 1 : 0; }
    virtual void setReStartState(bool bState) { m_bReStartState = bState; }
    // Whether a guide runs.
    virtual bool getGuideState() const { return m_bGuideState; }
    virtual void setGuideState(bool bState) { m_bGuideState = bState; }
    // Whether a function guide (a system's own walk-through) runs.
    virtual bool getFuncState() const { return m_bFuncState; }
    virtual void setFuncState(bool bState) { m_bFuncState = bState; }
    // The widget the running step points at, the one place touches are allowed; not retained, the guide
    // clears it after every step and the screen that sets it clears it before the widget goes.
    virtual cocos2d::CCObject* getSpecialObject() const { return m_pSpecialObject; }
    virtual void setSpecialObject(cocos2d::CCObject* pObject) { m_pSpecialObject = pObject; }

    // The saved guide progress of the player (user defaults), kFirstStep when none is stored.
    int getGuiderCurrentTaskId() const { return readStoredStep(); }
    // Saves the player's guide progress.
    void setGuiderCurrentTaskId(int nTaskId);
    static int readStoredStep();

    // Analytics of a numbered step of a new player's way (login screens 1 to 4, the opening battle 5, the
    // tutorial from 6): begun and completed under the begin text of the step's GuideGroupConfig row, only
    // while no step of that number or above has completed ("trackStep"); the end stores the step.
    void trackBeginStep(int nStep);
    void trackEndStep(int nStep);

private:
    // Destroys the groups; the active one is finished first.
    void dropGroups();
    // Loads the group and gives it the event, or drops a waiting one no longer due.
    void offerGroup(GuiderGroup* pGroup, const char* pszName, cocos2d::CCObject* pObject, void* pData);
    void stopWaitCheck();

    Script m_script;
    std::vector<GuiderGroup*> m_groups;
    GuiderGroup* m_pActiveGroup = nullptr;
    bool m_bStarted = false;
    bool m_bListening = false;
    bool m_bLockHeld = false;
    int m_nStartStep = 0;
    bool m_bGuideState = false;
    bool m_bReStartState = false;
    bool m_bFuncState = false;
    cocos2d::CCObject* m_pSpecialObject = nullptr;
    GuideWaitCheck* m_pWaitCheck = nullptr;
};

#endif
