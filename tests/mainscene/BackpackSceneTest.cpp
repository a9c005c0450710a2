// The backpack as the main scene opens it: the sample goods of the scripted server's package list, and the
// hero sheet on the monster king, with the resource bar beside the title. The picture is kept where
// SCREENSHOT_DIR says for a person to look at.

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/View/BackPackPanel.h"
#include "GameModule/GameBackpack/View/RoleAttributePanel.h"
#include "GameUI/SharedViews/EquipItemWidget.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "MainSceneFixture.h"
#include "UILabel.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/BoardLooks.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "support/RenderChecks.h"
#include "support/ScriptedReplies.h"

USING_NS_CC;

namespace {

class BackpackSceneTest : public MainSceneTest
{
protected:
};

TEST_F(BackpackSceneTest, OpensOnTheSampleGoodsWithTheSheetOnTheKing)
{
    enterMainScene();
    m_harness.step(3);
    Singleton<RoleManager>::instance()->updateAttributes(
        {KeyValue("1005", testsupport::kScriptedRoleId), KeyValue("1002", testsupport::kScriptedRoleName),
         KeyValue("2020", 1), KeyValue("1030", 1), KeyValue("2021", 1), KeyValue("2008", "1")});
    {
        // The package list as the backpack's load step receives it.
        testsupport::RecordingRequestSink sink;
        ItemProtocol::SendListPackageGoods().send([](const ItemProtocol::BackpackVO& backpack) {
            Singleton<BackpackManager>::instance()->updateBackpacks(backpack);
        });
        testsupport::Bytes reply{0x01};
        const testsupport::Bytes body = testsupport::packageListReply();
        reply.insert(reply.end(), body.begin(), body.end());
        ASSERT_TRUE(sink.deliverReply(0, reply));
    }

    BackPackPanel* pBoard = Singleton<BackPackPanel>::instanceInit();
    pBoard->pushUIBoard(true, nullptr, true, true);
    m_harness.step(20);
    ASSERT_TRUE(shown(pBoard));
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist")) << m_harness.captureLog().joined();

    // The sword, the collar, the four pieces for a smelt, the sweep tickets, the drinks, the gems, the chests
    // and two stacks of soul stones, then a row of fillers: at least one filler follows the goods.
    EXPECT_EQ(pBoard->getDataSource().getUsedCount(), 12);
    EXPECT_EQ(pBoard->getDataSource().getEntries().size(), 16u);
    RoleAttributePanel* pSheet = pBoard->getAttributePanel();
    ASSERT_NE(pSheet, nullptr);
    EXPECT_TRUE(pSheet->getIsKing());
    EXPECT_EQ(pSheet->getShownId(), testsupport::kScriptedRoleId);
    cocos2d::ui::Label* pName =
        static_cast<cocos2d::ui::Label*>(UIHelperX::seekWidgetByName(pSheet->getRootUIWidget(), "Label_Name"));
    // Quality step 1 counts one rise.
    EXPECT_EQ(std::string(pName->getStringValue()), std::string(testsupport::kScriptedRoleName) + "+1");
    // The armour the role wears sits in slot 2.
    ASSERT_NE(pSheet->getSlot(2)->getEquipMo(), nullptr);

    // The resource bar stands on the screen, clear of the module title and the frame's buttons.
    ASSERT_NE(pBoard->getResBar(), nullptr);
    ASSERT_NE(pBoard->getTitleImage(), nullptr);
    EXPECT_EQ(testsupport::resBoxesOffFrame(pBoard, pBoard->getResBar()), std::vector<int>{});

    const CCRenderImage picture = CCOffscreenRenderer::renderScene();
    EXPECT_TRUE(testsupport::keepPicture(picture, m_harness.writablePath(), "main_scene_backpack.png"));
    // The grid's box and the sheet's box.
    testsupport::expectDrawnAt(picture, 700, 320);
    testsupport::expectDrawnAt(picture, 230, 320);

    pBoard->close();
    EXPECT_GE(framesUntilClosed(pBoard, 200), 0);
}

}  // namespace
