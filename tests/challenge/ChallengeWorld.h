#ifndef TESTS_CHALLENGE_CHALLENGEWORLD_H
#define TESTS_CHALLENGE_CHALLENGEWORLD_H

// The shipped sample tables, texts, layouts and sheets; a running scene holding the board controller's
// tree; the own role 1024 ("Hero", level 30, VIP 0) against the recording request seam. Every singleton
// reached is destroyed after each test.

#include <gtest/gtest.h>

#include <string>

#include "CoreNetwork/Protocol/MapProtocol.h"
#include "support/BoardLooks.h"
#include "support/RecordingRequestSink.h"
#include "support/ShownTip.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"
#include "support/GameWorld.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttribute;

class UIBoard;
namespace cocos2d {
namespace ui {
class Widget;
}
}  // namespace cocos2d

const long long kOwnPlayerId = 1024;

// A present sweep reward.
MapProtocol::RewardVO sweepReward(int nGoodsId, int nCount, int nKind, int nStar = 0);

class ChallengeWorld : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 40;

    ChallengeWorld();

    // Puts that many sweep tickets in the main package, as a package push does.
    void giveTickets(int nCount);
    // Makes the stage the map's selected one, with the counters of its progress element.
    void selectStage(int nStageId, int nStars = 0, int nUsed = 0, int nBought = 0);
    bool shown(UIBoard* pBoard) { return testsupport::isBoardShown(pBoard); }
    std::string shownTip() { return testsupport::shownTipText(); }
    int takeEffects(const std::string& strSuffix) { return testsupport::takePlayedEffects(strSuffix); }
    bool logged(const std::string& strText);
    static cocos2d::CCPoint worldCentre(cocos2d::ui::Widget* pWidget) { return testsupport::widgetWorldCentre(pWidget); }

    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
};

#endif
