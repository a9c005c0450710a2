#ifndef GAMEGUIDER_GAMEGUIDER_H
#define GAMEGUIDER_GAMEGUIDER_H

namespace cocos2d {
class CCObject;
}

// The tutorial guide. For now it keeps the state the login sets and the step it would start from; the
// guide's groups, steps and highlights come with the tutorial feature.
class GameGuider
{
public:
    // The step a role without a stored step starts from.
    static const int kFirstStep = 6001;

    // Starts the tutorial once per process, from the role's stored step.
    void startGuider();
    bool isStarted() const { return m_bStarted; }
    // The step the guide started from; 0 before it started.
    int getStartStep() const { return m_nStartStep; }

    // Ends the running guide: a relogin or a logout leaves the session it belonged to.
    void stopGuider() { m_bGuideState = false; }
    // Whether a guide runs.
    void setGuideState(bool bState) { m_bGuideState = bState; }
    bool getGuideState() const { return m_bGuideState; }
    // Whether the guide resumes an interrupted step: 1 when it restarts.
    void setReStartState(bool bState) { m_bReStartState = bState; }
    int getReStartState() const { return m_bReStartState ? 1 : 0; }

    // The guide task in progress: the tutorial's progress, kFirstStep until a task is set.
    int getGuiderCurrentTaskId() const { return m_nCurrentTaskId; }
    void setGuiderCurrentTaskId(int nTaskId) { m_nCurrentTaskId = nTaskId; }
    // Whether a function guide (a system's own walk-through) runs.
    bool getFuncState() const { return m_bFuncState; }
    void setFuncState(bool bState) { m_bFuncState = bState; }
    // The widget the running step points at, the one place touches are allowed; not retained, the screen
    // that sets it clears it before the widget goes.
    cocos2d::CCObject* getSpecialObject() const { return m_pSpecialObject; }
    void setSpecialObject(cocos2d::CCObject* pObject) { m_pSpecialObject = pObject; }

    // The role's stored tutorial step (user defaults), kFirstStep when none is stored.
    static int readStoredStep();

    // Analytics of a tracking step (the login screens 1 to 4, the opening battle 5): begun and completed
    // under the begin text of the step's GuideGroupConfig row, only while no step of that number or above
    // has completed ("trackStep"); the end stores the step.
    void trackBeginStep(int nStep);
    void trackEndStep(int nStep);

private:
    bool m_bStarted = false;
    int m_nStartStep = 0;
    bool m_bGuideState = false;
    bool m_bReStartState = false;
    int m_nCurrentTaskId = kFirstStep;
    bool m_bFuncState = false;
    cocos2d::CCObject* m_pSpecialObject = nullptr;
};

#endif
