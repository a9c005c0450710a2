/*
 * Drives the shared ConfirmBox through a request, an answer and a close, and checks which of its
 * two calls ran. ask() fills the box with two logging calls and returns it; a couple of frames
 * later it is on screen, and press() fires one of its buttons. The log then names the call that
 * ran, and a closed box is expected to hold neither call.
 */
#include "PanelTestSupport.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameUI/CommonUI/ConfirmBox.h"
#include "GameUI/Component/GameButton.h"

USING_NS_CC;

namespace {

class ConfirmBoxTest : public PanelTest
{
protected:
    void TearDown() override
    {
        PanelTest::TearDown();
    }

    ConfirmBoxWith2Btn* ask(const std::string& strTitle, const std::string& strFirst, const std::string& strSecond)
    {
        Singleton<ConfirmBox>::instance()->showConfirmBoxWith2Btn(strTitle, "Delete the mail?", "Yes",
                                                                  createLogCall(m_log, strFirst), "No",
                                                                  createLogCall(m_log, strSecond));
        return Singleton<ConfirmBox>::instance()->getBox();
    }
    void press(GameButton* pButton)
    {
        // Activating the first item of the button's menu runs its handler without a touch, so the
        // test does not depend on where the button lies.
        CCMenuItem* pItem = static_cast<CCMenuItem*>(pButton->getMenu()->getChildren()->objectAtIndex(0));
        pItem->activate();
    }

    // The calls keep a reference to this log, so it has to outlive them.
    EventLog m_log;
};

TEST_F(ConfirmBoxTest, FirstButtonRunsItsCallThenCloses)
{
    ConfirmBoxWith2Btn* pBox = ask("Mail", "yes", "no");
    ASSERT_NE(pBox, nullptr);
    m_harness.step(2);
    ASSERT_TRUE(shown(pBox));
    EXPECT_TRUE(pBox->getIsConfirmboxInUse());
    EXPECT_STREQ(pBox->getTitleLabel()->getString(), "Mail");
    EXPECT_EQ(pBox->getContentSize().width, 470);
    press(pBox->getConfirmBtn());
    EXPECT_EQ(m_log.take(), "cb yes");
    EXPECT_FALSE(shown(pBox));
    EXPECT_FALSE(pBox->getIsConfirmboxInUse());
    EXPECT_EQ(pBox->getConfirmCall(), nullptr);
    EXPECT_EQ(pBox->getCancelCall(), nullptr);
}

TEST_F(ConfirmBoxTest, RequestWhileOpenRefillsInPlaceAndTheNewestCallRuns)
{
    ConfirmBoxWith2Btn* pBox = ask("First", "yes1", "no1");
    m_harness.step(2);
    ConfirmBoxWith2Btn* pSame = ask("Second", "yes2", "no2");
    EXPECT_EQ(pSame, pBox);
    m_harness.step(2);
    // Still one board: the second request changed the open box and did not show another.
    EXPECT_EQ(m_ctrl->getShownBoards().size(), 1u);
    EXPECT_STREQ(pBox->getTitleLabel()->getString(), "Second");
    press(pBox->getCancelBtn());
    EXPECT_EQ(m_log.take(), "cb no2");
}

TEST_F(ConfirmBoxTest, ClosedWithoutAnswerRunsNeitherCallAndForgetsThem)
{
    ConfirmBoxWith2Btn* pBox = ask("Mail", "yes", "no");
    m_harness.step(2);
    CCCallFunc* pFirst = pBox->getConfirmCall();
    // This extra reference keeps the call alive once the box lets go; without it the count below
    // could be read from a freed object.
    pFirst->retain();
    const unsigned int nHeld = pFirst->retainCount();
    m_ctrl->closeUIBoard(pBox, true, true);
    EXPECT_EQ(m_log.take(), "");
    EXPECT_EQ(pBox->getConfirmCall(), nullptr);
    EXPECT_EQ(pFirst->retainCount(), nHeld - 1) << "released on close";
    pFirst->release();

    // Asked again after the close: pushed again, the same box.
    EXPECT_EQ(ask("Again", "yes", "no"), pBox);
    m_harness.step(2);
    EXPECT_TRUE(shown(pBox));
}

}  // namespace
