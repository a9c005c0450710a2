// Cost of one director frame (scheduler, actions, scene visit) over a scene of N nodes that each run
// an action, as a share of the 33.3 ms frame budget of 30 frames per second.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CCActionInterval.h"
#include "CCNode.h"
#include "CCPointExtension.h"
#include "CCScene.h"
#include "support/FigureReport.h"
#include "testing/Harness.h"

using namespace cocos2d;

namespace {

const int kNodeCounts[] = {100, 1000, 10000};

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

}  // namespace

int main(int argc, char** argv)
{
    cocos2d::testing::Harness harness;
    std::vector<bench::Figure> figures;
    for (int nodes : kNodeCounts) {
        const std::string name = "frame " + std::to_string(nodes) + " nodes";
        benchmark::RegisterBenchmark(name.c_str(), [nodes, &harness](benchmark::State& state) {
            harness.runScene(makeScene(nodes));
            for (auto _ : state) {
                harness.step(1);
            }
            harness.runScene(CCScene::create());
            harness.drainPool();
        });
        figures.push_back(
            {name + " each running an action", name, "frame budget", bench::Compare::FrameBudget});
    }
    return bench::runFigures(argc, argv, figures);
}
