#ifndef ENGINE_UIACTION_UIACTIONNODE_H
#define ENGINE_UIACTION_UIACTIONNODE_H

// One node of a UI action: the tracks of the widget with a given action tag, played on that widget as an
// engine action.

#include "CCJsonFields.h"
#include "CCObject.h"
#include "UIActionTrack.h"

#include <vector>

NS_CC_BEGIN
class CCAction;
class CCNode;
NS_CC_END

NS_CC_EXT_BEGIN

class ActionTimeline;

class ActionNode : public cocos2d::CCObject
{
public:
    ActionNode();
    virtual ~ActionNode();

    static ActionNode* create();

    // Reads "ActionTag" and "actionframelist"; frames without a "frameid" or with a negative one are
    // skipped with a log line. false when the node has no action tag.
    bool initWithDictionary(const JsonValue& dic, float unitTime);

    int getActionTag() const { return m_nActionTag; }
    void setActionTag(int tag) { m_nActionTag = tag; }
    float getUnitTime() const { return m_fUnitTime; }
    void setUnitTime(float unitTime);
    void addTrack(const ActionTrack& track);
    const std::vector<ActionTrack>& getTracks() const { return m_tracks; }
    int getLastFrameIndex() const;
    float getTotalTime() const { return getLastFrameIndex() * m_fUnitTime; }

    // The widget played on (retained); NULL leaves the node without effect.
    void setObject(cocos2d::CCNode* pNode);
    cocos2d::CCNode* getObject() { return m_pObject; }

    // Puts the widget at frame 0 at once and runs the timeline on it (for ever when looping).
    void playAction(bool bLoop);
    void stopAction();
    void pauseAction();
    // The last play has reached its end (a node without widget or tracks counts as done).
    bool isActionDoneOnce();
    // The last play was removed from its widget before its end (a cleanup stops a widget's actions).
    bool isActionDropped();

private:
    int m_nActionTag;
    float m_fUnitTime;
    std::vector<ActionTrack> m_tracks;
    cocos2d::CCNode* m_pObject;
    ActionTimeline* m_pTimeline;
    cocos2d::CCAction* m_pRunning;
};

NS_CC_EXT_END

#endif
