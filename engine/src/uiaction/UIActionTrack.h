#ifndef ENGINE_UIACTION_UIACTIONTRACK_H
#define ENGINE_UIACTION_UIACTIONTRACK_H

// One animated property of a UI action node: its key frames by frame index. Between two key frames the
// values tween linearly; visibility switches at its key frame; before the first key frame the node keeps
// its own value; after the last one it holds the last values.

#include "CCPlatformMacros.h"

#include <vector>

NS_CC_BEGIN
class CCNode;
NS_CC_END

NS_CC_EXT_BEGIN

enum ActionTrackType
{
    kActionTrackPosition,  // x, y
    kActionTrackScale,     // scale x, scale y
    kActionTrackRotation,  // degrees
    kActionTrackOpacity,   // 0-255
    kActionTrackColor,     // r, g, b 0-255
    kActionTrackVisible,   // 0 or 1
    kActionTrackTypeCount
};

struct ActionKeyFrame
{
    int frameIndex;
    float values[3];
};

class ActionTrack
{
public:
    explicit ActionTrack(ActionTrackType type) : m_eType(type) {}

    ActionTrackType getType() const { return m_eType; }
    // Keeps the key frames ordered by index; a second key at the same index replaces the first.
    void addKeyFrame(const ActionKeyFrame& frame);
    bool empty() const { return m_keys.empty(); }
    int getLastFrameIndex() const { return m_keys.empty() ? 0 : m_keys.back().frameIndex; }
    const std::vector<ActionKeyFrame>& getKeyFrames() const { return m_keys; }

    // Sets the property on the node as it stands at the (fractional) frame.
    void applyAt(cocos2d::CCNode* pNode, float frame) const;

private:
    void applyValues(cocos2d::CCNode* pNode, const float* values) const;

    ActionTrackType m_eType;
    std::vector<ActionKeyFrame> m_keys;
};

NS_CC_EXT_END

#endif
