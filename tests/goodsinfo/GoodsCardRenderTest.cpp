// A goods card of an item and one of a worn piece draw on screen from the shipped layouts and sheets.

#include "CCOffscreenRenderer.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/GoodsInfo/EquipInfoNodePage.h"
#include "GameUI/GoodsInfo/ItemInfoNodePage.h"
#include "GoodsCardWorld.h"
#include "support/RenderChecks.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

using testsupport::expectDrawnAt;

TEST(GoodsCardRenderTest, AnItemCardAndAWornPieceCardDraw)
{
    cocos2d::testing::Harness harness;
    GoodsCardWorld world(harness);

    ItemInfoNodePage* pItem = ItemInfoNodePage::create();
    pItem->setGoodsInfo(GoodsCardWorld::item(21001, 3, 1700000000));
    pItem->setPosition(CCPoint(40, 20));
    world.getRoot()->addChild(pItem);

    EquipMo* pEquip = GoodsCardWorld::equip(30002, 3, 1);
    pEquip->setDeressingId(5);
    pEquip->setFightCapacity(812);
    pEquip->setGemIds({21002, 0});
    EquipInfoNodePage* pCard = EquipInfoNodePage::create();
    pCard->setGoodsInfo(pEquip);
    pCard->setPosition(CCPoint(500, 20));
    world.getRoot()->addChild(pCard);
    harness.step();

    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    // Both backgrounds near their corners, the item's icon in its head, the worn piece's two buttons.
    expectDrawnAt(image, 45, 25);
    expectDrawnAt(image, 40 + static_cast<int>(pItem->getContentSize().width) - 5, 25);
    const int nItemTop = 20 + static_cast<int>(pItem->getContentSize().height);
    expectDrawnAt(image, 40 + 8 + 10 + 20, nItemTop - 10 - 60);
    expectDrawnAt(image, 500 + 8 + 95, 20 + 10 + 25);
    expectDrawnAt(image, 500 + 8 + 225, 20 + 10 + 25);
    if (const char* pszOut = std::getenv("GAME_RENDER_OUT")) {
        CCOffscreenRenderer::saveScreenshot(std::string(pszOut) + "/goods_cards.png");
    }
}

}  // namespace
