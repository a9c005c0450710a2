#pragma once

#include <functional>
#include <string>
#include <vector>

#include "CoreNetwork/Net.h"
#include "LiveBattleFixture.h"
#include "support/ScriptedGameServer.h"

// A battle over a real connection: the scripted game server on loopback, with its account reply, and
// the client's network controller started against it. Tests add the server's script and log in.
class LoopbackBattleFixture : public LiveBattleFixture
{
protected:
    LoopbackBattleFixture();
    ~LoopbackBattleFixture() override;

    // Logs in at the server; false when the login does not come back in time.
    bool logIn();
    // Frames, each after the network thread had a moment, until the condition holds; a real-time bound.
    bool runUntilNet(const std::function<bool()>& reached);
    // The requests of the battle's modules (fight and map) as the server read them, "module.method".
    std::vector<std::string> battleRequests() const;

    testsupport::ScriptedGameServer m_server;
    NetWorkCtrl m_ctrl;
};
