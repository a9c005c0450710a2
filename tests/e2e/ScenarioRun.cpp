/*
 * Starts the scenario runner as a child process that logs to a file in the caller's folder, waits
 * for it up to a time limit, and hands back its status and log. A scenario given as text is first
 * written to a file there and then takes the same path. The log is read after the wait, when the
 * run has ended.
 */
#include "ScenarioRun.h"

#include "support/ChildProgram.h"
#include "TestPaths.h"

namespace {

// A guard against a scenario that hangs, not a judge of speed: the longest scenario plays in about 25 s
// optimised and several minutes under the sanitizers on a busy host.
const int kRunSeconds = 480;

}  // namespace

ScenarioRun runScenario(const std::string& strFile, const cocos2d::testing::TempDir& dir,
                        const std::vector<std::string>& runnerOptions, const std::vector<std::string>& clientOptions)
{
    ScenarioRun run;
    const std::string strLog = dir.file("scenario.log");
    std::vector<std::string> args = {GAME_SCENARIO_PROGRAM, "--shots", dir.file("shots")};
    args.insert(args.end(), runnerOptions.begin(), runnerOptions.end());
    args.insert(args.end(), {strFile, "--writable", dir.file("writable")});
    args.insert(args.end(), clientOptions.begin(), clientOptions.end());
    const pid_t pid = testsupport::startProgram(args, {}, strLog);
    if (pid <= 0) {
        // The status stays at its initial -1, so callers expecting 0, 1 or 2 fail and print this
        // text.
        run.log = "cannot start " + std::string(GAME_SCENARIO_PROGRAM);
        return run;
    }
    run.status = testsupport::waitForProgram(pid, kRunSeconds);
    run.log = testsupport::readTextFile(strLog);
    return run;
}

ScenarioRun runScenarioText(const std::string& strText, const cocos2d::testing::TempDir& dir)
{
    const std::string strFile = dir.file("run.scenario");
    if (!cocos2d::testing::writeFile(strFile, strText)) {
        ScenarioRun run;
        run.log = "cannot write " + strFile;
        return run;
    }
    return runScenario(strFile, dir);
}

bool hasSanitizerReport(const std::string& strLog)
{
    // The last mark is that of UndefinedBehaviorSanitizer, which by default reports and lets the
    // program go on, so the exit status alone may not show it.
    for (const char* pszMark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (strLog.find(pszMark) != std::string::npos) return true;
    return false;
}
