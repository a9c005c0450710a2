// The enhancement window's four tabs: the attribute rows, the list order, and each tab's choices,
// requests, replies and boards.

#include <gtest/gtest.h>

#include <string>

#include "EquipCtrlWorld.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/View/EquipCtrlCompCell.h"
#include "GameModule/GameEquip/View/EquipCtrlUpgradeComp.h"
#include "testing/TouchDriver.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

class EquipCtrlTabsTest : public EquipCtrlWorld
{
};

TEST_F(EquipCtrlTabsTest, ATapOnARowChoosesItsPiece)
{
    EquipCtrlMainView* pView = open(EquipCtrl::kEnterUpgrade);
    ASSERT_NE(pView, nullptr);
    EquipCtrlUpgradeComp* pTab = pView->getUpgradeComp();
    ASSERT_EQ(pTab->getDataSource().list().size(), 4);
    CCTableViewEx* pTable = pTab->getTableView();
    CCTableViewCell* pRow = pTable->cellAtIndex(1);
    ASSERT_NE(pRow, nullptr);
    const CCPoint centre = pRow->convertToWorldSpace(ccp(157, 50));
    cocos2d::testing::TouchDriver().tap(centre);
    m_harness.step(2);
    EXPECT_EQ(pTab->getTargetEquipMo(), pTab->getDataSource().list().at(1)) << centre.x << "," << centre.y;
}

}  // namespace
