/*
 * Exercises loading and unloading of armature files through the shared armature data manager:
 * plain and asynchronous loads, load counts, malformed input and two editor-made files.
 * KnightTest::SetUp first writes the knight file, its plist and its sheet image into a temporary
 * folder and makes that the resource root, so relative names such as kFile resolve to fresh
 * copies. A test then loads a file and looks up the results by name in the manager and the sprite
 * frame cache, which are shared singletons. The asynchronous tests run a scene, queue requests and
 * count the ticks they drive with m_harness.step.
 */
#include "KnightFixture.h"

#include "testing/EditorFixtures.h"
#include "testing/PngFixture.h"

#include <cmath>
#include <fstream>

USING_NS_CC;
USING_NS_CC_EXT;

namespace knight {
namespace {

class ArmatureDataManagerTest : public KnightTest
{
protected:
    CCArmatureDataManager* manager() { return CCArmatureDataManager::sharedArmatureDataManager(); }
    CCSpriteFrameCache* frames() { return CCSpriteFrameCache::sharedSpriteFrameCache(); }
};

TEST_F(ArmatureDataManagerTest, LoadRegistersTheDataOfTheFileAndItsSheet)
{
    manager()->addArmatureFileInfo(kFile);

    CCArmatureData* pArmature = manager()->getArmatureData("knight");
    ASSERT_NE(pArmature, nullptr);
    // The three bones are body, weapon and anchor, each looked up below.
    EXPECT_EQ(pArmature->boneDataDic.count(), 3u);
    CCBoneData* pBody = pArmature->getBoneData("body");
    ASSERT_NE(pBody, nullptr);
    EXPECT_FLOAT_EQ(pBody->x, 15.0f);
    EXPECT_FLOAT_EQ(pBody->y, -0.25f);
    ASSERT_EQ(pBody->displayDataList.count(), 2u);
    EXPECT_EQ(pBody->getDisplayData(1)->displayName, "knight_body_b.png");
    EXPECT_NE(dynamic_cast<CCSpriteDisplayData*>(pBody->getDisplayData(1)), nullptr);
    // Index 2 is one past the end of the two displays; the lookup answers with null, so callers
    // can probe an index without checking the count first.
    EXPECT_EQ(pBody->getDisplayData(2), nullptr);
    EXPECT_EQ(pArmature->getBoneData("weapon")->parentName, "body");
    // A bone may have no displays at all. It is still registered and its list is empty.
    EXPECT_EQ(pArmature->getBoneData("anchor")->displayDataList.count(), 0u);

    CCAnimationData* pAnimation = manager()->getAnimationData("knight");
    ASSERT_NE(pAnimation, nullptr);
    EXPECT_EQ(pAnimation->movementNames, (std::vector<std::string>{"walk", "attack"}));
    CCMovementData* pAttack = pAnimation->getMovement("attack");
    ASSERT_NE(pAttack, nullptr);
    EXPECT_EQ(pAttack->duration, 10);
    EXPECT_FALSE(pAttack->loop);
    EXPECT_TRUE(pAnimation->getMovement("walk")->loop);
    EXPECT_EQ(pAnimation->getMovement("walk")->durationTo, 2);
    CCMovementBoneData* pAttackBody = pAttack->getMovementBoneData("body");
    ASSERT_NE(pAttackBody, nullptr);
    ASSERT_EQ(pAttackBody->frameList.count(), 3u);
    CCFrameData* pHit = pAttackBody->getFrameData(1);
    EXPECT_EQ(pHit->frameID, 5);
    EXPECT_EQ(pHit->strEvent, "hit");
    EXPECT_EQ(pHit->displayIndex, 1);
    // Durations run to the next key frame, the last one to the movement's end.
    EXPECT_EQ(pHit->duration, 4);
    // The hit starts at frame 5 and lasts 4, so the last key frame sits at 9 and has 10 - 9 = 1
    // frame left.
    EXPECT_EQ(pAttackBody->getFrameData(2)->duration, 1);
    // A display index of -1 is a legal value that names no entry of the display list.
    EXPECT_EQ(pAttack->getMovementBoneData("weapon")->getFrameData(1)->displayIndex, -1);
    EXPECT_EQ(pAttack->getMovementBoneData("weapon")->getFrameData(0)->strEvent, "");

    // Texture data is keyed without the file extension, while the sprite frame cache at the end of
    // this test is asked for the name with ".png".
    CCTextureData* pTexture = manager()->getTextureData("knight_sword");
    ASSERT_NE(pTexture, nullptr);
    EXPECT_FLOAT_EQ(pTexture->height, 50.0f);
    EXPECT_FLOAT_EQ(pTexture->pivotY, 0.1f);

    EXPECT_NE(frames()->spriteFrameByName("knight_sword.png"), nullptr);
}

TEST_F(ArmatureDataManagerTest, LoadsAreCountedPerFile)
{
    manager()->addArmatureFileInfo(kFile);
    manager()->addArmatureFileInfo(kFile);
    EXPECT_EQ(manager()->getFileLoadCount(kFile), 2);
    CCArmature* pMadeBefore = CCArmature::create("knight");
    // The factory returns an autoreleased object, so the test takes its own reference to keep the
    // armature usable until the release below, whatever happens to the manager's data.
    pMadeBefore->retain();

    manager()->removeArmatureFileInfo(kFile);
    // The count went from 2 to 1, so one user of the file is left and neither the data nor the
    // sheet's frames may go yet.
    EXPECT_NE(manager()->getArmatureData("knight"), nullptr);
    EXPECT_NE(frames()->spriteFrameByName("knight_sword.png"), nullptr);

    manager()->removeArmatureFileInfo(kFile);
    // The second removal takes the count to 0. Only now do the armature, animation and texture
    // data go, together with the sprite frames of the sheet.
    EXPECT_EQ(manager()->getArmatureData("knight"), nullptr);
    EXPECT_EQ(manager()->getAnimationData("knight"), nullptr);
    EXPECT_EQ(manager()->getTextureData("knight_sword"), nullptr);
    EXPECT_EQ(frames()->spriteFrameByName("knight_sword.png"), nullptr);
    EXPECT_EQ(manager()->getFileLoadCount(kFile), 0);

    // An unknown file is ignored, and an armature made earlier keeps its data.
    manager()->removeArmatureFileInfo(kFile);
    manager()->removeArmatureFileInfo("never-loaded.ExportJson");
    EXPECT_NE(pMadeBefore->getArmatureData(), nullptr);
    EXPECT_EQ(pMadeBefore->getAnimation()->getMovementCount(), 2);
    // Playing looks the movement up in the animation data, which the manager has already dropped.
    // An armature that had lost its movements would fail an assertion here, as the unknown
    // armature does in UnknownNameGivesAnEmptyArmature.
    EXPECT_NO_THROW(pMadeBefore->getAnimation()->play("attack"));
    pMadeBefore->release();

    // A new load parses the file again.
    manager()->addArmatureFileInfo(kFile);
    EXPECT_NE(manager()->getArmatureData("knight"), nullptr);
    // The count restarts at 1. Had the surplus removal above taken it from 0 to -1, this load
    // would have brought it to 0 only.
    EXPECT_EQ(manager()->getFileLoadCount(kFile), 1);
}

TEST_F(ArmatureDataManagerTest, SheetTexturesTakeTheDefaultPixelFormat)
{
    // The default format is global and is read when a texture is created, so it has to be set
    // before the load.
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA4444);
    manager()->addArmatureFileInfo(kFile);
    // Set back before the first ASSERT, because a failing ASSERT leaves the test at once and would
    // pass the 4444 default on to later tests.
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);
    CCSpriteFrame* pFrame = frames()->spriteFrameByName("knight_body_a.png");
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->getTexture()->getPixelFormat(), kCCTexture2DPixelFormat_RGBA4444);
}

// Records progress calls with the load state at the time of the call.
class LoadListener : public CCObject
{
public:
    void onLoaded(float progress)
    {
        m_progress.push_back(progress);
        // Sampled inside the callback, so a load that called back before registering its data
        // would leave this false. Each call overwrites it, so it tells about the latest call only.
        m_bDataAtCall = CCArmatureDataManager::sharedArmatureDataManager()->getArmatureData("knight") != NULL;
    }
    std::vector<float> m_progress;
    bool m_bDataAtCall = false;
};

TEST_F(ArmatureDataManagerTest, AsyncLoadCallsBackOnALaterTickWithTheDataInPlace)
{
    CCScene* pScene = CCScene::create();
    m_harness.runScene(pScene);
    LoadListener* pListener = new LoadListener();
    manager()->addArmatureFileInfoAsync(kFile, pListener, schedule_selector(LoadListener::onLoaded));
    // The request itself must neither call back nor register anything; both are left to later
    // ticks.
    EXPECT_TRUE(pListener->m_progress.empty());
    EXPECT_EQ(manager()->getArmatureData("knight"), nullptr);
    // Retained until the call.
    EXPECT_EQ(pListener->retainCount(), 2u);

    // First tick: the file is read and its sheet texture requested; the texture arrives a tick later.
    m_harness.step(1);
    EXPECT_TRUE(pListener->m_progress.empty());
    m_harness.step(1);
    // With a single request outstanding, its completion is the whole of the work, so the one
    // progress value is 1.
    EXPECT_EQ(pListener->m_progress, (std::vector<float>{1.0f}));
    EXPECT_TRUE(pListener->m_bDataAtCall);
    // The manager has dropped its reference after the call. The one left comes from new and
    // belongs to this test.
    EXPECT_EQ(pListener->retainCount(), 1u);
    EXPECT_NE(frames()->spriteFrameByName("knight_sword.png"), nullptr);
    EXPECT_EQ(manager()->getPendingAsyncCount(), 0u);

    // A file already loaded only counts, in the next tick.
    manager()->addArmatureFileInfoAsync(kFile, pListener, schedule_selector(LoadListener::onLoaded));
    m_harness.step(1);
    EXPECT_EQ(pListener->m_progress.size(), 2u);
    // One full load and one repeat make 2, so an asynchronous request counts like a plain load and
    // needs its own removal.
    EXPECT_EQ(manager()->getFileLoadCount(kFile), 2);
    pListener->release();
}

TEST_F(ArmatureDataManagerTest, AsyncLoadWithItsSheetTextureCachedCompletesInItsFirstTick)
{
    CCScene* pScene = CCScene::create();
    m_harness.runScene(pScene);
    // With the sheet image in the texture cache beforehand, the load has no texture to wait for.
    // One step is therefore enough below, where the test above needs two.
    ASSERT_NE(CCTextureCache::sharedTextureCache()->addImage("knight0.png"), nullptr);
    LoadListener* pListener = new LoadListener();
    manager()->addArmatureFileInfoAsync(kFile, pListener, schedule_selector(LoadListener::onLoaded));
    EXPECT_TRUE(pListener->m_progress.empty());
    m_harness.step(1);
    EXPECT_EQ(pListener->m_progress.size(), 1u);
    EXPECT_TRUE(pListener->m_bDataAtCall);
    pListener->release();
}

TEST_F(ArmatureDataManagerTest, AsyncRequestsCompleteInOrderAndAMissingFileStillCallsBack)
{
    CCScene* pScene = CCScene::create();
    m_harness.runScene(pScene);
    LoadListener* pFirst = new LoadListener();
    LoadListener* pSecond = new LoadListener();
    // The missing file is queued first on purpose: if it never completed, it would block the good
    // request behind it.
    manager()->addArmatureFileInfoAsync("missing.ExportJson", pFirst,
                                        schedule_selector(LoadListener::onLoaded));
    manager()->addArmatureFileInfoAsync(kFile, pSecond, schedule_selector(LoadListener::onLoaded));
    m_harness.step(1);
    // A failed load still reports, so a listener that waits for its callback is not left hanging.
    // The second request has not finished in this tick, which shows the order.
    EXPECT_EQ(pFirst->m_progress.size(), 1u);
    EXPECT_TRUE(pSecond->m_progress.empty());
    EXPECT_TRUE(m_harness.captureLog().contains("missing.ExportJson"));
    // More ticks than the two an uncached load takes, so the check below does not depend on the
    // exact tick.
    m_harness.step(4);
    EXPECT_EQ(pSecond->m_progress.size(), 1u);
    // The callback came, but nothing was loaded, so there is nothing to count or to remove later.
    EXPECT_EQ(manager()->getFileLoadCount("missing.ExportJson"), 0);
    pFirst->release();
    pSecond->release();
}

TEST_F(ArmatureDataManagerTest, BrokenFilesAreLoggedAndNotCounted)
{
    // The first text breaks off inside an array and is no valid JSON. The second is valid JSON,
    // but its root is an array where the loader needs an object.
    const struct
    {
        const char* name;
        const char* text;
    } cases[] = {
        {"not-json.ExportJson", "{\"armature_data\": [ {"},
        {"array.ExportJson", "[1, 2]"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file(c.name), c.text));
        manager()->addArmatureFileInfo(c.name);
        EXPECT_EQ(manager()->getFileLoadCount(c.name), 0) << c.name;
        EXPECT_TRUE(m_harness.captureLog().contains(c.name)) << c.name;
    }
    manager()->addArmatureFileInfo("absent.ExportJson");
    EXPECT_EQ(manager()->getFileLoadCount("absent.ExportJson"), 0);
}

TEST_F(ArmatureDataManagerTest, DeeplyNestedFileIsRefusedWithoutExhaustingTheStack)
{
    // A million opening brackets that are never closed. A parser that recursed once per bracket
    // without a limit would overflow the stack and end the whole test process, so reaching the
    // checks below is part of the result.
    const std::string text = "{\"armature_data\": " + std::string(1000000, '[') + "}";
    ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file("deep.ExportJson"), text));
    manager()->addArmatureFileInfo("deep.ExportJson");
    EXPECT_EQ(manager()->getFileLoadCount("deep.ExportJson"), 0);
    EXPECT_TRUE(m_harness.captureLog().contains("deep.ExportJson"));
}

TEST_F(ArmatureDataManagerTest, OddValuesTakeDefaultsWithoutFailingTheFile)
{
    // The text starts with a UTF-8 byte order mark, and the brace after it also ends the last hex
    // escape; a hex digit in its place would be read as part of the escape. Nearly every field
    // then holds a value of the wrong type or range, and the file must still load.
    const char* text =
        "\xEF\xBB\xBF{\"armature_data\": [{\"name\": \"odd\", \"bone_data\": ["
        "{\"name\": \"b\", \"z\": 1e300, \"display_data\": [{\"name\": 5, \"displayType\": 9}]},"
        "{\"parent\": \"nameless\"}]}],\r\n"
        "\"animation_data\": [{\"name\": \"odd\", \"mov_data\": [{\"name\": \"m\", \"dr\": \"ten\","
        " \"lp\": 1, \"mov_bone_data\": [{\"name\": \"b\", \"frame_data\": "
        "[{\"fi\": 4, \"evt\": null}, {\"fi\": 1, \"dI\": -1}]}]}]}], \"config_file_path\": 7}";
    ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file("odd.ExportJson"), text));
    manager()->addArmatureFileInfo("odd.ExportJson");
    CCArmatureData* pArmature = manager()->getArmatureData("odd");
    ASSERT_NE(pArmature, nullptr);
    // Two bones are listed, but the second has only a parent and no name to be filed under, so it
    // is skipped and logged.
    EXPECT_EQ(pArmature->boneDataDic.count(), 1u);
    // 1e300 fits no integer, so the z order falls back to 0 instead of going through an
    // overflowing conversion.
    EXPECT_EQ(pArmature->getBoneData("b")->zOrder, 0);
    EXPECT_EQ(pArmature->getBoneData("b")->getDisplayData(0)->displayName, "");
    // 9 is no known display type and is treated as a sprite.
    EXPECT_EQ(pArmature->getBoneData("b")->getDisplayData(0)->displayType, CS_DISPLAY_SPRITE);
    CCMovementData* pMovement = manager()->getAnimationData("odd")->getMovement("m");
    // The duration was given as the string "ten", which is not converted and ends as 0.
    EXPECT_EQ(pMovement->duration, 0);
    EXPECT_TRUE(pMovement->loop);
    // Key frames are kept in frame order.
    EXPECT_EQ(pMovement->getMovementBoneData("b")->getFrameData(0)->frameID, 1);
    EXPECT_TRUE(m_harness.captureLog().contains("bone without a name"));
}

TEST_F(ArmatureDataManagerTest, ArmatureDisplaysNestAndSelfNestingEnds)
{
    // The only bone of "loop" displays the armature "loop" itself. Display type 1 makes the entry
    // an armature display, as the cast below checks.
    const char* text =
        "{\"armature_data\": [{\"name\": \"loop\", \"bone_data\": [{\"name\": \"inner\","
        " \"display_data\": [{\"name\": \"loop\", \"displayType\": 1}]}]}]}";
    ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file("loop.ExportJson"), text));
    manager()->addArmatureFileInfo("loop.ExportJson");
    CCDisplayData* pDisplay = manager()->getArmatureData("loop")->getBoneData("inner")->getDisplayData(0);
    ASSERT_NE(dynamic_cast<CCArmatureDisplayData*>(pDisplay), nullptr);

    // Creating an armature also creates the armatures its bones display. Here each one asks for
    // another of the same name, so only a depth limit ends the creation.
    CCArmature* pOuter = CCArmature::create("loop");
    CCArmature* pInner = dynamic_cast<CCArmature*>(pOuter->getBone("inner")->getDisplayRenderNode());
    // The limit must still let real nesting through: the first inner level is a full armature, and
    // only a deeper one is refused with the log line.
    ASSERT_NE(pInner, nullptr);
    EXPECT_EQ(pInner->getName(), "loop");
    EXPECT_TRUE(m_harness.captureLog().contains("nested too deeply"));
}

TEST_F(ArmatureDataManagerTest, UnknownNameGivesAnEmptyArmature)
{
    CCArmature* pArmature = CCArmature::create("nobody");
    // An unknown name gives an object without bones or movements and a log line, not null, so
    // callers may go on using the result.
    ASSERT_NE(pArmature, nullptr);
    EXPECT_EQ(pArmature->getBoneDic()->count(), 0u);
    EXPECT_EQ(pArmature->getBone("body"), nullptr);
    EXPECT_EQ(pArmature->getAnimation()->getMovementCount(), 0);
    EXPECT_EQ(pArmature->getContentSize().width, 0);
    EXPECT_TRUE(m_harness.captureLog().contains("nobody"));
    // Asking for a movement that does not exist is a failed assertion, which reaches the test as
    // an exception.
    EXPECT_THROW(pArmature->getAnimation()->play("attack"), CCAssertionError);
}

// Editor files read in place.
class EditorArmatureTest : public KnightTest
{
};

TEST_F(EditorArmatureTest, HorseLoadsWithHiddenDisplayAndBoneWithoutDisplays)
{
    SKIP_WITHOUT_EDITOR_FILE("armature/horse.ExportJson");
    const std::string path = cocos2d::testing::editorFile("armature/horse.ExportJson");
    CCArmatureDataManager* pManager = CCArmatureDataManager::sharedArmatureDataManager();
    pManager->addArmatureFileInfo(path.c_str());

    CCArmatureData* pHorse = pManager->getArmatureData("horse");
    ASSERT_NE(pHorse, nullptr);
    CCBoneData* pHero = pHorse->getBoneData("hero");
    ASSERT_NE(pHero, nullptr);
    EXPECT_EQ(pHero->displayDataList.count(), 0u);
    // The value is about -0.0000097. The tolerance is roughly a ten-thousandth of that, so an x
    // that was read as 0 would fail.
    EXPECT_NEAR(pHero->x, -9.6559524536132812E-06, 1e-9);
    // The comparison is byte by byte, so the encoding of this source file has to match that of the
    // names in the editor file.
    EXPECT_EQ(pHorse->getBoneData("horseHead")->getDisplayData(0)->displayName, "位图 8.png");

    CCAnimationData* pAnimation = pManager->getAnimationData("horse");
    ASSERT_NE(pAnimation, nullptr);
    EXPECT_EQ(pAnimation->movementNames, (std::vector<std::string>{"stand", "run"}));
    CCMovementData* pStand = pAnimation->getMovement("stand");
    EXPECT_EQ(pStand->duration, 20);
    EXPECT_FLOAT_EQ(pStand->scale, 0.5f);
    EXPECT_EQ(pStand->getMovementBoneData("hero")->getFrameData(0)->displayIndex, -1);

    CCArmature* pArmature = CCArmature::create("horse");
    EXPECT_EQ(pArmature->getBone("hero")->getDisplayRenderNode(), nullptr);
    // Indices follow the order of movementNames, checked above as "stand", "run", so index 1 is
    // "run".
    pArmature->getAnimation()->playByIndex(1);
    EXPECT_EQ(pArmature->getAnimation()->getCurrentMovementID(), "run");
}

TEST_F(EditorArmatureTest, HundredSwitchesBetweenItsTwoDisplays)
{
    SKIP_WITHOUT_EDITOR_FILE("armature/100.ExportJson");
    const std::string path = cocos2d::testing::editorFile("armature/100.ExportJson");
    CCArmatureDataManager* pManager = CCArmatureDataManager::sharedArmatureDataManager();
    pManager->addArmatureFileInfo(path.c_str());
    ASSERT_NE(pManager->getTextureData("bbb"), nullptr);
    // A texture entry of zero width is kept as data and does not fail the load.
    EXPECT_FLOAT_EQ(pManager->getTextureData("bbb")->width, 0.0f);

    CCScene* pScene = CCScene::create();
    m_harness.runScene(pScene);
    CCArmature* pArmature = CCArmature::create("100");
    // The armature has to be in the running scene for the ticks below to reach its animation.
    pScene->addChild(pArmature);
    CCBone* pLayer = pArmature->getBone("Layer7");
    ASSERT_NE(pLayer, nullptr);
    EXPECT_EQ(pLayer->getDisplayCount(), 2u);
    pArmature->getAnimation()->play("Animation1");
    EXPECT_EQ(pLayer->getCurrentDisplayIndex(), 0);
    m_harness.step(5);
    EXPECT_EQ(pLayer->getCurrentDisplayIndex(), 1);
    m_harness.step(5);
    EXPECT_EQ(pLayer->getCurrentDisplayIndex(), 0);
    // 66 frames loop.
    m_harness.step(56);
    // 5 + 5 + 56 = 66 ticks make one whole pass at one frame per tick, so the index is back at 0
    // and the movement plays on.
    EXPECT_EQ(pArmature->getAnimation()->getCurrentFrameIndex(), 0);
    EXPECT_TRUE(pArmature->getAnimation()->isPlaying());

    pManager->removeArmatureFileInfo(path.c_str());
    EXPECT_EQ(pManager->getArmatureData("100"), nullptr);
}

}  // namespace
}  // namespace knight
