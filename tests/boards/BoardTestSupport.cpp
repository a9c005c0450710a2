/*
 * Writes down in one shared EventLog what boards and callbacks were told, so a test can compare a
 * whole sequence as one string. A RecordingBoard logs a hook before it calls UIBoard's version, so
 * whatever that call sets off is logged after it. A test reads the log with take(), which also
 * empties it for the next stage.
 */
#include "BoardTestSupport.h"

USING_NS_CC;

std::string EventLog::take()
{
    std::string strAll;
    for (const std::string& strEvent : m_events) {
        if (!strAll.empty()) strAll += ", ";
        strAll += strEvent;
    }
    m_events.clear();
    return strAll;
}

RecordingBoard::RecordingBoard(const std::string& strName, EventLog& log, bool bDeferLoad)
    : m_strName(strName), m_log(log), m_bDeferLoad(bDeferLoad)
{
}

void RecordingBoard::onSceneLoad()
{
    m_log.add("load " + m_strName);
    // A deferred load skips the base hook and leaves loadComplete() to finishLoad().
    if (m_bDeferLoad)
        m_bLoaded = true;
    else
        UIBoard::onSceneLoad();
}

void RecordingBoard::onSceneUnload()
{
    m_log.add("unload " + m_strName);
    UIBoard::onSceneUnload();
}

void RecordingBoard::finishLoad()
{
    loadComplete();
}

void RecordingBoard::onOpen()
{
    m_log.add("open " + m_strName);
    UIBoard::onOpen();
}

void RecordingBoard::onClose()
{
    m_log.add("close " + m_strName);
    UIBoard::onClose();
}

void RecordingBoard::onActive()
{
    m_log.add("active " + m_strName);
    UIBoard::onActive();
    if (m_onActive) m_onActive();
}

void RecordingBoard::onInactive()
{
    m_log.add("inactive " + m_strName);
    UIBoard::onInactive();
}

void RecordingBoard::setParent(CCNode* pParent)
{
    m_log.add((pParent ? "add " : "detach ") + m_strName);
    UIBoard::setParent(pParent);
}

namespace {

class LogCallTarget : public CCObject
{
public:
    LogCallTarget(EventLog& log, const std::string& strName) : m_log(log), m_strName(strName) {}
    void call() { m_log.add("cb " + m_strName); }

private:
    EventLog& m_log;
    std::string m_strName;
};

}  // namespace

CCCallFunc* createLogCall(EventLog& log, const std::string& strName)
{
    LogCallTarget* pTarget = new LogCallTarget(log, strName);
    CCCallFunc* pCall = CCCallFunc::create(pTarget, callfunc_selector(LogCallTarget::call));
    // The action has retained the target, so giving up the reference from new leaves the action as
    // its owner.
    pTarget->release();
    return pCall;
}
