/*
 * Runs the activity centre and the week login against a fixed clock and a recording request sink.
 * The constructor starts the world, sets the own role's attributes and the time, and clears the
 * logs; tests then push notices or task units, open a board, and look up its cells through the
 * accessors. Notices take their times from the clock, so set the time before adding them. The
 * destructor closes the boards while the recorders and the harness still exist.
 */
#include "ActivityWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameActivity/SignInReward.h"
#include "GameModule/GameActivity/View/Activity.h"
#include "GameModule/GameActivity/View/ActivityMainBorad.h"
#include "GameModule/GameActivity/View/NoticeActivityCell.h"
#include "GameModule/GameActivity/View/SignInView.h"
#include "GameModule/GameActivity/View/SinInCell.h"
#include "GameModule/GameActivity/View/WeekLogin.h"
#include "GameModule/GameActivity/View/WeekLoginMainView.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "SimpleAudioEngine.h"
#include "support/BoardSteps.h"
#include "support/FeatureWorld.h"
#include "support/Hex.h"
#include "support/RequestLog.h"
#include "support/ScriptedReplies.h"
#include "TestPaths.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Used both for the clock's zone and for the day start, so the two must agree: midnight in the
// zone is 16:00 UTC on the day before.
const int kZoneHours = 8;
// 2026-03-02 00:00 in the server zone, as UTC seconds.
const long kDayStart = 1772409600L - kZoneHours * 3600L;
}  // namespace

ActivityWorld::ActivityWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, 777);
    testsupport::setOwnAttributes({{RoleKey::kKingId, 1}, {SignInKey::kGroup, 1}});
    setSignIn(3, 0, 0);
    setServerZoneTime(10, 0);
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    m_harness.captureLog().clear();
}

ActivityWorld::~ActivityWorld()
{
    // Comes first, so boards close while the analytics recorder is still attached.
    closeAll();
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
    // Stops the task engine only if reportWeek started it.
    if (m_bEngineRunning) Singleton<TaskManager>::instance()->stopRun();
}

void ActivityWorld::setSignIn(int nCount, int nState, int nVip)
{
    testsupport::setOwnAttributes(
        {{SignInKey::kCount, nCount}, {SignInKey::kToday, nState}, {RoleKey::kVipLevel, nVip}});
}

void ActivityWorld::setServerZoneTime(int nHour, int nMinute, int nSecond)
{
    Clock* pClock = Singleton<Clock>::instance();
    pClock->setServerTimeZoneDiff(kZoneHours);
    // 13:00 becomes the day start plus 46800 seconds.
    pClock->adjustServerTime(kDayStart + nHour * 3600L + nMinute * 60L + nSecond);
}

void ActivityWorld::addActivityNotice(long long llId, const std::string& strTitle, const std::string& strMessage,
                                      int nHoursLeft)
{
    // Notice times are in milliseconds. The seconds are widened before multiplying, because the
    // product, about 1.77e12, doesn't fit in 32 bits.
    const long long llNowMs = static_cast<long long>(Singleton<Clock>::instance()->getServerUtcTimeNow()) * 1000;
    NoticeProtocol::NoticeVO vo;
    vo.present = 1;
    vo.noticeId = llId;
    vo.noticeType = 3;
    vo.priority = 1;
    vo.startTime = llNowMs - 3600 * 1000LL;
    // With 2 hours left the notice ends 7200000 ms from now; the start an hour back puts it in
    // force at once.
    vo.endTime = llNowMs + nHoursLeft * 3600 * 1000LL;
    vo.title = strTitle;
    vo.message = strMessage;
    Singleton<NoticeManager>::instance()->respSendPushAddToPlayers(vo);
}

void ActivityWorld::reportWeek(const std::vector<std::pair<int, int>>& units)
{
    TaskManager* pEngine = Singleton<TaskManager>::instance();
    // Repeated reports share one engine run, and the flag tells the destructor to end it.
    if (!m_bEngineRunning) {
        pEngine->startRun();
        m_bEngineRunning = true;
    }
    pEngine->reqAllTaskUnitVo(kTaskWeekLogin);
    // Answers the request made just above, which is the newest in the sink.
    m_sink.deliverReply(m_sink.requests().size() - 1, testsupport::taskUnitsMessage(units));
    // The result is dropped on purpose: it moves the seen mark on, so a test's next takeRequests
    // doesn't list this set-up request.
    takeRequests();
}

void ActivityWorld::openActivity(int nTab)
{
    Activity* pPanel = activity();
    // The tab must be chosen before the board is pushed; -1 keeps whatever selection the panel
    // has.
    if (nTab != -1) pPanel->setSelectTab(nTab);
    pPanel->pushUIBoard(false, nullptr, true);
    // A failure here returns from this helper only, so the test goes on with a board that may not
    // be open.
    ASSERT_TRUE(testsupport::stepUntilOpened(m_harness, pPanel));
}

void ActivityWorld::openWeekLogin()
{
    ASSERT_TRUE(testsupport::pushBoardAndWait(m_harness, Singleton<WeekLogin>::instanceInit()));
}

void ActivityWorld::closeAll()
{
    testsupport::closeShownBoards(m_harness);
}

Activity* ActivityWorld::activity()
{
    return Singleton<Activity>::instanceInit();
}

ActivityMainBorad* ActivityWorld::board()
{
    return activity()->getMainBoard();
}

SignInView* ActivityWorld::signIn()
{
    return board() ? board()->getSignInView() : nullptr;
}

SinInCell* ActivityWorld::dayAt(int nIndex)
{
    SignInView* pView = signIn();
    if (!pView) return nullptr;
    const int nPerLine = SignInView::kCellsPerLine;
    CCTableViewCell* pLine = pView->getCellView()->cellAtIndex(static_cast<unsigned int>(nIndex / nPerLine));
    MultItemBox* pBox = dynamic_cast<MultItemBox*>(pLine);
    if (!pBox) return nullptr;
    CCArray* pItems = pBox->getAlignNode()->getChildren();
    const unsigned int uAt = static_cast<unsigned int>(nIndex % nPerLine);
    // A line may hold fewer items than its full width.
    if (uAt >= pItems->count()) return nullptr;
    SinInCell* pCell = dynamic_cast<SinInCell*>(pItems->objectAtIndex(uAt));
    // A cell that exists but is hidden counts as no day.
    return pCell && pCell->isVisible() ? pCell : nullptr;
}

NoticeActivityCell* ActivityWorld::entryAt(unsigned int uIndex)
{
    // Null when the board is missing, when the row has no cell, or when the cell is of another
    // class.
    return board() ? dynamic_cast<NoticeActivityCell*>(board()->getTable()->cellAtIndex(uIndex)) : nullptr;
}

WeekLoginMainView* ActivityWorld::weekView()
{
    return Singleton<WeekLogin>::instanceInit()->getMainView();
}

std::vector<std::string> ActivityWorld::takeRequests()
{
    // m_nSeen marks how far earlier calls have read; the sink itself isn't emptied here.
    return testsupport::takeRequestLines(m_sink, m_nSeen);
}

void ActivityWorld::reply(int nModule, int nMethod, const std::string& strHex)
{
    testsupport::replyToLatest(m_sink, nModule, nMethod, testsupport::fromHex(strHex));
}

int ActivityWorld::loggedLines(const std::string& strText)
{
    // Counts from the last clearing of the log, which the constructor does and a test may repeat.
    return m_harness.captureLog().count(strText);
}

UIBoard* ActivityWorld::topUIBoard()
{
    return Singleton<UIController>::instance()->getTopBoard();
}
