/*
 * Brings up the game world the shop tests share and lets them answer recorded requests. The
 * constructor starts the world first, then hooks in the fixture's recorders and starts the charge
 * manager; the destructor unhooks both recorders.
 */
#include "RechargeWorld.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "GameData/TipVo.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "support/FeatureWorld.h"
#include "TestPaths.h"

RechargeWorld::RechargeWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, kOwnId);
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    charge()->startRun();
    charge()->m_chargeEvents.addNotifyInterface(&m_events);
    m_harness.captureLog().clear();
}

RechargeWorld::~RechargeWorld()
{
    if (ChargeManager* pCharge = Singleton<ChargeManager>::peekInstance()) pCharge->m_chargeEvents.removeNotifyInterface(&m_events);
    // The manager holds a bare pointer to this fixture's member, so it is taken back before the
    // member is destroyed.
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
}

ChargeManager* RechargeWorld::charge()
{
    return Singleton<ChargeManager>::instance();
}

void RechargeWorld::replyTo(std::size_t nRequest, const std::string& strHex)
{
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_LT(nRequest, m_sink.requests().size());
    m_sink.deliverReply(nRequest, testsupport::fromHex(strHex));
}

std::string RechargeWorld::tipOf(int nCode)
{
    TipsManager* pTips = Singleton<TipsManager>::instance();
    TipVo* pTip = pTips->getTipVoByCode("23_" + std::to_string(nCode));
    if (!pTip) pTip = pTips->getTipVoByCode("0_" + std::to_string(nCode));
    return pTip ? pTip->getTips() : "";
}

int RechargeWorld::logLinesReading(const std::string& strText)
{
    // Compares whole lines, so a line that merely contains the text is not counted.
    const std::vector<std::string>& lines = m_harness.captureLog().lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), strText));
}
