/*
 * Starts a feature world with the arena manager running, feeds that manager replies and pushes,
 * and reads back its tips. The constructor hooks the event and analytics recorders into
 * singletons; the destructor unhooks them, because both are members that die with the fixture.
 * Bytes arrive as hex text, and shown tips are found by matching log lines against the tip table's
 * texts.
 */
#include "ArenaWorld.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "GameData/TipVo.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "SimpleAudioEngine.h"
#include "support/FeatureWorld.h"
#include "TestPaths.h"

void RecordingArenaEvents::backRemoveFightCd()
{
    m_llNextFightTimeAtRemoval = Singleton<ArenaManager>::instance()->getNextFightTime();
    add("cdRemoved");
}

ArenaWorld::ArenaWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, kOwnId);
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    arena()->startRun();
    arena()->getArenaNotify().addNotifyInterface(&m_events);
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    // Both logs are cleared last, so that whatever the start-up itself logged or played does not
    // count in a test.
    m_harness.captureLog().clear();
}

ArenaWorld::~ArenaWorld()
{
    if (ArenaManager* pArena = Singleton<ArenaManager>::peekInstance())
        pArena->getArenaNotify().removeNotifyInterface(&m_events);
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
}

ArenaManager* ArenaWorld::arena()
{
    return Singleton<ArenaManager>::instance();
}

void ArenaWorld::replyTo(std::size_t nRequest, const std::string& strHex)
{
    // A missing request fails the test and leaves this method only; the calling test body runs on.
    ASSERT_LT(nRequest, m_sink.requests().size());
    m_sink.deliverReply(nRequest, testsupport::fromHex(strHex));
}

void ArenaWorld::push(const std::string& strHex)
{
    testsupport::RecordingRequestSink::deliverPush(16, testsupport::fromHex(strHex));
}

std::string ArenaWorld::tipOf(int nCode)
{
    TipsManager* pTips = Singleton<TipsManager>::instance();
    TipVo* pTip = pTips->getTipVoByCode("16_" + std::to_string(nCode));
    if (!pTip) pTip = pTips->getTipVoByCode("0_" + std::to_string(nCode));
    return pTip ? pTip->getTips() : "";
}

std::vector<std::string> ArenaWorld::shownTips(const std::vector<int>& candidateCodes)
{
    std::vector<std::string> texts;
    for (int nCode : candidateCodes) texts.push_back(tipOf(nCode));
    std::vector<std::string> shown;
    // A code without a text puts "" among the texts, so blank log lines are skipped lest they
    // match it.
    for (const std::string& strLine : m_harness.captureLog().lines())
        if (!strLine.empty() && std::find(texts.begin(), texts.end(), strLine) != texts.end()) shown.push_back(strLine);
    return shown;
}
