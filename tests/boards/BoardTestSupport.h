#ifndef TESTS_BOARDS_BOARDTESTSUPPORT_H
#define TESTS_BOARDS_BOARDTESTSUPPORT_H

#include <functional>
#include <string>
#include <vector>

#include "CoreUI/UIBoard.h"
#include "testing/Harness.h"

// The order in which boards and callbacks were told things, as "load A, add A, open A".
class EventLog
{
public:
    void add(const std::string& strEvent) { m_events.push_back(strEvent); }
    // Everything since the last take, then forgets it.
    std::string take();

private:
    std::vector<std::string> m_events;
};

// A board that writes its hooks to the log. With a deferred load it reports loaded only when
// finishLoad() is called, as a board that loads over several frames does.
class RecordingBoard : public UIBoard
{
public:
    RecordingBoard(const std::string& strName, EventLog& log, bool bDeferLoad = false);

    void onSceneLoad() override;
    void onSceneUnload() override;
    void onOpen() override;
    void onClose() override;
    void onActive() override;
    void onInactive() override;
    void setParent(cocos2d::CCNode* pParent) override;

    void finishLoad();
    void setOnActive(const std::function<void()>& func) { m_onActive = func; }
    const std::string& getBoardName() const { return m_strName; }

private:
    std::string m_strName;
    EventLog& m_log;
    bool m_bDeferLoad;
    std::function<void()> m_onActive;
};

// A CCCallFunc that writes "cb <name>" to the log when executed.
cocos2d::CCCallFunc* createLogCall(EventLog& log, const std::string& strName);

// Keeps one reference to an engine object for the test's life.
template <class T>
class Held
{
public:
    explicit Held(T* p) : m_p(p) {}
    ~Held() { m_p->release(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T* operator->() const { return m_p; }
    T* get() const { return m_p; }

private:
    T* m_p;
};

#endif
