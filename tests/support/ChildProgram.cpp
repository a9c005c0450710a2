/*
 * Spawns a program with posix_spawn, polls it until it ends or its time is up, and reads a text
 * file such as its log. startProgram hands out the pid that waitForProgram then reaps, so a pid
 * can be waited for only once. The log is sure to be complete only after that wait.
 */
#include "support/ChildProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testsupport {

namespace {

std::string variableName(const std::string& strEntry)
{
    return strEntry.substr(0, strEntry.find('='));
}

}  // namespace

pid_t startProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                   const std::string& strLogFile, bool bOutputToLog)
{
    if (args.empty()) return -1;
    // The argv pointers point into these copies, which must stay unchanged until the spawn call.
    std::vector<std::string> argStore = args;
    std::vector<char*> argv;
    for (std::string& arg : argStore) argv.push_back(&arg[0]);
    argv.push_back(nullptr);

    std::vector<std::string> env = environment;
    // An inherited variable is dropped when a given entry has its name: "HOME=/tmp" replaces
    // "HOME=/root".
    for (char** p = environ; *p; ++p) {
        bool bReplaced = false;
        for (const std::string& entry : environment) bReplaced = bReplaced || variableName(entry) == variableName(*p);
        if (!bReplaced) env.push_back(*p);
    }
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(&entry[0]);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, strLogFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child runs these actions in order, so descriptor 2 is already the log when 1 is
    // duplicated from it.
    if (bOutputToLog)
        posix_spawn_file_actions_adddup2(&actions, 2, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int nError = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return nError == 0 ? pid : -1;
}

int waitForProgram(pid_t pid, int nSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
    int nStatus = 0;
    while (waitpid(pid, &nStatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Blocks until the killed child is reaped, so no zombie stays behind.
            waitpid(pid, &nStatus, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Exit code 3 gives 3; an end by SIGKILL (9) gives 137.
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128 + WTERMSIG(nStatus);
}

std::string readTextFile(const std::string& strPath)
{
    std::ifstream file(strPath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace testsupport
