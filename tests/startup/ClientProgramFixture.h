#pragma once

// The client program itself, as the run command starts it, against a scripted game server on loopback:
// the program's log goes to a file of a folder of the test's own.

#include <gtest/gtest.h>

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/ScriptedGameServer.h"
#include "testing/TempDir.h"

class ClientProgramFixture : public ::testing::Test
{
protected:
    ClientProgramFixture();

    // Starts the client with its log going to a file; the run command's options plus these, in the
    // environment plus (or in place of) the given "NAME=VALUE" entries.
    pid_t start(const std::vector<std::string>& extra, const std::vector<std::string>& environment = {});

    // The exit status, or -1 when it did not end within the bound (it is killed then).
    int waitForExit(pid_t pid, int nSeconds = 60);

    // Waits (bounded) until the log holds the text: the client runs in real time, so what it reaches
    // within a number of frames depends on the machine; the tests wait for what it reaches instead.
    bool waitForLogLine(const std::string& text, int nSeconds = 60);

    // Asks the client to quit, as a signal from outside does, and expects it to stop cleanly.
    void quit(pid_t pid);

    std::string logFile() const { return m_dir.path() + "client.log"; }
    std::string log() const;

    // Each line in order, each after the one before.
    void expectInOrder(const std::vector<std::string>& lines);

    cocos2d::testing::TempDir m_dir;
    testsupport::ScriptedGameServer m_server;
};
