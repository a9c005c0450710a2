#ifndef TESTS_FORMATION_FORMATIONFIXTURE_H
#define TESTS_FORMATION_FORMATIONFIXTURE_H

// Formations on the shipped sample tables and texts, with a roster of hand-made heroes and the own role,
// against the recording request seam. Every singleton reached is destroyed after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModule/GameTeam/FormationEvents.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"
#include "support/GameWorld.h"
#include "support/ShownTip.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttribute;

class FormationManager;

// The own role of every test: player id, level 30, king 10101 at star 1 and quality step 1.
const long long kOwnPlayerId = 777;

class FormationFixture : public ::testing::Test
{
protected:
    FormationFixture();
    ~FormationFixture() override;

    // An owned hero of a "PetConfig" base id (10001 to 10003) with its speed and fight-capacity
    // attributes, applied as a server record is.
    void addPet(long long llServerId, int nBaseId, int nSpeed, int nCapacity);
    // "module.method" of every recorded request.
    std::vector<std::string> sentRequests() const { return m_sink.sentRequests(); }

    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
};

// Writes every formation event by its name; the position view also notes the speed index the own order
// gives the unit named in m_llWatchedId, as a listener reads it.
class RecordingFormationEvents : public IGameFormationEvent
{
public:
    void onUpdateFormationMainView() override { m_events.push_back("mainView"); }
    void onUpdatePositionView() override;
    void onUpdateLevelUp() override { m_events.push_back("levelUp"); }
    void onUpdateFormationError() override { m_events.push_back("error"); }
    void onRespOtherFormat(const FormationProtocol::FormationInfoVO&) override { m_events.push_back("other"); }
    void onSelfDefenseFormat(const FormationProtocol::FormationInfoVO&) override { m_events.push_back("selfDefense"); }
    void onRespDefenseFormat(const FormationProtocol::FormationInfoVO&) override { m_events.push_back("defense"); }
    void onSaveDefenseFormat(const int& nResult) override { m_events.push_back("save:" + std::to_string(nResult)); }

    std::vector<std::string> m_events;
    long long m_llWatchedId = 0;
};

#endif
