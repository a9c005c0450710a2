#ifndef ENGINE_UIACTION_UIACTIONOBJECT_H
#define ENGINE_UIACTION_UIACTIONOBJECT_H

// A named UI action of a layout file: action nodes that animate widgets of one tree together, with an
// optional call run once when every node has finished.

#include "CCArray.h"
#include "CCJsonFields.h"
#include "CCObject.h"

#include <string>

NS_CC_BEGIN
class CCCallFunc;
class CCScheduler;
NS_CC_END

NS_CC_EXT_BEGIN

class ActionNode;

class ActionObject : public cocos2d::CCObject
{
public:
    ActionObject();
    virtual ~ActionObject();

    static ActionObject* create();

    // Reads "name", "loop", "unittime" and "actionnodelist"; each node is bound to the widget of root's
    // tree with its action tag (a node whose tag no widget carries is skipped with a log line).
    bool initWithDictionary(const JsonValue& dic, cocos2d::CCObject* pRoot);

    const char* getName() { return m_strName.c_str(); }
    void setName(const char* name) { m_strName = name ? name : ""; }
    bool getLoop() { return m_bLoop; }
    void setLoop(bool bLoop) { m_bLoop = bLoop; }
    float getUnitTime() { return m_fUnitTime; }
    // Also sets the unit time of every node.
    void setUnitTime(float fTime);
    // Seconds to the last key frame of any node.
    float getTotalTime();

    void addActionNode(ActionNode* pNode);
    void removeActionNode(ActionNode* pNode);
    cocos2d::CCArray* getActionNodeList() { return &m_actionNodes; }

    // Starts every node from its first frame.
    void play();
    // As play(); the call is retained and executed once when every node has finished (never while
    // looping). A call still pending from an earlier play is released unrun, as it is when the widgets
    // are cleaned up before the end.
    void play(cocos2d::CCCallFunc* pFunc);
    // Holds the nodes where they are; play() starts again from the first frame.
    void pause();
    // Stops the nodes; a pending call is released unrun.
    void stop();
    bool isPlaying() { return m_bPlaying; }

    // Completion check, once a tick while playing.
    virtual void update(float dt) override;

private:
    void setPendingCall(cocos2d::CCCallFunc* pFunc);
    // The completion check runs on the director's scheduler of the time of play.
    void startWatching();
    void stopWatching();

    std::string m_strName;
    bool m_bLoop;
    float m_fUnitTime;
    bool m_bPlaying;
    cocos2d::CCScheduler* m_pWatchScheduler;
    cocos2d::CCArray m_actionNodes;
    cocos2d::CCCallFunc* m_pCallFunc;
};

NS_CC_EXT_END

#endif
