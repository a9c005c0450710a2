/*
 * Turns its arguments into WorldOptions, with shipped tables, stage and common sheets fixed, and
 * passes on the controller startGameWorld returns.
 */
#include "support/BoardWorld.h"

UIController* startBoardWorld(cocos2d::testing::Harness& harness, const char* pszResourceRoot, float fFrameSeconds)
{
    testsupport::WorldOptions options;
    options.resourceRoot = pszResourceRoot;
    options.tables = testsupport::WorldTables::kShipped;
    options.frameSeconds = fFrameSeconds;
    options.stage = true;
    options.commonSheets = true;
    return testsupport::startGameWorld(harness, options);
}
