#ifndef TESTS_MAINSCENE_HOMESCREENFIXTURE_H
#define TESTS_MAINSCENE_HOMESCREENFIXTURE_H

#include <functional>
#include <string>
#include <vector>

#include "Common/Singleton.h"

#include "MainSceneFixture.h"
#include "support/RecordingRequestSink.h"
#include "support/BoardLooks.h"

class MainUIView;
namespace cocos2d {
namespace ui {
class Widget;
}
}  // namespace cocos2d

// The main scene with the home screen as the shipped layout builds it, for a role of the sample world:
// king 10101 at star 1, quality identity 1, and the first two sample heroes owned. Each test starts as
// a new process (the view's process-wide flags reset), with the server clock synchronised to the
// manual clock and every request recorded.
class HomeScreenTest : public MainSceneTest
{
protected:
    // 2023-11-14 22:13:20 UTC: 06:13 at UTC+8, after the activity board's hour.
    static constexpr double kMorning = 1700000000.0;

    // strTablesFolder: a fixture folder whose tables stand before the shipped ones (none: the shipped).
    explicit HomeScreenTest(const std::string& strTablesFolder = std::string());
    void TearDown() override;

    // The two sample heroes as owned, with their server ids 2000001 and 2000002.
    static void ownSampleHeroes();
    // The user formation's sites, as the formation module parses them.
    static void setFormation(const std::string& strState);
    // Server time set to the device's.
    void syncServerClock();
    // Enters the main scene and runs the home screen's delayed refresh.
    MainUIView* enterHome();
    // Pushed or shown by the board controller.
    bool pushed(UIBoard* pBoard) { return testsupport::isBoardPushed(pBoard); }
    // "module.method" of the requests sent since the last look.
    std::vector<std::string> takeRequests();
    cocos2d::ui::Widget* widget(MainUIView* pView, const char* pszName);
    // Whether the main-screen hint is on.
    static bool tip(int nId);

    testsupport::RecordingRequestSink m_sink;
};

// A button pressed on the home screen: the board it pushes (none: null), then the "module.method" of its
// requests and the guide's events it posts, in order.
struct DispatchRow
{
    const char* pszButton;
    std::function<UIBoard*()> board;
    std::vector<std::string> requests;
    std::vector<std::string> events;
};

template <class T>
std::function<UIBoard*()> boardOf()
{
    return [] { return static_cast<UIBoard*>(Singleton<T>::instance()); };
}

#endif
