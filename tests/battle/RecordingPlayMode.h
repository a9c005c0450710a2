/*
 * Appends one short string to a single list for each callback, so the list keeps the calls in the
 * order they came, and a test asks how often a string occurs. Nothing is acted on or passed on: a
 * test that installs this mode must itself do what the battle expects in answer, such as
 * completing the start task.
 */
#pragma once

#include <string>
#include <vector>

#include "GameModule/GameFight/IPlayMode.h"

// A play mode that notes every call the battle makes to it, by a short name.
class RecordingMode : public IPlayMode
{
public:
    void onStateFightTask() override { m_calls.push_back("task"); }
    void onFightLayerOnEnter() override { m_calls.push_back("enter"); }
    void onFightStartAnimationFinish() override { m_calls.push_back("animation"); }
    void onFightStart() override { m_calls.push_back("start"); }
    void onFightFinish() override { m_calls.push_back("finish"); }
    void onFightStop() override { m_calls.push_back("stop"); }
    void onFightEndButton() override { m_calls.push_back("end button"); }
    void onPlayFightEventActionFinish() override { m_calls.push_back("actions done"); }
    void onFightActionsComplete() override { m_calls.push_back("complete"); }
    void onWin() override { m_calls.push_back("win"); }
    void onLost() override { m_calls.push_back("lost"); }
    void onExist() override { m_calls.push_back("exist"); }
    void onNextRound() override { m_calls.push_back("next"); }
    void onCheckFightSite() override { m_calls.push_back("site"); }
    void onCombina() override { m_calls.push_back("combina"); }

    // Compares whole strings, so a misspelt name gives 0 and not an error. After task, enter,
    // task, count("task") is 2.
    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : m_calls) n += c == call;
        return n;
    }

    // Nothing in this class clears it, so counts are totals since construction.
    std::vector<std::string> m_calls;
};
