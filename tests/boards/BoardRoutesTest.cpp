// Opening a board by its route: a name no route has opens nothing and is logged by name.

#include "CoreController/UIController.h"
#include "CoreUI/BoardRoutes.h"
#include "PanelTestSupport.h"

namespace {

class BoardRoutesTest : public PanelTest
{
};

TEST_F(BoardRoutesTest, UnknownNameOpensNothingAndIsLogged)
{
    m_harness.captureLog().clear();
    EXPECT_FALSE(BoardRoutes::open("mail.read"));
    EXPECT_FALSE(BoardRoutes::open(""));
    EXPECT_TRUE(m_harness.captureLog().contains("BoardRoutes: no board is named \"mail.read\""));
    EXPECT_TRUE(m_harness.captureLog().contains("BoardRoutes: no board is named \"\""));
    EXPECT_TRUE(m_ctrl->getShownBoards().empty());
    EXPECT_TRUE(m_ctrl->getWaitingBoards().empty());
}

}  // namespace
