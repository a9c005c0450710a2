#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameGuider/GuiderAbstract.h"

typedef std::vector<std::string> Calls;

// A step that logs its loading, start and destruction as "<what><id>".
class RecordingStep : public GuiderTrigger
{
public:
    RecordingStep(int nId, Calls& calls) : m_strId(std::to_string(nId)), m_calls(calls) {}
    ~RecordingStep() override { m_calls.push_back("gone" + m_strId); }
    void doLoad() override { m_calls.push_back("load" + m_strId); }
    void unload() override { m_calls.push_back("unload" + m_strId); }
    void onTriggerStart(const char*, cocos2d::CCObject*, void*) override { m_calls.push_back("start" + m_strId); }
    std::string whyNotPressable(cocos2d::CCObject*) const override { return m_strUnpressable; }

    // What whyNotPressable answers: empty while the step's target could be pressed.
    std::string m_strUnpressable;

    // Hooks that log "cond", "begin" and "end" with the id, the condition and end answering the flags.
    void setLoggedHooks(const char* pszStart, const char* pszEnd, const bool& bCondition, bool bEndResult,
                        std::function<void()> extraBegin = nullptr)
    {
        setTrigger(
            pszStart, pszEnd,
            [this, &bCondition] {
                m_calls.push_back("cond" + m_strId);
                return bCondition;
            },
            [this, extraBegin] {
                m_calls.push_back("begin" + m_strId);
                if (extraBegin) extraBegin();
            },
            [this, bEndResult] {
                m_calls.push_back("end" + m_strId);
                return bEndResult;
            });
    }

private:
    std::string m_strId;
    Calls& m_calls;
};

// A group that logs its destruction as "group gone<id>".
class RecordingGroup : public GuiderGroup
{
public:
    RecordingGroup(int nId, Calls& calls) : m_strId(std::to_string(nId)), m_calls(calls) {}
    ~RecordingGroup() override { m_calls.push_back("group gone" + m_strId); }

private:
    std::string m_strId;
    Calls& m_calls;
};
