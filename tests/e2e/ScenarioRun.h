#pragma once

// One run of the scenario runner on a scenario file, as a child process with its log in a file.

#include <string>
#include <vector>

#include "testing/TempDir.h"

struct ScenarioRun
{
    int status = -1;
    std::string log;
};

// Pictures and the writable folder go into dir; the runner's own options (--relay HOST:PORT) come first, the
// client's (--resources DIR) last.
ScenarioRun runScenario(const std::string& strFile, const cocos2d::testing::TempDir& dir,
                        const std::vector<std::string>& runnerOptions = {},
                        const std::vector<std::string>& clientOptions = {});

// As runScenario, on a scenario written out from its text.
ScenarioRun runScenarioText(const std::string& strText, const cocos2d::testing::TempDir& dir);

// Whether a sanitizer reported anything in the log.
bool hasSanitizerReport(const std::string& strLog);
