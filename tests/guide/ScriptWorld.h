#pragma once

// The built-in guide script in the feature world: a player of a chosen level, the script started, a node of
// the running scene to post with every start event, and the analytics stand-in.

#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCScene.h"
#include "CoreData/KeyValue.h"
#include "Common/Singleton.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuiderAbstract.h"
#include "GameGuider/Steps/GroupA.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "support/FeatureWorld.h"
#include "support/RecordingAnalytics.h"
#include "testing/Harness.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

class ScriptWorld : public ::testing::Test
{
protected:
    void SetUp() override { startWorld(777); }

    void TearDown() override
    {
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
        if (m_pTarget) m_pTarget->release();
        m_pTarget = nullptr;
    }

    void startWorld(long long llPlayerId)
    {
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 40, llPlayerId);
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
        if (m_pTarget) m_pTarget->release();
        m_pTarget = cocos2d::CCNode::create();
        m_pTarget->retain();
        m_pTarget->setContentSize(cocos2d::CCSize(100, 40));
        m_pTarget->setPosition(cocos2d::CCPoint(300, 200));
        cocos2d::CCDirector::sharedDirector()->getRunningScene()->addChild(m_pTarget);
    }

    GameGuider* guider() { return Singleton<GameGuider>::instance(); }

    void startScript()
    {
        guider()->setScript([](GameGuider*) { makeGroupA(); });
        guider()->startGuider();
    }

    // Group g of the script (1 to 23) while it is registered.
    GuiderGroup* group(int nGroup) { return guider()->getGroups().at(static_cast<std::size_t>(nGroup - 1)); }

    // A start event comes with the target node, an end event with none.
    void postStart(const char* pszName) { GameNotify::postNotification(pszName, m_pTarget, nullptr); }
    void postEnd(const char* pszName) { GameNotify::postNotification(pszName, nullptr, nullptr); }

    // The start name of the live step of the active group, or "" when none is live.
    std::string liveStep()
    {
        GuiderGroup* pActive = guider()->getActiveGroup();
        GuiderTrigger* pLive = pActive ? pActive->getLiveStep() : nullptr;
        return pLive ? pLive->getStartName() : "";
    }

    RecordingAnalytics m_analytics;
    cocos2d::testing::Harness m_harness;
    cocos2d::CCNode* m_pTarget = nullptr;
};
