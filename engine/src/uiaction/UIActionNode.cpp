/*
 * Builds per-property tracks from the JSON of one animated widget and plays them on that widget.
 * Loading spreads each frame object over the track types it has keys for, and only tracks that
 * received a key are kept. Playing hands these tracks to a new ActionTimeline, wrapped in a repeat
 * action when looping, and runs it on the retained widget. The node keeps its own references to
 * the timeline and to the running action; playAction sets them, stopAction clears them, and the
 * done and dropped checks compare them.
 */
#include "UIActionNode.h"

#include "CCActionInterval.h"
#include "CCConsole.h"
#include "CCNode.h"
#include "UIActionTimeline.h"

#include <rapidjson/document.h>

#include <algorithm>

NS_CC_EXT_BEGIN

namespace {

// The tracks a frame object keys, by the keys it carries.
void readFrame(const JsonValue& frame, int frameIndex, std::vector<ActionTrack>& tracks)
{
    ActionKeyFrame key = {frameIndex, {0.0f, 0.0f, 0.0f}};
    auto add = [&](ActionTrackType type, float a, float b, float c) {
        key.values[0] = a;
        key.values[1] = b;
        key.values[2] = c;
        // Indexes by the enum value, so the caller must pass one track per type in enum order. The
        // key is copied, which lets every add reuse the same local.
        tracks[type].addKeyFrame(key);
    };
    // Either coordinate keys the pair: a frame with only positionx 50 keys (50, 0), the absent
    // half taking its default rather than a tweened value.
    if (jsonHas(frame, "positionx") || jsonHas(frame, "positiony")) {
        add(kActionTrackPosition, jsonFloat(frame, "positionx", 0.0f), jsonFloat(frame, "positiony", 0.0f),
            0);
    }
    if (jsonHas(frame, "scalex") || jsonHas(frame, "scaley")) {
        add(kActionTrackScale, jsonFloat(frame, "scalex", 1.0f), jsonFloat(frame, "scaley", 1.0f), 0);
    }
    if (jsonHas(frame, "rotation")) add(kActionTrackRotation, jsonFloat(frame, "rotation", 0.0f), 0, 0);
    if (jsonHas(frame, "opacity")) add(kActionTrackOpacity, jsonFloat(frame, "opacity", 255.0f), 0, 0);
    if (jsonHas(frame, "colorr") || jsonHas(frame, "colorg") || jsonHas(frame, "colorb")) {
        add(kActionTrackColor, jsonFloat(frame, "colorr", 255.0f), jsonFloat(frame, "colorg", 255.0f),
            jsonFloat(frame, "colorb", 255.0f));
    }
    if (jsonHas(frame, "visible"))
        add(kActionTrackVisible, jsonBool(frame, "visible", true) ? 1.0f : 0.0f, 0, 0);
}

}  // namespace

ActionNode::ActionNode()
    : m_nActionTag(-1), m_fUnitTime(0.1f), m_pObject(NULL), m_pTimeline(NULL), m_pRunning(NULL)
{
}

ActionNode::~ActionNode()
{
    // Has to precede the release, because stopAction takes the running action off m_pObject.
    stopAction();
    CC_SAFE_RELEASE(m_pObject);
}

ActionNode* ActionNode::create()
{
    ActionNode* pNode = new ActionNode();
    pNode->autorelease();
    return pNode;
}

bool ActionNode::initWithDictionary(const JsonValue& dic, float unitTime)
{
    if (!jsonHas(dic, "ActionTag")) {
        CCLOG("UI action node without an ActionTag skipped");
        return false;
    }
    m_nActionTag = jsonInt(dic, "ActionTag", -1);
    setUnitTime(unitTime);
    std::vector<ActionTrack> tracks;
    for (int type = 0; type < kActionTrackTypeCount; ++type)
        tracks.push_back(ActionTrack(ActionTrackType(type)));
    const JsonValue& frames = jsonArray(dic, "actionframelist");
    for (rapidjson::SizeType i = 0; i < frames.Size(); ++i) {
        const int frameIndex = jsonInt(frames[i], "frameid", -1);
        if (frameIndex < 0) {
            CCLOG("UI action node %d: frame %u without a valid frameid skipped", m_nActionTag,
                  static_cast<unsigned int>(i));
            continue;
        }
        readFrame(frames[i], frameIndex, tracks);
    }
    for (const ActionTrack& track : tracks) addTrack(track);
    return true;
}

void ActionNode::setUnitTime(float unitTime)
{
    // Negative values and NaN both fail the comparison and become 0. A timeline already playing
    // keeps the unit time it was created with.
    m_fUnitTime = unitTime > 0.0f ? unitTime : 0.0f;
}

void ActionNode::addTrack(const ActionTrack& track)
{
    if (!track.empty()) m_tracks.push_back(track);
}

int ActionNode::getLastFrameIndex() const
{
    int last = 0;
    for (const ActionTrack& track : m_tracks) last = std::max(last, track.getLastFrameIndex());
    return last;
}

void ActionNode::setObject(cocos2d::CCNode* pNode)
{
    if (pNode == m_pObject) return;
    // Runs while m_pObject is still the old widget, so the action is removed from the node it was
    // started on.
    stopAction();
    CC_SAFE_RETAIN(pNode);
    CC_SAFE_RELEASE(m_pObject);
    m_pObject = pNode;
}

void ActionNode::playAction(bool bLoop)
{
    stopAction();
    if (!m_pObject || m_tracks.empty()) return;
    m_pTimeline = ActionTimeline::create(m_tracks, m_fUnitTime);
    m_pTimeline->retain();
    m_pTimeline->applyFrame(m_pObject, 0.0f);
    // A single play runs the timeline itself, a loop runs a wrapper around it. Whether m_pRunning
    // equals m_pTimeline therefore tells the two apart later, and a single play holds two
    // references to one object.
    m_pRunning = bLoop ? static_cast<cocos2d::CCAction*>(cocos2d::CCRepeatForever::create(m_pTimeline))
                       : static_cast<cocos2d::CCAction*>(m_pTimeline);
    m_pRunning->retain();
    m_pObject->runAction(m_pRunning);
}

void ActionNode::stopAction()
{
    if (m_pRunning && m_pObject) m_pObject->stopAction(m_pRunning);
    CC_SAFE_RELEASE_NULL(m_pRunning);
    CC_SAFE_RELEASE_NULL(m_pTimeline);
}

void ActionNode::pauseAction()
{
    // The action stays attached to the widget and merely ignores its steps, so a paused node is
    // not reported as dropped.
    if (m_pTimeline) m_pTimeline->setPaused(true);
}

bool ActionNode::isActionDoneOnce()
{
    if (!m_pObject || m_tracks.empty()) return true;
    // False for a loop, whose m_pRunning is the wrapper, and also false before the first play.
    return m_pTimeline && m_pRunning == m_pTimeline && m_pTimeline->isDone();
}

bool ActionNode::isActionDropped()
{
    // The action manager retains what it runs: held by this node alone (twice when the timeline runs
    // itself), an unfinished action was removed, as a widget cleaned up on removal does.
    if (!m_pRunning) return false;
    // With the action manager's reference the count is 3 for a single play and 2 for a loop; it
    // falls to 2 or 1 on removal. A new action also counts its autorelease reference until the
    // pool drains, which delays the answer. A finished action leaves the manager too, hence the
    // done test.
    const unsigned int ownReferences = m_pRunning == m_pTimeline ? 2 : 1;
    return m_pRunning->retainCount() == ownReferences && !isActionDoneOnce();
}

NS_CC_EXT_END
