#pragma once

// Runs a program of the build as a child process, its standard error (the client's log) going to a
// file, standard output to nowhere unless asked for, for the tests that run the client or the scenario runner whole.

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

// Starts argv[0] with the arguments and the environment plus (or in place of) the given "NAME=VALUE"
// entries; -1 when it could not start. With bOutputToLog its standard output goes to the log file too
// (a server that names its port there).
pid_t startProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                   const std::string& strLogFile, bool bOutputToLog = false);

// The exit status, 128 + the signal when a signal ended it, or -1 when it did not end within the bound
// (it is killed then).
int waitForProgram(pid_t pid, int nSeconds);

// The whole file, "" when it cannot be read.
std::string readTextFile(const std::string& strPath);

}  // namespace testsupport
