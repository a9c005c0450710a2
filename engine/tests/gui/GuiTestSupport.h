#ifndef ENGINE_TESTS_GUI_GUITESTSUPPORT_H
#define ENGINE_TESTS_GUI_GUITESTSUPPORT_H

// Shared pieces of the widget tests: a listener recording widget events as text, and a running scene
// whose TouchGroup receives the synthetic touches through the scene's touch routing.

#include "CCScene.h"
#include "UICheckBox.h"
#include "UIPageView.h"
#include "UITouchGroup.h"
#include "testing/HarnessTest.h"
#include "testing/PngFixture.h"
#include "testing/TouchDriver.h"

#include <string>
#include <vector>

namespace cocos2d {
namespace testing {

class EventRecorder : public CCObject
{
public:
    void onTouch(CCObject* pSender, ui::TouchEventType type)
    {
        static const char* const names[] = {"BEGAN", "MOVED", "ENDED", "CANCELED"};
        m_events.push_back(nameOf(pSender) + names[type]);
    }
    void onCheckBox(CCObject* pSender, ui::CheckBoxEventType type)
    {
        m_events.push_back(nameOf(pSender) +
                           (type == ui::CHECKBOX_STATE_EVENT_SELECTED ? "SELECTED" : "UNSELECTED"));
    }
    void onPage(CCObject* pSender, ui::PageViewEventType) { m_events.push_back(nameOf(pSender) + "TURNING"); }
    void listenTo(ui::Widget* pWidget)
    {
        pWidget->addTouchEventListener(this, toucheventselector(EventRecorder::onTouch));
    }

    // Events since the last call, with runs of MOVED folded into one "MOVED...".
    std::vector<std::string> take()
    {
        std::vector<std::string> folded;
        for (const std::string& event : m_events) {
            const bool moved = event.find("MOVED") != std::string::npos;
            if (moved && !folded.empty() && folded.back() == event + "...") continue;
            folded.push_back(moved ? event + "..." : event);
        }
        m_events.clear();
        return folded;
    }

private:
    static std::string nameOf(CCObject* pSender)
    {
        ui::Widget* pWidget = dynamic_cast<ui::Widget*>(pSender);
        const std::string name = pWidget ? pWidget->getName() : "";
        return name.empty() ? "" : name + " ";
    }

    std::vector<std::string> m_events;
};

class GuiTest : public HarnessTest
{
protected:
    // A running scene holding a touch group that the scene routes touches to.
    ui::TouchGroup* stage()
    {
        CCScene* pScene = CCScene::create();
        ui::TouchGroup* pGroup = ui::TouchGroup::create();
        pScene->addChild(pGroup);
        pScene->addTouchableNode(pGroup);
        m_harness.runScene(pScene);
        return pGroup;
    }

    // A PNG header of the size in the test's writable folder; returns its full path.
    std::string image(const std::string& name, unsigned int width, unsigned int height)
    {
        const std::string path = m_harness.writablePath() + name;
        writePng(path, width, height);
        return path;
    }

    TouchDriver m_touch;
};

}  // namespace testing
}  // namespace cocos2d

#endif
