#pragma once

// The world the feature-screen suites (stage challenge, formation editor) run in, and its end.
namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

namespace testsupport {

// The resources under the root and their tables (loaded once per process), the frame interval, the adapted screen, the
// three common sprite sheets, the own role (the id, "Hero", level 30) and a running scene whose route node
// holds the board controller's tree.
void startFeatureWorld(cocos2d::testing::Harness& harness, const char* pszResourceRoot, float fFrameSeconds,
                       long long llPlayerId);

// Deletes every singleton such a world reaches: the boards and their controllers first, while the engine
// holding their nodes is alive, then the managers, the network controller, the role and the texts, so the
// next test starts from fresh ones. A singleton the test never made is skipped.
void destroyFeatureWorldSingletons(cocos2d::testing::Harness& harness);

}  // namespace testsupport
