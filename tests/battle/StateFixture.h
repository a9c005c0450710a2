#pragma once

#include "BattlefieldFixture.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"

// Completes at once and counts its starts: hung under an event, it shows when the event fired.
class Mark : public CCAutoState
{
public:
    static Mark* create(int* pCount);
    void startStateAction() override;

private:
    explicit Mark(int* pCount) : m_pCount(pCount) {}
    int* m_pCount;
};

// Counts completions. Made on the heap: the completion calls it hands out hold it until the pool lets them
// go, which may be after the test's own frame. Tests get them from their fixture, which keeps them for the
// test's length.
class Completions : public cocos2d::CCObject
{
public:
    static Completions* create();
    cocos2d::CCCallFunc* call();
    void onCall() { ++m_nCount; }
    int m_nCount = 0;
};

// The battlefield on stage, with the skill armatures "fx_hit" (12 frames, "hit_0" at 4) and "fx_loop"
// (8 frames, looped) loaded.
class StateFixture : public BattlefieldFixture
{
protected:
    StateFixture();
    ~StateFixture() override;

    // A counter that lives at least as long as the test.
    Completions* completions();

    // The battle running at that speed index, the frame that starts it already run.
    void startBattle(int nSpeedIndex);

    // Builds on the battle clock, as the trees are built.
    template <typename F>
    auto build(F make) -> decltype(make())
    {
        manager()->beginFightMode();
        auto pState = make();
        manager()->endFightMode();
        return pState;
    }

    // Frames from a start between frames to the completion, -1 when it does not come within nMax.
    int framesToComplete(CCAutoState* pState, int nMax);

private:
    cocos2d::CCArray* m_pKept;
};
