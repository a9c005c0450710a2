// Cost of one director frame (scheduler, actions, touches, scene visit) as a share of the 33.3 ms frame
// budget of 30 frames per second: the scene a battle shows, and plain nodes each running an action at
// 100, 1,000 and 10,000 nodes as the scaling curve. A slow frame is a stutter whatever the median says,
// so the 10,000-node frame is also held at its 90th percentile over every frame of every repetition,
// each frame timed on its own (CPU time of the thread).

#include <benchmark/benchmark.h>


#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCArmature.h"
#include "CCArmatureAnimation.h"
#include "CCArmatureDataManager.h"
#include "CCDirector.h"
#include "CCLabelAtlas.h"
#include "CCLabelTTF.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCNode.h"
#include "CCPointExtension.h"
#include "CCProgressTimer.h"
#include "CCScene.h"
#include "CCSprite.h"
#include "support/FigureReport.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

using namespace cocos2d;
using cocos2d::extension::CCArmature;
using cocos2d::extension::CCArmatureDataManager;

namespace {

const int kNodeCounts[] = {100, 1000, 10000};
const bench::Goal kPlainNodesGoal{0.02, 0};
const bench::Goal kBattleGoal{0.01, 0};
const int kHeldNodeCount = 10000;
const double kFrameBudgetSeconds = 1.0 / 30;

// The share of the budget below which that part of the frames stayed.
double shareAtPercentile(std::vector<double> seconds, double part)
{
    std::sort(seconds.begin(), seconds.end());
    const std::size_t index = static_cast<std::size_t>(part * static_cast<double>(seconds.size() - 1) + 0.5);
    return seconds[index] / kFrameBudgetSeconds;
}

// The percentiles of every frame timed, against the goal the 90th is held to.
void printFramePercentiles(const std::string& label, const std::vector<double>& seconds, const bench::Goal& goal)
{
    if (seconds.empty()) return;
    const double p90 = shareAtPercentile(seconds, 0.9);
    char text[160];
    std::snprintf(text, sizeof text, "p50 %.2f %%, p90 %.2f %%, p99 %.2f %%, max %.2f %% of %zu frames, goal p90 <= %.2f %% %s",
                  shareAtPercentile(seconds, 0.5) * 100, p90 * 100, shareAtPercentile(seconds, 0.99) * 100,
                  shareAtPercentile(seconds, 1.0) * 100, seconds.size(), goal.atMost * 100,
                  bench::verdict(p90 <= goal.atMost));
    bench::printFigureLine(label, bench::formatSeconds(p90 * kFrameBudgetSeconds),
                           "frame budget " + bench::formatSeconds(kFrameBudgetSeconds), text);
}

// Every node walks back and forth for ever, at its own phase so that the sequences switch at different
// frames.
CCScene* makeScene(int nodes)
{
    CCScene* pScene = CCScene::create();
    for (int i = 0; i < nodes; ++i) {
        CCNode* pNode = CCNode::create();
        pNode->setPosition(ccp(static_cast<float>(i % 960), static_cast<float>(i % 640)));
        const float duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
        pNode->runAction(CCRepeatForever::create(CCSequence::create(
            CCMoveBy::create(duration, ccp(40, 0)), CCMoveBy::create(duration, ccp(-40, 0)), NULL)));
        pScene->addChild(pNode);
    }
    return pScene;
}

const char* const kSkins[] = {"10001", "40001"};
const char* const kBarImage = "android/ui/Loading2/progress_fill.png";
const char* const kBarBackImage = "android/ui/Loading2/progress_bg.png";
const char* const kDigits = "android/ui/Loading2/num_percent.png";
const char* const kEffectImages[] = {"android/animation/skill/effect_fire0.png",
                                     "android/animation/skill/effect_heal0.png"};
const char* const kButtonImage = "android/ui/Common/Common0.png";
const int kUnits = 18;
const int kEffectSprites = 300;
const int kHitsPerFrame = 3;

// The battle as the screen shows it: 18 units (an armature playing, a shadow, health and anger bars, a
// name and a health figure), a few hundred effect sprites with actions, damage figures that rise and
// go, and a menu of skill buttons. Each frame a button is tapped, every unit's health figure is
// rewritten and new damage figures appear.
class BattleScene
{
public:
    explicit BattleScene(cocos2d::testing::Harness& harness) : m_harness(harness)
    {
        for (const char* skin : kSkins) {
            CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(
                (std::string("android/animation/monster/") + skin + ".ExportJson").c_str());
        }
        m_pScene = CCScene::create();
        for (int i = 0; i < kUnits; ++i) addUnit(i);
        for (int i = 0; i < kEffectSprites; ++i) addEffect(i);
        addMenu();
    }

    CCScene* scene() { return m_pScene; }

    void frame()
    {
        ++m_nFrame;
        m_touch.tap(m_buttonPoint);
        for (std::size_t i = 0; i < m_healthFigures.size(); ++i) {
            const int health = 250000 - static_cast<int>((m_nFrame * 37 + i * 101) % 250000);
            m_healthFigures[i]->setString(std::to_string(health).c_str());
            m_healthBars[i]->setPercentage(static_cast<float>(health) / 2500.0f);
        }
        for (int hit = 0; hit < kHitsPerFrame; ++hit) {
            const CCPoint at = m_unitPoints[(m_nFrame * kHitsPerFrame + hit) % kUnits];
            CCLabelAtlas* pDamage =
                CCLabelAtlas::create(std::to_string(100 + (m_nFrame * 7919 + hit) % 40000).c_str(), kDigits, 20, 28, '0');
            pDamage->setPosition(ccpAdd(at, ccp(0, 60)));
            pDamage->runAction(CCSequence::create(
                CCSpawn::create(CCMoveBy::create(0.8f, ccp(0, 50)), CCFadeOut::create(0.8f), NULL),
                CCRemoveSelf::create(), NULL));
            m_pScene->addChild(pDamage, 10);
        }
        m_harness.step(1);
    }

    void onButton(CCObject*) { ++m_nTaps; }
    int taps() const { return m_nTaps; }

private:
    // A target for the menu's callback.
    class Tapped : public CCObject
    {
    public:
        explicit Tapped(BattleScene* pOwner) : m_pOwner(pOwner) {}
        void onTap(CCObject* pSender) { m_pOwner->onButton(pSender); }

    private:
        BattleScene* m_pOwner;
    };

    void addUnit(int index)
    {
        const int side = index / 9;
        const int slot = index % 9;
        const CCPoint at(side == 0 ? 160 + (slot / 3) * 110 : 800 - (slot / 3) * 110, 150 + (slot % 3) * 140);
        m_unitPoints.push_back(at);
        CCNode* pUnit = CCNode::create();
        pUnit->setPosition(at);
        CCSprite* pShadow = CCSprite::create(kBarBackImage);
        pShadow->setScaleX(0.5f);
        pUnit->addChild(pShadow);
        CCArmature* pArmature = CCArmature::create(kSkins[side]);
        pArmature->getAnimation()->play(slot % 3 == 0 ? "attack" : "stand");
        pUnit->addChild(pArmature);
        CCSprite* pBack = CCSprite::create(kBarBackImage);
        pBack->setPosition(ccp(0, 90));
        pUnit->addChild(pBack);
        for (int bar = 0; bar < 2; ++bar) {
            CCProgressTimer* pBar = CCProgressTimer::create(CCSprite::create(kBarImage));
            pBar->setType(kCCProgressTimerTypeBar);
            pBar->setMidpoint(ccp(0, 0.5f));
            pBar->setBarChangeRate(ccp(1, 0));
            pBar->setPercentage(100);
            pBar->setPosition(ccp(0, 90 - bar * 10));
            pUnit->addChild(pBar);
            if (bar == 0) m_healthBars.push_back(pBar);
        }
        CCLabelTTF* pName = CCLabelTTF::create(side == 0 ? "Hero" : "Monster", "Arial", 14);
        pName->setPosition(ccp(0, 110));
        pUnit->addChild(pName);
        CCLabelAtlas* pHealth = CCLabelAtlas::create("250000", kDigits, 20, 28, '0');
        pHealth->setScale(0.5f);
        pHealth->setPosition(ccp(-30, 120));
        pUnit->addChild(pHealth);
        m_healthFigures.push_back(pHealth);
        m_pScene->addChild(pUnit, 1);
    }

    void addEffect(int index)
    {
        CCSprite* pEffect = CCSprite::create(kEffectImages[index % 2]);
        pEffect->setPosition(ccp(static_cast<float>((index * 37) % 960), static_cast<float>((index * 53) % 640)));
        const float duration = 0.4f + static_cast<float>(index % 5) * 0.2f;
        pEffect->runAction(CCRepeatForever::create(CCRotateBy::create(duration, 360)));
        pEffect->runAction(CCRepeatForever::create(CCSequence::create(
            CCSpawn::create(CCScaleTo::create(duration, 1.5f), CCFadeTo::create(duration, 80), NULL),
            CCSpawn::create(CCScaleTo::create(duration, 1.0f), CCFadeTo::create(duration, 255), NULL),
            CCMoveBy::create(duration, ccp(10, 0)), CCMoveBy::create(duration, ccp(-10, 0)), NULL)));
        m_pScene->addChild(pEffect, 5);
    }

    void addMenu()
    {
        m_pTapped = new Tapped(this);
        m_pTapped->autorelease();
        m_pTapped->retain();
        CCMenu* pMenu = CCMenu::create();
        for (int i = 0; i < 4; ++i) {
            CCMenuItemImage* pItem = CCMenuItemImage::create(kButtonImage, kButtonImage, m_pTapped,
                                                             menu_selector(Tapped::onTap));
            pMenu->addChild(pItem);
        }
        pMenu->alignItemsHorizontallyWithPadding(10);
        pMenu->setPosition(ccp(480, 60));
        m_pScene->addChild(pMenu, 20);
        m_pScene->addTouchableNode(pMenu);
        CCNode* pFirst = static_cast<CCNode*>(pMenu->getChildren()->objectAtIndex(0));
        m_buttonPoint = pMenu->convertToWorldSpace(pFirst->getPosition());
    }

public:
    ~BattleScene()
    {
        if (m_pTapped) m_pTapped->release();
    }

private:
    cocos2d::testing::Harness& m_harness;
    cocos2d::testing::TouchDriver m_touch;
    CCScene* m_pScene = nullptr;
    Tapped* m_pTapped = nullptr;
    CCPoint m_buttonPoint;
    std::vector<CCPoint> m_unitPoints;
    std::vector<CCLabelAtlas*> m_healthFigures;
    std::vector<CCProgressTimer*> m_healthBars;
    unsigned long m_nFrame = 0;
    int m_nTaps = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    cocos2d::testing::Harness harness;
    harness.setResourceRoot(GAME_RESOURCE_ROOT "/");
    std::vector<bench::Figure> figures;
    benchmark::RegisterBenchmark("frame battle", [&harness](benchmark::State& state) {
        harness.captureLog().clear();
        BattleScene battle(harness);
        harness.runScene(battle.scene());
        battle.frame();
        // A missing picture or armature is logged: the scene would then be lighter than a battle's.
        if (!harness.captureLog().lines().empty()) {
            state.SkipWithError(("setting up the battle logged: " + harness.captureLog().lines().front()).c_str());
            return;
        }
        for (auto _ : state) {
            battle.frame();
        }
        if (battle.taps() <= static_cast<int>(state.iterations())) {
            state.SkipWithError("the menu did not take every tap");
        }
        harness.runScene(CCScene::create());
        harness.drainPool();
    });
    figures.push_back({"frame battle: 18 units, 300 effects, taps", "frame battle",
                       "frame budget", bench::Compare::FrameBudget, "", 1.0, kBattleGoal});
    std::vector<double> heldFrames;
    // Room for every frame of a long run, so that growing the list never falls into a frame.
    heldFrames.reserve(1 << 20);
    for (int nodes : kNodeCounts) {
        const std::string name = "frame " + std::to_string(nodes) + " nodes";
        benchmark::RegisterBenchmark(name.c_str(), [nodes, &harness, &heldFrames](benchmark::State& state) {
            harness.runScene(makeScene(nodes));
            if (nodes == kHeldNodeCount) {
                for (auto _ : state) {
                    const double start = bench::threadSeconds();
                    harness.step(1);
                    heldFrames.push_back(bench::threadSeconds() - start);
                }
            } else {
                for (auto _ : state) {
                    harness.step(1);
                }
            }
            harness.runScene(CCScene::create());
            harness.drainPool();
        });
        figures.push_back({name + " each running an action", name, "frame budget", bench::Compare::FrameBudget,
                           "", 1.0, nodes == kHeldNodeCount ? kPlainNodesGoal : bench::Goal()});
    }
    const int status = bench::runFigures(argc, argv, figures);
    printFramePercentiles("frame " + std::to_string(kHeldNodeCount) + " nodes, every frame timed", heldFrames,
                          kPlainNodesGoal);
    return status;
}
