/*
 * Moves a play head, counted in frames, over the current movement and turns its progress into bone
 * displays and queued events. The animation data must be set before a movement can be played; play
 * and gotoAndPlay then place the head, rewind the per-bone event cursors and show the key frames
 * there. Each update steps the head, queues the events it passed, applies the displays and
 * delivers the queues last. The cursor and display vectors are indexed by a bone's position in the
 * armature's bone dictionary.
 */
#include "CCArmatureAnimation.h"

#include "CCArmature.h"
#include "CCBone.h"
#include "CCDirector.h"
#include "CCKeepAlive.h"

#include <cmath>

NS_CC_EXT_BEGIN

namespace {

// A huge dt on a short loop must not spin: past this many wraps in one update the rest is dropped.
const int kMaxRoundsPerUpdate = 64;

}  // namespace

CCArmatureAnimation* CCArmatureAnimation::create(CCArmature* armature)
{
    CCArmatureAnimation* pAnimation = new CCArmatureAnimation();
    pAnimation->init(armature);
    pAnimation->autorelease();
    return pAnimation;
}

// Starts as complete and without a movement, so resume() before the first play leaves it stopped.
CCArmatureAnimation::CCArmatureAnimation()
    : m_pArmature(NULL),
      m_pAnimationData(NULL),
      m_pMovementData(NULL),
      m_fCurrentFrame(0.0f),
      m_fSpeedScale(1.0f),
      m_bLoop(false),
      m_bIsPlaying(false),
      m_bIsPause(false),
      m_bIsComplete(true),
      m_nDurationTo(0),
      m_nDurationTween(0),
      m_nTweenEasing(0),
      m_pMovementTarget(NULL),
      m_movementSelector(NULL),
      m_pFrameTarget(NULL),
      m_frameSelector(NULL)
{
}

// Queued frame events each hold a reference to their bone, which has to be given back here.
CCArmatureAnimation::~CCArmatureAnimation()
{
    clearQueuedEvents();
    CC_SAFE_RELEASE(m_pMovementData);
    CC_SAFE_RELEASE(m_pAnimationData);
}

bool CCArmatureAnimation::init(CCArmature* armature)
{
    m_pArmature = armature;
    return true;
}

void CCArmatureAnimation::setAnimationData(CCAnimationData* data)
{
    // Retaining first keeps the data alive when the same object is set again.
    CC_SAFE_RETAIN(data);
    CC_SAFE_RELEASE(m_pAnimationData);
    m_pAnimationData = data;
}

int CCArmatureAnimation::getMovementCount()
{
    return m_pAnimationData ? m_pAnimationData->getMovementCount() : 0;
}

int CCArmatureAnimation::getCurrentFrameIndex() const
{
    return static_cast<int>(std::floor(m_fCurrentFrame));
}

void CCArmatureAnimation::setMovementEventCallFunc(CCObject* target, SEL_MovementEventCallFunc callFunc)
{
    m_pMovementTarget = target;
    m_movementSelector = callFunc;
}

void CCArmatureAnimation::setFrameEventCallFunc(CCObject* target, SEL_FrameEventCallFunc callFunc)
{
    m_pFrameTarget = target;
    m_frameSelector = callFunc;
}

// Negative loop and durationTo values fall back to the movement's own. For durationTween 0 does so
// as well, so 0 is kept as durationTo but replaced as durationTween.
void CCArmatureAnimation::play(const char* animationName, int durationTo, int durationTween, int loop,
                               int tweenEasing)
{
    CCAssert(m_pAnimationData != NULL, "m_pAnimationData can not be null");
    CCMovementData* pMovement = m_pAnimationData ? m_pAnimationData->getMovement(animationName) : NULL;
    CCAssert(pMovement != NULL, "m_pMovementData can not be null");
    if (!pMovement) return;

    // The requested movement may be the one already held, so it is retained before the old
    // reference is released.
    pMovement->retain();
    CC_SAFE_RELEASE(m_pMovementData);
    m_pMovementData = pMovement;
    m_strMovementID = animationName;
    m_fCurrentFrame = 0.0f;
    m_bLoop = loop < 0 ? pMovement->loop : loop > 0;
    m_nDurationTo = durationTo < 0 ? pMovement->durationTo : durationTo;
    m_nDurationTween = durationTween <= 0 ? pMovement->durationTween : durationTween;
    m_nTweenEasing = tweenEasing;
    m_bIsPlaying = true;
    m_bIsPause = false;
    m_bIsComplete = false;
    // No event fires here: the cursors stand at the first key frame, and an event on frame 0 is
    // queued by the next update.
    resetRound(0.0f);
    // Key frame indices belong to one movement. Without clearing them, index 0 of the new movement
    // would look already shown if the last one also stood on 0.
    m_displayKeyFrames.clear();
    m_movementEvents.push_back(MovementEvent{START, m_strMovementID});
    updateDisplays();
}

void CCArmatureAnimation::playByIndex(int animationIndex, int durationTo, int durationTween, int loop,
                                      int tweenEasing)
{
    const int count = m_pAnimationData ? static_cast<int>(m_pAnimationData->movementNames.size()) : 0;
    CCAssert(animationIndex > -1 && animationIndex < count, "movement index out of range");
    // Repeats the assertion's test, since asserts can be compiled out.
    if (animationIndex < 0 || animationIndex >= count) return;
    play(m_pAnimationData->movementNames[animationIndex].c_str(), durationTo, durationTween, loop,
         tweenEasing);
}

void CCArmatureAnimation::playWithIndex(int animationIndex, int durationTo, int loop)
{
    playByIndex(animationIndex, durationTo, -1, loop, 10000);
}

// Clamps the frame to the movement: with a duration of 10, 15 becomes 9 and -3 becomes 0. It keeps
// the loop flag of the last play and queues no START.
void CCArmatureAnimation::gotoAndPlay(int frameIndex)
{
    if (!m_pMovementData) return;
    const int last = m_pMovementData->duration > 0 ? m_pMovementData->duration - 1 : 0;
    const int frame = frameIndex < 0 ? 0 : (frameIndex > last ? last : frameIndex);
    m_fCurrentFrame = static_cast<float>(frame);
    m_bIsPlaying = true;
    m_bIsPause = false;
    m_bIsComplete = false;
    // Key frames before the target are skipped without their events; one exactly on it still fires
    // in the next update.
    resetRound(m_fCurrentFrame);
    m_displayKeyFrames.clear();
    updateDisplays();
}

// Goes through gotoAndPlay so that the bones show the target frame before the head is held;
// resume() then plays on from there.
void CCArmatureAnimation::gotoAndPause(int frameIndex)
{
    gotoAndPlay(frameIndex);
    pause();
}

void CCArmatureAnimation::pause()
{
    m_bIsPause = true;
    m_bIsPlaying = false;
}

// A movement that has completed or was stopped stays stopped; it takes play or gotoAndPlay to
// start it again.
void CCArmatureAnimation::resume()
{
    m_bIsPause = false;
    m_bIsPlaying = m_pMovementData != NULL && !m_bIsComplete;
}

// The bones keep the displays they have, and the movement stays held, so gotoAndPlay can restart
// it. Events already queued are still delivered by the next update.
void CCArmatureAnimation::stop()
{
    m_bIsPlaying = false;
    m_bIsPause = false;
    m_bIsComplete = true;
    m_fCurrentFrame = 0.0f;
}

template <typename Visit>
void CCArmatureAnimation::forEachAnimatedBone(Visit visit)
{
    if (!m_pArmature || !m_pMovementData) return;
    unsigned int position = 0;
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(m_pArmature->getBoneDic(), pElement)
    {
        CCBone* pBone = static_cast<CCBone*>(pElement->getObject());
        CCMovementBoneData* pBoneData = m_pMovementData->getMovementBoneData(pBone->getName().c_str());
        if (pBoneData && pBoneData->frameList.count() > 0) visit(position, pBone, pBoneData);
        // Counted for skipped bones too, so that a position means the same bone in every pass,
        // whichever bones the movement animates.
        ++position;
    }
}

// With key frames at 0, 5 and 10, starting from 5 leaves the cursor at 1: frame 0 counts as
// reached, frame 5 is still to come.
void CCArmatureAnimation::resetRound(float fromFrame)
{
    m_eventCursors.clear();
    forEachAnimatedBone([&](unsigned int position, CCBone*, CCMovementBoneData* pBoneData) {
        unsigned int cursor = 0;
        while (cursor < pBoneData->frameList.count() &&
               pBoneData->getFrameData(cursor)->frameID < fromFrame) {
            ++cursor;
        }
        if (m_eventCursors.size() <= position) m_eventCursors.resize(position + 1, 0);
        m_eventCursors[position] = cursor;
    });
}

// With key frames at 0, 5 and 10, a cursor of 1 and a head at 7.2, it queues frame 5, stops at 10
// and leaves the cursor at 2. Stopping at the first later frame relies on frameList being in
// ascending frameID order.
void CCArmatureAnimation::fireReachedFrames(float upToFrame)
{
    const int current = getCurrentFrameIndex();
    forEachAnimatedBone([&](unsigned int position, CCBone* pBone, CCMovementBoneData* pBoneData) {
        if (m_eventCursors.size() <= position) m_eventCursors.resize(position + 1, 0);
        unsigned int& cursor = m_eventCursors[position];
        while (cursor < pBoneData->frameList.count()) {
            CCFrameData* pFrame = pBoneData->getFrameData(cursor);
            if (pFrame->frameID > upToFrame) break;
            ++cursor;
            if (pFrame->strEvent.empty()) continue;
            // Keeps the bone alive until delivery, even if an earlier callback removes it from the
            // armature.
            pBone->retain();
            m_frameEvents.push_back(FrameEvent{pBone, pFrame->strEvent, pFrame->frameID, current});
        }
    });
}

void CCArmatureAnimation::updateDisplays()
{
    forEachAnimatedBone([&](unsigned int position, CCBone* pBone, CCMovementBoneData* pBoneData) {
        int keyFrame = -1;
        for (unsigned int i = 0; i < pBoneData->frameList.count(); ++i) {
            if (pBoneData->getFrameData(i)->frameID > m_fCurrentFrame) break;
            keyFrame = static_cast<int>(i);
        }
        if (m_displayKeyFrames.size() <= position) m_displayKeyFrames.resize(position + 1, -1);
        // Before the bone's first key frame, or while the head stays within the same one, nothing
        // is applied, so a display set from outside lasts until the next key frame.
        if (keyFrame < 0 || keyFrame == m_displayKeyFrames[position]) return;
        m_displayKeyFrames[position] = keyFrame;
        CCFrameData* pFrame = pBoneData->getFrameData(keyFrame);
        pBone->changeDisplayByKeyFrame(pFrame->displayIndex);
        CCEditorTransform place;
        place.x = pFrame->x;
        place.y = pFrame->y;
        place.scaleX = pFrame->scaleX;
        place.scaleY = pFrame->scaleY;
        place.skewX = pFrame->skewX;
        place.skewY = pFrame->skewY;
        pBone->setKeyFrameTransform(place);
    });
}

void CCArmatureAnimation::update(float dt)
{
    // A callback may remove or release the armature and with it this animation.
    CCKeepAlive keep(this);
    CCKeepAlive keepArmature(m_pArmature);

    if (m_bIsPlaying && !m_bIsPause && m_pMovementData) {
        const float duration = static_cast<float>(m_pMovementData->duration);
        const double interval = CCDirector::sharedDirector()->getAnimationInterval();
        // For example, a dt of two intervals with speed scale 1 and movement scale 0.5 moves the
        // head by one frame.
        float step =
            interval > 0 ? static_cast<float>(dt / interval) * m_fSpeedScale * m_pMovementData->scale : 0.0f;
        // The negated test also catches NaN. A zero or negative speed holds the head, but the
        // events of its present frame can still fire below.
        if (!(step > 0.0f) || !std::isfinite(step)) step = 0.0f;
        m_fCurrentFrame += step;
        // Runs before any wrap, so that key frames between the old head and the end of the round
        // are not lost.
        fireReachedFrames(m_fCurrentFrame);

        // Ends even a looping movement, since a length of zero leaves nothing to wrap by.
        if (duration <= 0.0f) {
            m_fCurrentFrame = 0.0f;
            m_bIsPlaying = false;
            m_bIsComplete = true;
            m_movementEvents.push_back(MovementEvent{COMPLETE, m_strMovementID});
        } else if (m_fCurrentFrame >= duration && m_bLoop) {
            // With a duration of 10 and a head at 23, it wraps to 13 and then 3, sending
            // LOOP_COMPLETE twice and queuing each round's frame events.
            for (int round = 0; m_fCurrentFrame >= duration; ++round) {
                if (round == kMaxRoundsPerUpdate) {
                    // With a duration of 2 and a head at 200, 64 wraps leave 72, and fmod takes
                    // that to 0. The dropped rounds send no events.
                    m_fCurrentFrame = std::fmod(m_fCurrentFrame, duration);
                    resetRound(m_fCurrentFrame);
                    break;
                }
                m_fCurrentFrame -= duration;
                m_movementEvents.push_back(MovementEvent{LOOP_COMPLETE, m_strMovementID});
                resetRound(0.0f);
                fireReachedFrames(m_fCurrentFrame);
            }
        } else if (m_fCurrentFrame >= duration) {
            // A single play rests on its last frame.
            m_fCurrentFrame = duration - 1.0f;
            m_bIsPlaying = false;
            m_bIsComplete = true;
            m_movementEvents.push_back(MovementEvent{COMPLETE, m_strMovementID});
        }
        // Applied once after all wraps, so key frames passed on the way send events but are not
        // shown.
        updateDisplays();
    }
    // Outside the playing check, so that a START followed at once by pause() still goes out.
    deliverEvents();
}

void CCArmatureAnimation::deliverEvents()
{
    // Events queued by a callback (a new play's START) wait for the next update.
    std::vector<FrameEvent> frameEvents;
    // Swapping also keeps the loops below valid when a callback adds to the queues.
    frameEvents.swap(m_frameEvents);
    std::vector<MovementEvent> movementEvents;
    movementEvents.swap(m_movementEvents);

    for (const FrameEvent& event : frameEvents) {
        // The target is looked up for each event, so a callback may replace or clear it midway.
        // The bone is released even when nobody listens.
        if (m_pFrameTarget && m_frameSelector) {
            (m_pFrameTarget->*m_frameSelector)(event.pBone, event.name.c_str(), event.originFrameIndex,
                                               event.currentFrameIndex);
        }
        event.pBone->release();
    }
    for (const MovementEvent& event : movementEvents) {
        if (m_pMovementTarget && m_movementSelector && m_pArmature) {
            (m_pMovementTarget->*m_movementSelector)(m_pArmature, event.type, event.movementID.c_str());
        }
    }
}

void CCArmatureAnimation::clearQueuedEvents()
{
    for (const FrameEvent& event : m_frameEvents) event.pBone->release();
    m_frameEvents.clear();
    m_movementEvents.clear();
}

NS_CC_EXT_END
