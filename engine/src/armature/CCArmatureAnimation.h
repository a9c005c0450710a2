#ifndef ENGINE_ARMATURE_CCARMATUREANIMATION_H
#define ENGINE_ARMATURE_CCARMATUREANIMATION_H

// Plays the movements of an armature. The play head starts at frame 0 and each update moves it by
// dt / (director animation interval) x speed scale x the movement's scale frames. A looping movement
// wraps at its duration and sends LOOP_COMPLETE; a single one stops on its last frame and sends COMPLETE
// once. A key frame's event fires in the update in which the head first reaches it in the current round.
// Events are queued and delivered at the end of the update, frame events first, so a callback may stop,
// play another movement or remove the armature. No tweening: durationTo, durationTween and tweenEasing
// are recorded only.

#include "CCArmatureDefine.h"
#include "CCDatas.h"

#include <string>
#include <vector>

NS_CC_EXT_BEGIN

class CCArmature;
class CCBone;

class CCArmatureAnimation : public CCObject
{
public:
    static CCArmatureAnimation* create(CCArmature* armature);
    CCArmatureAnimation();
    virtual ~CCArmatureAnimation();
    virtual bool init(CCArmature* armature);

    // Asserts on an unknown movement. loop -1 takes the movement's flag, 0 plays once, above 0 loops.
    virtual void play(const char* animationName, int durationTo = -1, int durationTween = -1, int loop = -1,
                      int tweenEasing = 10000);
    // Asserts on an index out of range; indices follow the file's movement order.
    virtual void playByIndex(int animationIndex, int durationTo = -1, int durationTween = -1, int loop = -1,
                             int tweenEasing = 10000);
    virtual void playWithIndex(int animationIndex, int durationTo = -1, int loop = -1);
    virtual void gotoAndPlay(int frameIndex);
    virtual void gotoAndPause(int frameIndex);
    virtual void pause();
    virtual void resume();
    virtual void stop();

    bool isPlaying() const { return m_bIsPlaying; }
    bool isPause() const { return m_bIsPause; }
    bool isComplete() const { return m_bIsComplete; }
    // "" before any play.
    std::string getCurrentMovementID() const { return m_strMovementID; }
    int getCurrentFrameIndex() const;
    int getMovementCount();
    int getRawDuration() const { return m_pMovementData ? m_pMovementData->duration : 0; }
    int getDurationTo() const { return m_nDurationTo; }
    int getDurationTween() const { return m_nDurationTween; }
    int getTweenEasing() const { return m_nTweenEasing; }
    bool isLoop() const { return m_bLoop; }

    void setSpeedScale(float speedScale) { m_fSpeedScale = speedScale; }
    float getSpeedScale() const { return m_fSpeedScale; }
    void setAnimationScale(float animationScale) { m_fSpeedScale = animationScale; }
    float getAnimationScale() const { return m_fSpeedScale; }

    CCAnimationData* getAnimationData() { return m_pAnimationData; }
    void setAnimationData(CCAnimationData* data);

    // Targets are not retained.
    void setMovementEventCallFunc(CCObject* target, SEL_MovementEventCallFunc callFunc);
    void setFrameEventCallFunc(CCObject* target, SEL_FrameEventCallFunc callFunc);

    // Moves the head, then delivers the queued events.
    virtual void update(float dt) override;
    // Called by a dying armature: the animation may outlive it.
    void detachArmature() { m_pArmature = NULL; }

private:
    struct FrameEvent
    {
        CCBone* pBone;  // retained while queued
        std::string name;
        int originFrameIndex;
        int currentFrameIndex;
    };

    struct MovementEvent
    {
        MovementEventType type;
        std::string movementID;
    };

    // Queues the events of this round's key frames up to the frame that were not yet reached.
    void fireReachedFrames(float upToFrame);
    // Visits each bone of the armature that the movement animates, in the armature's bone order.
    template <typename Visit>
    void forEachAnimatedBone(Visit visit);
    // A bone whose head moved onto another key frame shows that key frame's display.
    void updateDisplays();
    // Every key frame before the frame counts as reached.
    void resetRound(float fromFrame);
    void deliverEvents();
    void clearQueuedEvents();

    CCArmature* m_pArmature;  // the owner, not retained
    CCAnimationData* m_pAnimationData;
    CCMovementData* m_pMovementData;
    std::string m_strMovementID;
    float m_fCurrentFrame;
    float m_fSpeedScale;
    bool m_bLoop;
    bool m_bIsPlaying;
    bool m_bIsPause;
    bool m_bIsComplete;
    int m_nDurationTo;
    int m_nDurationTween;
    int m_nTweenEasing;
    // Per bone of the armature (in its order): the next key frame whose event has not fired this round.
    std::vector<unsigned int> m_eventCursors;
    // Per bone: the key frame whose display was applied last (-1: none since the play).
    std::vector<int> m_displayKeyFrames;

    std::vector<FrameEvent> m_frameEvents;
    std::vector<MovementEvent> m_movementEvents;

    CCObject* m_pMovementTarget;
    SEL_MovementEventCallFunc m_movementSelector;
    CCObject* m_pFrameTarget;
    SEL_FrameEventCallFunc m_frameSelector;
};

NS_CC_EXT_END

#endif
