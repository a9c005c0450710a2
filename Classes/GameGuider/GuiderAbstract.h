#ifndef GAMEGUIDER_GUIDERABSTRACT_H
#define GAMEGUIDER_GUIDERABSTRACT_H

#include <functional>
#include <string>
#include <vector>
#include "cocos-fwd.h"

// Something of the tutorial that waits for a named UI event (its start name), then for a second one
// (its end name), with the script's three hooks: whether it may start, what it does on starting and on
// finishing. The names are borrowed: the script passes string constants.
class GuiderTrigger
{
public:
    typedef std::function<bool()> ConditionHook;
    typedef std::function<void()> BeginHook;
    typedef std::function<bool()> EndHook;
    typedef std::function<void(GuiderTrigger*)> DoneCallback;
    // Told why the trigger gave up, and whether what it waited for may still come (a control that is there
    // but refuses a press now: gold or stones short, a reply due) or cannot (nothing there to press).
    typedef std::function<void(GuiderTrigger*, const std::string& strWhy, bool bMayComeBack)> LetGoCallback;

    enum
    {
        kStateWaitStart = 0,
        kStateWaitEnd = 1,
    };

    GuiderTrigger() = default;
    virtual ~GuiderTrigger() = default;
    GuiderTrigger(const GuiderTrigger&) = delete;
    GuiderTrigger& operator=(const GuiderTrigger&) = delete;

    // Two-state matching: the start name starts it, then the end name finishes it; anything else is
    // ignored. Finishing may destroy the trigger.
    virtual void postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData);
    virtual void doLoad() {}
    virtual void unload() {}
    // The condition hook; true when there is none.
    virtual bool isDo();
    // Runs the begin hook.
    virtual void onStart();
    // The end hook's result; false when there is none.
    virtual bool onEnd();
    virtual void onTriggerStart(const char*, cocos2d::CCObject*, void*) {}
    virtual void onTriggerEnd();
    // Tells the owner through the done callback.
    virtual void done();

    // Gives up waiting for the end event because the player cannot give it (the target cannot be pressed):
    // the trigger waits for its start event again and its owner decides what follows; the trigger may be
    // destroyed by this call.
    void letGo(const std::string& strWhy, bool bMayComeBack);
    // Why the object of a start event could not take the press the trigger would ask for; empty when it
    // could (and for a trigger that asks for none).
    virtual std::string whyNotPressable(cocos2d::CCObject*) const { return std::string(); }

    std::string startTriggerString() const;
    void setCallBack(DoneCallback callback) { m_doneCallback = std::move(callback); }
    void setLetGoCallBack(LetGoCallback callback) { m_letGoCallback = std::move(callback); }

    // Replaces the names and hooks (the script's builder).
    void setTrigger(const char* pszStart, const char* pszEnd, ConditionHook condition, BeginHook begin,
                    EndHook end);
    const char* getStartName() const { return m_pszStart; }
    const char* getEndName() const { return m_pszEnd; }
    int getState() const { return m_nState; }
    // The object of the start event, not retained.
    cocos2d::CCObject* getReceivedObject() const { return m_pReceived; }

    // Names match whole and case-sensitively; a missing name matches nothing.
    static bool isSameName(const char* pszLeft, const char* pszRight);

private:
    const char* m_pszStart = nullptr;
    const char* m_pszEnd = nullptr;
    ConditionHook m_condition;
    BeginHook m_begin;
    EndHook m_end;
    DoneCallback m_doneCallback;
    LetGoCallback m_letGoCallback;
    int m_nState = kStateWaitStart;
    cocos2d::CCObject* m_pReceived = nullptr;
};

// An ordered list of steps of which only the front one can be live. The group owns its steps. Of its own
// trigger data only the start name and the condition take part: the controller offers it events by them.
// A group whose step let go while its target may still come waits at that step (parked): the controller
// offers it that step's start event, and the step goes live again once its target can be pressed.
class GuiderGroup : public GuiderTrigger
{
public:
    typedef std::function<void(GuiderGroup*)> ParkCallback;
    // What the group's finishing would have given the game (the progress its steps write), done when the
    // group ends without its steps.
    typedef std::function<void()> GiveUpHook;

    GuiderGroup() = default;
    // A step still loaded (one a stop began) is unloaded before it goes.
    ~GuiderGroup() override;

    // Appends a step and binds its done callback to this group.
    void addTrigger(GuiderTrigger* pStep);
    // A step has finished: its end hook, unload and destruction; then the next step or the group's end.
    void onTriggerDone(GuiderTrigger* pStep);
    // The live step cannot be done now: it is unloaded without its end hook and the guide's lock and its
    // designated widget are released, so every touch reaches the game again, as between two steps. When its
    // target may come back the group parks at that step (the park callback tells the controller); else
    // the step and the group's other steps go, the give-up hook gives what the group's end would have
    // given, and the group ends (the done callback), so the later groups start at their triggers.
    void onTriggerLetGo(GuiderTrigger* pStep, const std::string& strWhy, bool bMayComeBack);
    void setParkCallBack(ParkCallback callback) { m_parkCallback = std::move(callback); }
    void setGiveUpHook(GiveUpHook hook) { m_giveUp = std::move(hook); }
    bool isParked() const { return m_bParked; }
    // The object its waiting step's start event last brought (retained), null when none came since the
    // step let go.
    cocos2d::CCObject* getWaitingObject() const { return m_pWaitingObject; }
    // Whether the group is parked and the target its step's start event last brought can be pressed now:
    // a control switched on by a reply or by gold arriving while its screen stayed open.
    bool isWaitingTargetReady() const;
    // The name the controller offers the group by: its own start name, or the start name of the step it
    // waits at while parked.
    const char* offerName() const;

    // Hands the event to the live step, or makes the front step live on its start name and condition.
    void postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData) override;
    void doLoad() override { m_bLive = false; }
    // Finishes the live step as if its end event had come.
    void unload() override;

    const std::vector<GuiderTrigger*>& getSteps() const { return m_steps; }
    // The front step when it is live, else null.
    GuiderTrigger* getLiveStep() const { return m_bLive && !m_steps.empty() ? m_steps.front() : nullptr; }

    // The group's name and its live step's number and name, for the log.
    std::string describeStep() const;

private:
    void makeFrontLive();

    std::vector<GuiderTrigger*> m_steps;
    bool m_bLive = false;
    bool m_bParked = false;
    ParkCallback m_parkCallback;
    GiveUpHook m_giveUp;
    // The object of the front step's start event, retained while the group may park or is parked.
    cocos2d::CCObject* m_pWaitingObject = nullptr;
    void keepWaitingObject(cocos2d::CCObject* pObject);
    // Steps finished so far: the live step is number this + 1 of the group.
    int m_nFinishedSteps = 0;
};

#endif
