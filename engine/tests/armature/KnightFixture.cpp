/*
 * Prepares the files the armature tests load and turns armature callbacks into text lines. SetUp
 * fills a temporary folder and makes it the resource root, which must precede any load of kFile.
 * knightOnStage relies on that and reuses one scene across calls.
 */
#include "KnightFixture.h"

#include "testing/PngFixture.h"
#include "TestPaths.h"

#include <fstream>
#include <sstream>

USING_NS_CC;
USING_NS_CC_EXT;

namespace knight {

namespace {

// A file that cannot be opened gives an empty string, which SetUp reports as a failure.
std::string readFixture(const std::string& name)
{
    std::ifstream in(std::string(GAME_TEST_DIR) + "/../fixtures/armature/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void KnightTest::SetUp()
{
    for (const char* name : {kFile, "knight0.plist"}) {
        const std::string text = readFixture(name);
        ASSERT_FALSE(text.empty()) << name;
        ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file(name), text));
    }
    ASSERT_TRUE(cocos2d::testing::writePng(m_resources.file("knight0.png"), 128, 64));
    m_harness.setResourceRoot(m_resources.path());
}

CCArmature* KnightTest::knightOnStage()
{
    // Each call adds to the file's load count, so two knights need two removals.
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(kFile);
    if (!m_pScene) {
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
    }
    CCArmature* pArmature = CCArmature::create("knight");
    m_pScene->addChild(pArmature);
    return pArmature;
}

void EventRecorder::onFrame(CCBone* bone, const char* event, int originFrame, int currentFrame)
{
    std::ostringstream line;
    // For example "frame body:hit 5 6": bone, event, key frame, current frame.
    line << "frame " << bone->getName() << ":" << event << " " << originFrame << " " << currentFrame;
    m_events.push_back(line.str());
}

void EventRecorder::onMovement(CCArmature* armature, MovementEventType type, const char* movementID)
{
    (void)armature;
    static const char* const kNames[] = {"START", "COMPLETE", "LOOP_COMPLETE"};
    // The enum value is the index, so kNames must keep the order of MovementEventType.
    m_events.push_back(std::string("movement ") + kNames[type] + " " + movementID);
}

void EventRecorder::listenTo(CCArmature* armature)
{
    armature->getAnimation()->setFrameEventCallFunc(this, frameEvent_selector(EventRecorder::onFrame));
    armature->getAnimation()->setMovementEventCallFunc(this,
                                                       movementEvent_selector(EventRecorder::onMovement));
}

}  // namespace knight
