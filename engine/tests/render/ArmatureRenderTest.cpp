// Armatures draw each bone's display at the bone's place for the key frame reached, under its parent
// bone's place.

#include "CCArmature.h"
#include "CCArmatureAnimation.h"
#include "CCArmatureDataManager.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "RenderFixture.h"
#include "testing/TempDir.h"

namespace cocos2d {
namespace testing {
namespace {

// A root bone at (100, 50), turned by rootTurn radians, and an arm 20 to its right showing a red
// square; the arm moves 10 further right from key frame 5.
std::string armatureFile(float rootTurn)
{
    const std::string turn = std::to_string(rootTurn);
    const std::string back = std::to_string(-rootTurn);
    return R"({"armature_data": [{"name": "crane", "bone_data": [
        {"name": "root", "parent": "", "x": 100, "y": 50, "kX": )" + turn + R"(, "kY": )" + back + R"(, "z": 0,
         "display_data": []},
        {"name": "arm", "parent": "root", "x": 20, "y": 0, "z": 1,
         "display_data": [{"name": "red_square.png", "displayType": 0}]}]}],
      "animation_data": [{"name": "crane", "mov_data": [{"name": "reach", "dr": 10, "lp": false, "sc": 1,
        "mov_bone_data": [{"name": "arm", "dl": 0, "frame_data": [
          {"fi": 0, "dI": 0, "x": 0, "y": 0},
          {"fi": 5, "dI": 0, "x": 10, "y": 0}]}]}]}],
      "texture_data": []})";
}

class ArmatureRenderTest : public RenderTest
{
protected:
    extension::CCArmature* crane(const std::string& name, float rootTurn, CCScene* scene)
    {
        const std::string texture = solid("red_square_sheet.png", 4, 4, kRed);
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
            CCSpriteFrame::create(texture.c_str(), CCRect(0, 0, 4, 4)), "red_square.png");
        EXPECT_TRUE(writeFile(m_harness.writablePath() + name, armatureFile(rootTurn)));
        extension::CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(name.c_str());
        extension::CCArmature* armature = extension::CCArmature::create("crane");
        armature->setPosition(CCPoint(200, 200));
        scene->addChild(armature);
        return armature;
    }
};

TEST_F(ArmatureRenderTest, BonesStandWhereTheirKeyFramesPutThem)
{
    CCScene* scene = CCScene::create();
    extension::CCArmature* armature = crane("crane.ExportJson", 0, scene);
    armature->getAnimation()->play("reach");
    const CCRenderImage start = render(scene);
    EXPECT_TRUE(sameColor(start.pixelAt(320, 250), kRed, 0));
    EXPECT_TRUE(sameColor(start.pixelAt(330, 250), kBlack, 0));
    m_harness.step(7);
    const CCRenderImage moved = CCOffscreenRenderer::renderScene();
    EXPECT_TRUE(sameColor(moved.pixelAt(320, 250), kBlack, 0));
    EXPECT_TRUE(sameColor(moved.pixelAt(330, 250), kRed, 0));
}

TEST_F(ArmatureRenderTest, AChildBoneTurnsWithItsParent)
{
    CCScene* scene = CCScene::create();
    // A quarter turn clockwise: the arm's 20 to the right become 20 down.
    crane("turned.ExportJson", 1.5707964f, scene);
    const CCRenderImage image = render(scene);
    EXPECT_TRUE(sameColor(image.pixelAt(300, 230), kRed, 0));
    EXPECT_TRUE(sameColor(image.pixelAt(320, 250), kBlack, 0));
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
