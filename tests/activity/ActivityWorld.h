#ifndef TESTS_ACTIVITY_ACTIVITYWORLD_H
#define TESTS_ACTIVITY_ACTIVITYWORLD_H

// The activity centre and the seven-day login on the shipped sample: its tables, texts, layouts, sheets
// and armatures; a running scene with the board controller's tree; the own role 777 at level 30 with
// monster king 1 (job 1), calendar group 1; the task engine and the login module against the recording
// request seam; the analytics bridge recorded. Every singleton reached ends after each test.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/GameWorld.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttribute;

class Activity;
class ActivityMainBorad;
class NoticeActivityCell;
class SignInView;
class SinInCell;
class WeekLogin;
class WeekLoginMainView;

class ActivityWorld : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 30;

    ActivityWorld();
    ~ActivityWorld() override;

    // Sign-in count (1020), today's state (1021) and VIP level (2016).
    void setSignIn(int nCount, int nState, int nVip);
    // The server clock at that time of the server zone (8 hours ahead of UTC) on 2026-03-02.
    void setServerZoneTime(int nHour, int nMinute, int nSecond = 0);
    // An activity notice (type 3) the server pushed, in force for the hours given around now.
    void addActivityNotice(long long llId, const std::string& strTitle, const std::string& strMessage,
                           int nHoursLeft = 24);
    // The seven-day units as the server reports them: each task id with its state (done ones did their
    // one step).
    void reportWeek(const std::vector<std::pair<int, int>>& units);

    // Pushes the centre as the home screen does (tab 1 first unless -1) and lets it open.
    void openActivity(int nTab = 1);
    void openWeekLogin();
    // Closes the boards on show from the top.
    void closeAll();

    Activity* activity();
    ActivityMainBorad* board();
    SignInView* signIn();
    // The day cell at a grid position, or null when the grid shows none there.
    SinInCell* dayAt(int nIndex);
    NoticeActivityCell* entryAt(unsigned int uIndex);
    WeekLoginMainView* weekView();

    // "module.method body" of the requests since the last call.
    std::vector<std::string> takeRequests();
    // The reply (command byte and body as hex) to the last request of that module and method.
    void reply(int nModule, int nMethod, const std::string& strHex);
    // Lines logged since the world started that hold the text.
    int loggedLines(const std::string& strText);
    // The board on top of the board controller's stack, as that class; null when it is another.
    template <class Board>
    Board* topBoard()
    {
        return dynamic_cast<Board*>(topUIBoard());
    }
    class UIBoard* topUIBoard();

    testsupport::RecordingRequestSink m_sink;
    RecordingAnalytics m_analytics;
    cocos2d::testing::Harness m_harness;

private:
    std::size_t m_nSeen = 0;
    bool m_bEngineRunning = false;
};

#endif
