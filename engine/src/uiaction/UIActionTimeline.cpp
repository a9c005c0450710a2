/*
 * Drives a set of tracks from one interval action. The duration is the last key frame times the
 * unit time, and each update turns the elapsed fraction back into a fractional frame that every
 * track applies to the target. The tracks are copied in, so later changes to the source do not
 * reach a timeline.
 */
#include "UIActionTimeline.h"

#include <algorithm>

NS_CC_EXT_BEGIN

ActionTimeline::ActionTimeline() : m_fUnitTime(0.0f), m_nLastFrame(0), m_bPaused(false) {}

ActionTimeline* ActionTimeline::create(const std::vector<ActionTrack>& tracks, float unitTime)
{
    ActionTimeline* pTimeline = new ActionTimeline();
    return cocos2d::ccAutoreleaseOrDelete(pTimeline, pTimeline->initWithTracks(tracks, unitTime));
}

bool ActionTimeline::initWithTracks(const std::vector<ActionTrack>& tracks, float unitTime)
{
    m_tracks = tracks;
    m_fUnitTime = std::max(0.0f, unitTime);
    m_nLastFrame = 0;
    for (const ActionTrack& track : m_tracks)
        m_nLastFrame = std::max(m_nLastFrame, track.getLastFrameIndex());
    m_bPaused = false;
    return initWithDuration(m_nLastFrame * m_fUnitTime);
}

void ActionTimeline::applyFrame(cocos2d::CCNode* pNode, float frame) const
{
    for (const ActionTrack& track : m_tracks) track.applyAt(pNode, frame);
}

void ActionTimeline::step(float dt)
{
    if (m_bPaused) return;
    CCActionInterval::step(dt);
}

void ActionTimeline::update(float t)
{
    // With a last frame of 20, t = 0.25 applies frame 5.
    applyFrame(m_pTarget, t * m_nLastFrame);
}

cocos2d::CCObject* ActionTimeline::copyWithZone(cocos2d::CCZone* pZone)
{
    // A copy starts unpaused, because initWithTracks() resets the flag.
    return cocos2d::ccCopyWithZone<ActionTimeline, cocos2d::CCActionInterval>(
        this, pZone, [this](ActionTimeline* pCopy) { pCopy->initWithTracks(m_tracks, m_fUnitTime); });
}

NS_CC_EXT_END
