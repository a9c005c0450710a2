#ifndef ENGINE_RENDER_CCCHANGEDAREA_H
#define ENGINE_RENDER_CCCHANGEDAREA_H

// [H] Where two pictures of a scene differ, told from their fills in draw order rather than their pixels:
// a fill the same in both leaves its pixels as they were, so only the areas of the fills that changed
// (where they were and where they are) need drawing again.

#include "CCPlatformMacros.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

NS_CC_BEGIN

// Frame pixels, rows counted from the top; right and bottom are past the box.
struct CCPixelBox
{
    int left;
    int top;
    int right;
    int bottom;

    bool isEmpty() const { return right <= left || bottom <= top; }
    long area() const { return isEmpty() ? 0 : static_cast<long>(right - left) * (bottom - top); }
    // The smallest box holding both; an empty one adds nothing.
    CCPixelBox joined(const CCPixelBox& other) const;
    // Whether the two share a pixel.
    bool overlaps(const CCPixelBox& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// One fill of a picture: the digest of all that decides what it paints, and the pixels it may touch.
struct CCDrawnFill
{
    std::uint64_t digest;
    CCPixelBox box;
};

// What one node's visit painted in a digest, in the order nodes were entered: the pixels its subtree's
// fills may touch and the index past its subtree's last entry. A render in boxes leaves out a subtree
// whose pixels touch none of them.
struct CCNodeReach
{
    const void* node;
    CCPixelBox box;
    std::size_t end;
    // How many fills were listed before the node was entered, and whether it was entered inside a group
    // (a stencil's), whose content makes one fill.
    std::uint32_t fillsBefore;
    bool grouped;
};

class CCRenderImage;

// Pictures of boxes drawn before, kept by what was drawn there. The fills whose pixels touch a box, their
// digests in draw order, decide every pixel inside it (over the black ground), so a box whose fills come
// back (a figure's poses, its animation looping) is copied from where it was kept instead of drawn again.
class CCBoxPictures
{
public:
    // Keeps at most this many bytes of pixels, letting the least recently used go first.
    explicit CCBoxPictures(std::size_t maxBytes) : m_maxBytes(maxBytes) {}

    // What the fills paint inside the box, named by one number; only the first `count` of them when given.
    static std::uint64_t keyOf(const CCPixelBox& box, const std::vector<CCDrawnFill>& fills,
                               std::size_t count = static_cast<std::size_t>(-1));
    // Copies the picture kept for the key into the image at the box; false when none is kept.
    bool restore(std::uint64_t key, const CCPixelBox& box, CCRenderImage& image);
    // Keeps the image's pixels inside the box under the key, once the key has come a second time: a box
    // that never shows the same twice (a picture scaled by a timed action) costs no copy. Nothing for a box
    // larger than a quarter of what may be kept, or outside the image.
    void keep(std::uint64_t key, const CCPixelBox& box, const CCRenderImage& image);

    // Brings the image's boxes up to date with the fills: each box kept is copied back, the others are
    // drawn by `draw` (all in one call) and kept. How many boxes were copied; -1 when `draw` failed.
    int update(CCRenderImage& image, const std::vector<CCPixelBox>& boxes, const std::vector<CCDrawnFill>& fills,
               const std::function<bool(const std::vector<CCPixelBox>&)>& draw);

    std::size_t count() const { return m_entries.size(); }
    std::size_t bytes() const { return m_bytes; }

private:
    struct Entry
    {
        std::uint64_t key;
        CCPixelBox box;
        std::unique_ptr<std::uint32_t[]> words;
        std::size_t count;
        unsigned long long used;
    };
    std::size_t m_maxBytes;
    std::size_t m_bytes = 0;
    unsigned long long m_uses = 0;
    std::vector<Entry> m_entries;
    // Keys drawn once and not kept; forgotten all at once past a bound.
    std::unordered_set<std::uint64_t> m_seen;
};

// The boxes to draw again so that the picture of `before` becomes that of `after`, cut to the frame
// (width x height) and joined into at most maxBoxes boxes; none when the two draw the same.
std::vector<CCPixelBox> changedBoxes(const std::vector<CCDrawnFill>& before, const std::vector<CCDrawnFill>& after,
                                     int width, int height, std::size_t maxBoxes);

NS_CC_END

#endif
