#ifndef TESTS_STARTUP_STARTUPFIXTURE_H
#define TESTS_STARTUP_STARTUPFIXTURE_H

// The client launched as the desktop shell launches it, against the scripted game server on loopback,
// on a manual clock. Every singleton the launch makes is new for the test and ends, by the client's own
// exit, before the engine.

#include <gtest/gtest.h>

#include <functional>

#include "CoreNetwork/Net.h"
#include "CoreUI/UIFace.h"
#include "GameScene/TGameScene.h"
#include "GameScene/TouchModel.h"
#include "support/ScriptedGameServer.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

class GameController;
class IGameScene;

// A game scene for the tests that go on from the login into the game.
class PlayScene : public TGameScene<UIFace, TouchModel>
{
};

class StartupFixture : public ::testing::Test
{
protected:
    static const int kWaitMs = 10000;

    StartupFixture();
    ~StartupFixture() override;

    // The application delegate's launch: loadGame, startGame, the account and analytics services.
    void launch();
    // Launches, lets the login view's channel login answer, taps its enter button and runs frames until
    // the game server accepted the login.
    void launchAndLogIn();
    // Runs frames without moving time until the condition holds; false on the bound.
    bool pumpUntil(const std::function<bool()>& reached, int milliseconds = kWaitMs);
    // Moves the manual clock, running the frames that fit.
    void advance(double seconds) { m_harness.advance(seconds); }
    // The shell's way out and back: the four lifecycle events, the wall clock moved meanwhile.
    void stayAway(double seconds);

    cocos2d::testing::TouchDriver m_touches;

    GameController* controller();
    NetWorkCtrl* network();
    IGameScene* loginScene();
    IGameScene* runScene();

    cocos2d::testing::Harness m_harness;
    testsupport::ScriptedGameServer m_server;
};

#endif
