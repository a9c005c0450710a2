#ifndef ENGINE_UIACTION_UIACTIONTIMELINE_H
#define ENGINE_UIACTION_UIACTIONTIMELINE_H

// The engine action that plays a UI action node's tracks on its widget: frame f is reached after
// f x unit time seconds. Run by the node's action manager, so it advances only while the node is running.

#include "CCActionInterval.h"
#include "UIActionTrack.h"

#include <vector>

NS_CC_EXT_BEGIN

class ActionTimeline : public cocos2d::CCActionInterval
{
public:
    ActionTimeline();

    // Autoreleased; a unit time of 0 makes every key frame apply at once.
    static ActionTimeline* create(const std::vector<ActionTrack>& tracks, float unitTime);
    bool initWithTracks(const std::vector<ActionTrack>& tracks, float unitTime);

    // The node as it stands at the frame, without running.
    void applyFrame(cocos2d::CCNode* pNode, float frame) const;
    int getLastFrameIndex() const { return m_nLastFrame; }

    // A paused timeline keeps its place: its steps are not counted.
    void setPaused(bool bPaused) { m_bPaused = bPaused; }
    bool isPaused() const { return m_bPaused; }

    virtual void step(float dt) override;
    virtual void update(float t) override;
    virtual cocos2d::CCObject* copyWithZone(cocos2d::CCZone* pZone) override;

private:
    std::vector<ActionTrack> m_tracks;
    float m_fUnitTime;
    int m_nLastFrame;
    bool m_bPaused;
};

NS_CC_EXT_END

#endif
