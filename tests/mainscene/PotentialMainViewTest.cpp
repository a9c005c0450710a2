// The talent panel's content over its shipped layouts: the gold bar, the guide figure and a table of four
// talent rows whatever the owner.

#include "Common/Singleton.h"
#include "GameModule/GamePotential/View/PotentialElement.h"
#include "GameModule/GamePotential/View/PotentialMainView.h"
#include "GameModule/GamePotential/View/PotentialWidgetLayer.h"
#include "GameUI/Bubble/PanelNpcView.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/Component/GameResBar.h"
#include "MainSceneFixture.h"
#include "UILayout.h"

// Builds the talent panel's view without putting it on the stage and inspects what creation alone
// leaves in it. makeView() keeps the view in a member with a reference of its own, row() reads
// cells out of its table, and teardown gives the view back. No test here chooses an owner, so the
// checks cover layout and not talent values.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {

class PotentialMainViewTest : public MainSceneTest
{
protected:
    void TearDown() override
    {
        // The view is null when a test never made one or creation failed. It leaves its parent
        // before the release, since the release may destroy it.
        if (m_pView) {
            m_pView->removeFromParent();
            m_pView->release();
        }
        MainSceneTest::TearDown();
    }
    PotentialMainView* makeView()
    {
        m_pView = PotentialMainView::create();
        // By cocos2d convention create() hands back an autoreleased object; the extra reference
        // keeps it alive past the next pool drain.
        if (m_pView) m_pView->retain();
        return m_pView;
    }
    PotentialElement* row(unsigned int nIndex)
    {
        // Null for a missing cell and for a cell of another type, so callers assert before use.
        return dynamic_cast<PotentialElement*>(m_pView->getTableView()->cellAtIndex(nIndex));
    }

    PotentialMainView* m_pView = nullptr;
};

TEST_F(PotentialMainViewTest, HoldsTheGoldBarTheGuideFigureAndAClippedTableOfFourRows)
{
    ASSERT_NE(makeView(), nullptr);
    GameResBar* pBar = nullptr;
    CCArray* pNodes = m_pView->boundWidget<Widget>("box_spaceman_respanel")->getNodes();
    ASSERT_EQ(pNodes->count(), 1u);
    pBar = dynamic_cast<GameResBar*>(pNodes->objectAtIndex(0));
    ASSERT_NE(pBar, nullptr);
    EXPECT_TRUE(pBar->getResPanel(2)->isVisible());
    // Box 2 is the gold box checked above; the other boxes of the bar must be hidden.
    for (int nBox : {0, 1, 3, 4, 5}) EXPECT_FALSE(pBar->getResPanel(nBox)->isVisible()) << nBox;

    ASSERT_NE(m_pView->getNpcView(), nullptr);
    EXPECT_EQ(m_pView->getNpcView()->getPanelId(), PotentialMainView::kNpcPanelId);
    EXPECT_TRUE(dynamic_cast<Layout*>(m_pView->boundWidget<Widget>("Box_Potenial"))->isClippingEnabled());

    CCTableViewEx* pTable = m_pView->getTableView();
    EXPECT_EQ(m_pView->numberOfCellsInTableView(pTable), 4u);
    EXPECT_TRUE(m_pView->cellSizeForTable(pTable).equals(CCSizeMake(600, 120)));
    EXPECT_TRUE(pTable->getViewSize().equals(m_pView->boundWidget<Widget>("Box_Potenial")->getSize()));
    for (unsigned int i = 0; i < 4; ++i) {
        PotentialElement* pRow = row(i);
        ASSERT_NE(pRow, nullptr) << i;
        // Only the training buttons' panel shows in a new row, and the row's layer takes no touches.
        EXPECT_TRUE(pRow->boundWidget<Button>("btn_once")->isVisible());
        EXPECT_FALSE(pRow->getWidgetLayer()->isTouchEnabled());
        EXPECT_EQ(pRow->getBoxSwitch()->getBoxes().size(), 3u);
    }
}

}  // namespace
