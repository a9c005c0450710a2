#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"

namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

namespace testsupport {

// Records how a presentation unfolds, frame by frame: every state that starts or completes (class and
// arguments), and after each frame what the frame changed on the battle's outputs: sounds asked of the
// audio engine, the status bars of the units in the grid, the HUD's hit-point bars, its skill-name banners
// and the skill bar's cool-downs and locks. Lines of one frame are sorted, so the text does not depend on
// the order in which listeners of one notification were called. Installs itself as the states' watcher
// for its lifetime and owns the audio engine's call log meanwhile.
class StateTrace : public IAutoStateWatcher
{
public:
    StateTrace();
    ~StateTrace();
    StateTrace(const StateTrace&) = delete;
    StateTrace& operator=(const StateTrace&) = delete;

    void onStateStarted(CCAutoState* pState) override;
    void onStateCompleted(CCAutoState* pState) override;

    // Runs one frame and records it.
    void step(cocos2d::testing::Harness& harness);
    // Frames until the condition holds (checked before each frame); -1 when it does not within nMax.
    int runUntil(cocos2d::testing::Harness& harness, const std::function<bool()>& condition, int nMax);
    // A line of the test's own in the current frame.
    void note(const std::string& strLine);

    int getFrame() const { return m_nFrame; }
    // Every line so far, each "<frame> <what>".
    std::string text();
    // States that did not start and complete exactly once each, with their counts.
    std::vector<std::string> unbalancedStates() const;
    int getStartCount() const { return m_nStarts; }

private:
    struct StateCounts
    {
        std::string description;
        int nStarts = 0;
        int nCompletions = 0;
    };

    // Compares the outputs with what the last frame left and notes the differences.
    void pollOutputs();
    void flushFrame();
    void keepIfUnbalanced(const StateCounts& counts);

    int m_nFrame = 0;
    int m_nStarts = 0;
    std::vector<std::string> m_pending;
    std::vector<std::string> m_lines;
    std::map<CCAutoState*, StateCounts> m_states;
    std::vector<std::string> m_unbalanced;
    std::map<std::string, std::string> m_outputs;
    std::map<int, size_t> m_bannerCounts;
};

}  // namespace testsupport
