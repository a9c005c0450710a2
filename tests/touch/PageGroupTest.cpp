/*
 * Drives a PageGroup with pages that log each visibility change into one shared list, and with a
 * listener that logs into the same list. The order of entries therefore shows the order in which
 * the group switches pages and reports closing. The fixture empties the log after registering its
 * pages, so each test starts from a blank one.
 */
#include "CoreShared/Cocos2dEx/UICtrl/PageCtrl.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;

namespace {

typedef std::vector<std::string> PageLog;

class RecordingPage : public IPageCtrl
{
public:
    RecordingPage(const std::string& name, PageLog* pLog) : m_strName(name), m_pLog(pLog) {}

    void setPageTouchEnable(bool bEnable) override { m_bTouch = bEnable; }
    void setPageVisible(bool bVisible) override
    {
        m_pLog->push_back(m_strName + (bVisible ? " on" : " off"));
    }
    CCNode* getPageNode() override { return NULL; }

    // Starts true so that a false after addPages proves the group switched touch off.
    bool m_bTouch = true;

private:
    std::string m_strName;
    PageLog* m_pLog;
};

class RecordingGroupListener : public IPageGroup
{
public:
    explicit RecordingGroupListener(PageLog* pLog) : m_pLog(pLog) {}
    void onPageGroupClose(PageGroup* pGroup) override
    {
        // Asks the group during the callback, which shows whether the page is still recorded as
        // shown at that moment.
        m_pLog->push_back(pGroup->getShownPage() ? "closed with page" : "closed without page");
    }

private:
    PageLog* m_pLog;
};

class PageGroupTest : public ::testing::Test
{
protected:
    PageGroupTest() : m_items("items", &m_log), m_equips("equips", &m_log), m_listener(&m_log)
    {
        m_group.addPages(&m_items, 1);
        m_group.addPages(&m_equips, 2);
        m_group.setDelegate(&m_listener);
        m_log.clear();
    }

    // Declared first because the pages and the listener take its address; m_group comes last and
    // so is destroyed before everything it was given.
    PageLog m_log;
    RecordingPage m_items;
    RecordingPage m_equips;
    RecordingGroupListener m_listener;
    cocos2d::testing::Harness m_harness;
    PageGroup m_group;
};

TEST_F(PageGroupTest, PagesStartOffAndAtMostOneIsShown)
{
    PageGroup group;
    PageLog log;
    RecordingPage page("page", &log);
    group.addPages(&page, 0);
    EXPECT_EQ(log, (PageLog{"page off"}));
    EXPECT_FALSE(page.m_bTouch);

    m_group.showPage(1);
    m_group.showPage(2);
    EXPECT_EQ(m_log, (PageLog{"items on", "items off", "equips on"}));
    EXPECT_EQ(m_group.getShownPage(), &m_equips);
    EXPECT_EQ(m_group.getPageWithTag(1), &m_items);
    EXPECT_EQ(m_group.getPageWithTag(7), nullptr);
}

TEST_F(PageGroupTest, ShowingTheShownPageChangesNothing)
{
    m_group.showPage(1);
    m_log.clear();
    m_group.showPage(1);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(PageGroupTest, CloseTellsTheListenerOnlyWhenAPageWasShown)
{
    m_group.closePage();
    EXPECT_TRUE(m_log.empty());
    m_group.showPage(2);
    // A negative tag closes. The page goes off first, and the listener is told while getShownPage
    // still returns it.
    m_group.showPage(-5);
    EXPECT_EQ(m_log, (PageLog{"equips on", "equips off", "closed with page"}));
    EXPECT_EQ(m_group.getShownPage(), nullptr);
}

TEST_F(PageGroupTest, TouchEndingOutsideClosesTheShownPage)
{
    m_group.showPage(1);
    m_group.onTouchEnd(NULL, true, CCPoint(1, 1));
    EXPECT_EQ(m_group.getShownPage(), &m_items);
    // Same point as before, so the inside flag alone makes the difference.
    m_group.onTouchEnd(NULL, false, CCPoint(1, 1));
    EXPECT_EQ(m_group.getShownPage(), nullptr);
}

TEST_F(PageGroupTest, BadTagsAssert)
{
    RecordingPage extra("extra", &m_log);
    // -1 is refused outright, 1 is already taken by items, and 3 was never registered.
    EXPECT_THROW(m_group.addPages(&extra, -1), CCAssertionError);
    EXPECT_THROW(m_group.addPages(&extra, 1), CCAssertionError);
    EXPECT_THROW(m_group.showPage(3), CCAssertionError);
    // Registered under another negative tag it can never be shown: every negative tag closes.
    m_group.addPages(&extra, -2);
    // Drops what registering extra logged, so that anything found afterwards comes from showPage.
    m_log.clear();
    m_group.showPage(-2);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(PageGroupTest, RemoveAllPagesClosesFirst)
{
    m_group.showPage(1);
    m_group.removeAllPages();
    EXPECT_EQ(m_log, (PageLog{"items on", "items off", "closed with page"}));
    EXPECT_EQ(m_group.getPageWithTag(1), nullptr);
}

}  // namespace
