#ifndef TESTS_TEAM_TEAMWORLD_H
#define TESTS_TEAM_TEAMWORLD_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameGuider/GameNotify.h"
#include "cocos2d.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"
#include "support/BoardLooks.h"
#include "support/PostedHooks.h"
#include "support/GameWorld.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttribute;

class NewTeamPanel;
class UIBoard;
class PetItemCell;
class SummonPetVo;

// Heroes of the shipped world by identity.
const int kEmberFox = 10001;
const int kThornWolf = 10004;

// The shipped world as the scripted server gives it: the role (level 30, king 1 at star 1, 10 gold) owns
// Ember Fox, Stone Golem and Tide Sprite, the first two on the battle formation; its backpack holds all of
// Thorn Wolf's soul stones and one short of Frost Owl's; Sand Viper cannot be recruited. Requests go to
// the recording sink.
class TeamWorld : public ::testing::Test
{
public:
    // The board is among those on screen.
    static bool shown(UIBoard* pBoard) { return testsupport::isBoardShown(pBoard); }
    // The shipped text of a key.
    static std::string textOf(const char* pszKey);

protected:
    TeamWorld();
    ~TeamWorld() override;

    // Replies to the request of that index with the body.
    void reply(std::size_t nIndex, const testsupport::Bytes& body);
    void ownScriptedHeroes();
    // A hero list built and kept for the test, in the running scene.
    NewTeamPanel* openList();
    // The row of a PetConfig id, or the king's (0); null when the list lacks it.
    static SummonPetVo* rowOf(NewTeamPanel* pList, int nPetId);
    // A cell showing the row, kept for the test.
    PetItemCell* cellOf(SummonPetVo* pRow);
    void pumpFrames(int nFrames) { m_harness.step(nFrames); }

    testsupport::RecordingRequestSink m_sink;
    testsupport::PostedHooks m_hooks;
    cocos2d::testing::Harness m_harness;
    std::vector<cocos2d::CCNode*> m_kept;
};

#endif
