#include "CCBoxGrounds.h"

#include "CCOffscreenRenderer.h"

#include <algorithm>
#include <cstring>

NS_CC_BEGIN

namespace {

const std::size_t kNoSplit = static_cast<std::size_t>(-1);
// How far a ground reaches past the boxes it is drawn for, so that the next boxes of a turn fall inside.
const int kGroundMargin = 16;
// Grounds kept at once; the oldest goes first.
const std::size_t kMostGrounds = 8;

bool areaHolds(const CCPixelBox& outer, const CCPixelBox& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The index of the first fill now painting inside the box that is not what was painted there before, in
// the order both painted; kNoSplit when none is (something there went away).
std::size_t firstChangedFill(const CCPixelBox& box, const std::vector<CCDrawnFill>& shown,
                             const std::vector<CCDrawnFill>& fills)
{
    std::size_t before = 0;
    for (std::size_t now = 0; now < fills.size(); ++now) {
        if (!fills[now].box.overlaps(box)) continue;
        while (before < shown.size() && !shown[before].box.overlaps(box)) ++before;
        if (before == shown.size()) return now;
        const CCPixelBox& was = shown[before].box;
        const CCPixelBox& is = fills[now].box;
        if (shown[before].digest != fills[now].digest || was.left != is.left || was.top != is.top ||
            was.right != is.right || was.bottom != is.bottom)
            return now;
        ++before;
    }
    return kNoSplit;
}

// The last node entered, outside any stencil, before the first changed fill inside the box; kNoSplit when
// that is the scene itself, under which lies nothing but the black ground.
std::size_t splitOf(const CCPixelBox& box, const std::vector<CCDrawnFill>& shown,
                    const std::vector<CCDrawnFill>& fills, const std::vector<CCNodeReach>& reach)
{
    const std::size_t changed = firstChangedFill(box, shown, fills);
    if (changed == kNoSplit) return kNoSplit;
    // Nodes are listed as entered, so the fills listed before each only grow.
    std::size_t split = static_cast<std::size_t>(
        std::upper_bound(reach.begin(), reach.end(), changed,
                         [](std::size_t fill, const CCNodeReach& node) { return fill < node.fillsBefore; }) -
        reach.begin());
    while (split > 0 && reach[split - 1].grouped) --split;
    return split <= 1 ? kNoSplit : split - 1;
}

void copyBox(const CCRenderImage& from, CCRenderImage& to, const CCPixelBox& box)
{
    const std::size_t width = static_cast<std::size_t>(box.right - box.left);
    for (int y = box.top; y < box.bottom; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(to.getWidth()) +
                               static_cast<std::size_t>(box.left);
        std::memcpy(to.words() + at, from.words() + at, width * 4);
    }
}

}  // namespace

std::vector<CCPixelBox> CCBoxGrounds::drawOverGrounds(CCRenderImage& frame, const std::vector<CCPixelBox>& boxes,
                                                      const std::vector<CCDrawnFill>& shown,
                                                      const std::vector<CCDrawnFill>& fills,
                                                      const std::vector<CCNodeReach>& reach)
{
    if (m_image.getWidth() != frame.getWidth() || m_image.getHeight() != frame.getHeight()) {
        m_grounds.clear();
        m_image = CCRenderImage();
    }
    std::vector<CCPixelBox> whole;
    m_splits.clear();
    for (const CCPixelBox& box : boxes) {
        const bool inside = !box.isEmpty() && box.left >= 0 && box.top >= 0 && box.right <= frame.getWidth() &&
                            box.bottom <= frame.getHeight();
        const std::size_t split = inside ? splitOf(box, shown, fills, reach) : kNoSplit;
        if (split == kNoSplit) {
            whole.push_back(box);
            continue;
        }
        m_splits.push_back({reach[split].node, box});
        if (!drawOverGround(frame, box, fills, reach, split)) whole.push_back(box);
    }
    m_lastSplits.swap(m_splits);
    return whole;
}

const CCBoxGrounds::Ground* CCBoxGrounds::groundFor(const CCPixelBox& box, const std::vector<CCDrawnFill>& fills,
                                                    std::size_t fillsBefore) const
{
    for (const Ground& ground : m_grounds) {
        if (areaHolds(ground.area, box) && ground.key == CCBoxPictures::keyOf(ground.area, fills, fillsBefore))
            return &ground;
    }
    return NULL;
}

bool CCBoxGrounds::drawOverGround(CCRenderImage& frame, const CCPixelBox& box, const std::vector<CCDrawnFill>& fills,
                                  const std::vector<CCNodeReach>& reach, std::size_t split)
{
    const std::size_t fillsBefore = reach[split].fillsBefore;
    if (!groundFor(box, fills, fillsBefore)) {
        // A ground is drawn for a box that changed from the same node in the frame before, around both.
        const void* node = reach[split].node;
        const auto last = std::find_if(m_lastSplits.begin(), m_lastSplits.end(), [&](const SplitBox& was) {
            return was.node == node && was.box.overlaps(box);
        });
        if (last == m_lastSplits.end()) return false;
        const CCPixelBox both = box.joined(last->box);
        const CCPixelBox area = {std::max(0, both.left - kGroundMargin), std::max(0, both.top - kGroundMargin),
                                 std::min(frame.getWidth(), both.right + kGroundMargin),
                                 std::min(frame.getHeight(), both.bottom + kGroundMargin)};
        if (m_image.isEmpty()) m_image = CCRenderImage(frame.getWidth(), frame.getHeight());
        // Grounds under the new one are painted over, drawn or not.
        m_grounds.erase(std::remove_if(m_grounds.begin(), m_grounds.end(),
                                       [&area](const Ground& ground) { return ground.area.overlaps(area); }),
                        m_grounds.end());
        if (!CCOffscreenRenderer::renderSceneSplit(m_image, area, reach, split, true)) return false;
        ++m_nGroundsDrawn;
        if (m_grounds.size() >= kMostGrounds) m_grounds.erase(m_grounds.begin());
        m_grounds.push_back({area, CCBoxPictures::keyOf(area, fills, fillsBefore)});
    }
    copyBox(m_image, frame, box);
    if (!CCOffscreenRenderer::renderSceneSplit(frame, box, reach, split, false)) return false;
    ++m_nBoxesOver;
    return true;
}

NS_CC_END
