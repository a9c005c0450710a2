#ifndef TESTS_WORLDMAP_WORLDMAPWORLD_H
#define TESTS_WORLDMAP_WORLDMAPWORLD_H

// The shipped sample tables, texts and sheets on a 960 x 640 screen with a stepped clock; a running scene
// holding the board controller's tree; the map module started against the recording request seam, with
// the own role 1024 at level 30. Every singleton reached is destroyed after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"
#include "support/GameWorld.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttribute;

class MapManager;

class WorldMapWorld : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 40;

    WorldMapWorld();
    ~WorldMapWorld() override;

    MapManager* map();
    // The last passed normal stage, as the server's answer to the system bar's look sets it.
    void passUpTo(long long llPositionId);
    // The stars of a stage's progress element.
    void setStars(int nPositionId, int nStars);
    // Steps the director for that many seconds of frames.
    void stepSeconds(float fSeconds);
    bool logged(const std::string& strText);

    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
};

#endif
