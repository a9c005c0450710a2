/*
 * Keeps the key frames of one property and writes its value at a given frame to a node.
 * addKeyFrame holds the indexes sorted and unique, and applyAt relies on both: it finds the last
 * key at or before the frame, blends towards the next one and passes three floats to applyValues,
 * where the track type decides which setters receive them.
 */
#include "UIActionTrack.h"

#include "CCNode.h"
#include "CCPointExtension.h"

#include <algorithm>
#include <cmath>

NS_CC_EXT_BEGIN

namespace {

GLubyte toByte(float value)
{
    // The negated test sends NaN to 0 too. Clamping first keeps the cast in range; 127.5 becomes
    // 128.
    if (!(value > 0.0f)) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<GLubyte>(std::lround(value));
}

}  // namespace

void ActionTrack::addKeyFrame(const ActionKeyFrame& frame)
{
    // Finds the first key not below the index: either the one to replace or the place to insert.
    std::vector<ActionKeyFrame>::iterator it =
        std::lower_bound(m_keys.begin(), m_keys.end(), frame.frameIndex,
                         [](const ActionKeyFrame& key, int index) { return key.frameIndex < index; });
    if (it != m_keys.end() && it->frameIndex == frame.frameIndex) {
        *it = frame;
        return;
    }
    m_keys.insert(it, frame);
}

void ActionTrack::applyAt(cocos2d::CCNode* pNode, float frame) const
{
    if (!pNode || m_keys.empty() || frame < m_keys.front().frameIndex) return;
    size_t i = 0;
    while (i + 1 < m_keys.size() && m_keys[i + 1].frameIndex <= frame) ++i;
    const ActionKeyFrame& from = m_keys[i];
    if (i + 1 == m_keys.size() || m_eType == kActionTrackVisible) {
        applyValues(pNode, from.values);
        return;
    }
    const ActionKeyFrame& to = m_keys[i + 1];
    // Unique indexes keep the divisor above zero. Between keys 10 and 20, frame 12.5 gives 0.25,
    // so values 100 and 200 yield 125.
    const float progress = (frame - from.frameIndex) / static_cast<float>(to.frameIndex - from.frameIndex);
    float values[3];
    for (int k = 0; k < 3; ++k) values[k] = from.values[k] + (to.values[k] - from.values[k]) * progress;
    applyValues(pNode, values);
}

void ActionTrack::applyValues(cocos2d::CCNode* pNode, const float* values) const
{
    switch (m_eType) {
        case kActionTrackPosition:
            pNode->setPosition(ccp(values[0], values[1]));
            break;
        case kActionTrackScale:
            pNode->setScaleX(values[0]);
            pNode->setScaleY(values[1]);
            break;
        case kActionTrackRotation:
            pNode->setRotation(values[0]);
            break;
        case kActionTrackOpacity:
            pNode->setOpacity(toByte(values[0]));
            break;
        case kActionTrackColor:
            pNode->setColor(ccc3(toByte(values[0]), toByte(values[1]), toByte(values[2])));
            break;
        case kActionTrackVisible:
            pNode->setVisible(values[0] != 0.0f);
            break;
        case kActionTrackTypeCount:
            break;
    }
}

NS_CC_EXT_END
