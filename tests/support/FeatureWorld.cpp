/*
 * Starts the game world with one fixed set of options, so a caller picks just the resource root,
 * the frame interval and the own player id.
 */
#include "support/FeatureWorld.h"

#include "support/GameWorld.h"

namespace testsupport {

void startFeatureWorld(cocos2d::testing::Harness& harness, const char* pszResourceRoot, float fFrameSeconds,
                       long long llPlayerId)
{
    WorldOptions options;
    options.resourceRoot = pszResourceRoot;
    options.tables = WorldTables::kShipped;
    options.frameSeconds = fFrameSeconds;
    options.stage = true;
    options.commonSheets = true;
    options.ownRoleId = llPlayerId;
    startGameWorld(harness, options);
}

}  // namespace testsupport
