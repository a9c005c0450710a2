/*
 * Records a battle as text lines, each with a frame number in front, for state starts and
 * completions, sounds, banners, notes and changed bar values. Events gather in m_pending as the
 * state watcher reports them or a poll finds them, and a flush sorts the batch and numbers it.
 * Polling compares the field and the HUD with the snapshot of the poll before. Frames must be
 * advanced through the trace, as its frame number moves nowhere else.
 */
#include "support/StateTrace.h"

#include <algorithm>
#include <cstdio>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameModule/GameFight/View/ClipXXProgress.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameFight/View/SkillButton.h"
#include "GameModule/GameFight/View/SkillNameBar.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameModule/GameFight/View/UnitBloodProgress.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "SimpleAudioEngine.h"
#include "support/StateTreeText.h"
#include "testing/Harness.h"

namespace testsupport {

namespace {

std::string valuesText(float fValue, float fMax)
{
    char szText[64];
    // %g drops trailing zeros, so 50 of 200 reads "50/200" and a half of one reads "0.5/1".
    snprintf(szText, sizeof(szText), "%g/%g", fValue, fMax);
    return szText;
}

std::string unitKey(HeroUnit* pUnit)
{
    return pUnit ? makeUnitID(pUnit->getType(), pUnit->getId()) : std::string("none");
}

}  // namespace

StateTrace::StateTrace()
{
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    CCAutoState::setStateWatcher(this);
    // Banners queued before the trace may name sites that have gone.
    UIFight* pHud = Singleton<UIFight>::instance();
    for (bool bRight : {false, true}) m_bannerCounts[bRight] = pHud->getSkillNameQueue(bRight).size();
    // Fills m_outputs with the values of this moment, so that later polls report differences from
    // them, and empties the audio log.
    pollOutputs();
    // What stood before the trace began is the starting point, not a change.
    m_pending.clear();
}

StateTrace::~StateTrace()
{
    // The watcher is a plain pointer to this object; left in place, it would dangle once the trace
    // is gone.
    CCAutoState::setStateWatcher(nullptr);
}

// States are told apart by address. Start, complete, start, complete at one address counts as two
// balanced states, whereas start, start, complete stays one entry with 2 starts and 1 completion
// and is reported as unbalanced.
void StateTrace::onStateStarted(CCAutoState* pState)
{
    auto it = m_states.find(pState);
    // A new state at the address of one that has gone.
    if (it != m_states.end() && it->second.nCompletions > 0) {
        // Erasing the entry loses its counts, so an imbalance has to be turned into text first.
        keepIfUnbalanced(it->second);
        m_states.erase(it);
    }
    StateCounts& counts = m_states[pState];
    // The description is taken while the state is known to exist; the later reports use this text
    // and do not touch the pointer.
    counts.description = describeState(pState);
    ++counts.nStarts;
    ++m_nStarts;
    m_pending.push_back("start " + counts.description);
}

void StateTrace::onStateCompleted(CCAutoState* pState)
{
    StateCounts& counts = m_states[pState];
    // A state that started before the trace has no entry yet. It gets one here with 0 starts and 1
    // completion, and so appears among the unbalanced states.
    if (counts.description.empty()) counts.description = describeState(pState);
    ++counts.nCompletions;
    m_pending.push_back("complete " + counts.description);
}

void StateTrace::keepIfUnbalanced(const StateCounts& counts)
{
    if (counts.nStarts == 1 && counts.nCompletions == 1) return;
    m_unbalanced.push_back(counts.description + " started " + std::to_string(counts.nStarts) +
                           ", completed " + std::to_string(counts.nCompletions));
}

std::vector<std::string> StateTrace::unbalancedStates() const
{
    // Joins the imbalances kept from replaced entries with those still in the map. A state that is
    // still running has 1 start and 0 completions, so it is listed too; ask once the states should
    // have ended.
    std::vector<std::string> result = m_unbalanced;
    for (const auto& entry : m_states) {
        const StateCounts& counts = entry.second;
        if (counts.nStarts == 1 && counts.nCompletions == 1) continue;
        result.push_back(counts.description + " started " + std::to_string(counts.nStarts) + ", completed " +
                         std::to_string(counts.nCompletions));
    }
    // The map runs in address order, which can differ between runs; sorting makes the result
    // comparable.
    std::sort(result.begin(), result.end());
    return result;
}

void StateTrace::note(const std::string& strLine)
{
    m_pending.push_back(strLine);
}

// What has gathered is flushed under the current number before the frame advances. Events raised
// inside harness.step therefore carry the new number, and the values it leaves behind are polled
// at the next step or flush, under that same number.
void StateTrace::step(cocos2d::testing::Harness& harness)
{
    pollOutputs();
    flushFrame();
    ++m_nFrame;
    harness.step(1);
}

// Returns the number of frames stepped, 0 if the condition already holds. With nMax 3 the
// condition is checked four times around three steps, the last check coming after the third step;
// then the result is -1.
int StateTrace::runUntil(cocos2d::testing::Harness& harness, const std::function<bool()>& condition, int nMax)
{
    for (int nFrames = 0; nFrames <= nMax; ++nFrames) {
        if (condition()) {
            pollOutputs();
            flushFrame();
            return nFrames;
        }
        if (nFrames < nMax) step(harness);
    }
    pollOutputs();
    flushFrame();
    return -1;
}

void StateTrace::flushFrame()
{
    // Lines of one batch are sorted, so the trace does not depend on the order of events within
    // it. The number is added after sorting, so it plays no part in the order.
    std::sort(m_pending.begin(), m_pending.end());
    for (const std::string& line : m_pending) m_lines.push_back(std::to_string(m_nFrame) + " " + line);
    m_pending.clear();
}

std::string StateTrace::text()
{
    // Takes in what happened since the last flush without advancing the frame, so calling it again
    // adds lines only for new events or changes.
    pollOutputs();
    flushFrame();
    std::string result;
    for (const std::string& line : m_lines) result += line + "\n";
    return result;
}

// Sounds and banners are events and go straight to m_pending. Bars and skill buttons are values:
// they are collected in outputs first and become lines where they differ from the last snapshot.
void StateTrace::pollOutputs()
{
    CocosDenshion::SimpleAudioEngine* pAudio = CocosDenshion::SimpleAudioEngine::sharedEngine();
    for (const std::string& call : pAudio->getCallLog()) m_pending.push_back("sound " + call);
    // Without clearing, the next poll would report the same sounds again.
    pAudio->clearCallLog();

    std::map<std::string, std::string> outputs;
    FightLayer* pField = Singleton<FightLayer>::instance();
    for (int nSide = 0; nSide < FightLayer::kSideCount; ++nSide) {
        for (int nX = 0; nX < FightLayer::kGridSize; ++nX) {
            for (int nY = 0; nY < FightLayer::kGridSize; ++nY) {
                FightSite* pSite = pField->getFightSiteByIndex(nSide, nX, nY);
                if (!pSite) continue;
                // The key names the unit and not its place, so a unit that moves to another site
                // with the same values adds no line.
                const std::string key = "bars " + unitKey(pSite->getHeroUnit());
                UnitStatusBar* pBar = pSite->getUnitStatusBar();
                outputs[key] =
                    "hp " + valuesText(pBar->getHPProgress()->getHp(), pBar->getHPProgress()->getMaxHp()) +
                    " mp " + valuesText(pBar->getMPProgress()->getHp(), pBar->getMPProgress()->getMaxHp());
            }
        }
    }
    UIFight* pHud = Singleton<UIFight>::instance();
    const std::pair<const char*, UnitBloodProgress*> hudBars[] = {{"hud left", pHud->getUnitProgressLeft()},
                                                                  {"hud right", pHud->getUnitProgressRight()},
                                                                  {"hud boss", pHud->getUnitProgressBoss()}};
    for (const auto& bar : hudBars) {
        // The update count is part of the compared text, so an update that leaves the values as
        // they were still gives a line.
        outputs[bar.first] = valuesText(bar.second->getHp(), bar.second->getMaxHp()) + " update " +
                             std::to_string(bar.second->getUpdateCount());
    }
    // The skill bar exists only while the HUD is joined to a scene.
    SkillOptBar* pSkillBar = pHud->getSkillOptBar();
    // Without a skill bar an empty map is walked, and buttons seen in the poll before are reported
    // as gone.
    for (const auto& button : pSkillBar ? pSkillBar->getSkillButtons() : std::map<int, SkillButton*>()) {
        char szText[64];
        snprintf(szText, sizeof(szText), "cd %g%s", button.second->getCD(),
                 button.second->isLocked() ? " locked" : "");
        outputs["skill " + std::to_string(button.first)] = szText;
    }
    for (bool bRight : {false, true}) {
        const auto& queue = pHud->getSkillNameQueue(bRight);
        size_t& nSeen = m_bannerCounts[bRight];
        // Starts at the first banner not yet reported: with 2 seen and 4 queued it reports indexes
        // 2 and 3. If the queue has shrunk below nSeen, the minimum makes the loop do nothing, and
        // nSeen then drops to the new size.
        for (size_t i = std::min(nSeen, queue.size()); i < queue.size(); ++i) {
            m_pending.push_back(std::string("banner ") + (bRight ? "right " : "left ") +
                                unitKey(queue[i]->getSite() ? queue[i]->getSite()->getHeroUnit() : nullptr) +
                                " skill " + std::to_string(queue[i]->getSkillId()));
        }
        nSeen = queue.size();
    }

    for (const auto& entry : outputs) {
        auto it = m_outputs.find(entry.first);
        if (it == m_outputs.end() || it->second != entry.second)
            m_pending.push_back(entry.first + " " + entry.second);
    }
    // Catches keys that the last snapshot had and this one lacks, such as the bars of a unit that
    // has left the field.
    for (const auto& entry : m_outputs) {
        if (!outputs.count(entry.first)) m_pending.push_back(entry.first + " gone");
    }
    // This poll's values become the base for the next; the old ones go with the local map.
    m_outputs.swap(outputs);
}

}  // namespace testsupport
