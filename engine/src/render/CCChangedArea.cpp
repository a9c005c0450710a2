/*
 * Works out which parts of a picture must be painted again and saves painting where it can.
 * changedBoxes compares the fills of two pictures and returns a few boxes covering the
 * differences. CCBoxPictures::update takes such boxes, copies back those whose pixels it holds
 * under the same key, and has the rest drawn in one call. Its store is bounded in bytes and gives
 * up the least recently used boxes first.
 */
#include "CCChangedArea.h"

#include "CCRenderImage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

NS_CC_BEGIN

namespace {

// Past this many changed fills the pairing of boxes costs more than drawing their joined box.
const std::size_t kMaxPaired = 256;

// Sharing an edge or a corner is enough: a box ending at 10 touches one starting at 10, though
// they have no pixel in common.
bool touches(const CCPixelBox& a, const CCPixelBox& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Joins the pair of boxes whose joined box adds the least area over their own.
void joinCheapestPair(std::vector<CCPixelBox>& boxes)
{
    std::size_t first = 0, second = 1;
    long cheapest = -1;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            // For 10 by 10 boxes at x 0 and x 20 in one row, the joined box is 30 by 10, so the
            // cost is 300 - 100 - 100 = 100.
            const long cost = boxes[i].joined(boxes[j]).area() - boxes[i].area() - boxes[j].area();
            if (cheapest < 0 || cost < cheapest) {
                cheapest = cost;
                first = i;
                second = j;
            }
        }
    }
    boxes[first] = boxes[first].joined(boxes[second]);
    // second is greater than first, so erasing it does not move the box just joined.
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
}

}  // namespace

// Empty boxes are left out, or their coordinates would stretch the result: {0, 0, 0, 0} joined
// with {50, 50, 60, 60} is the latter. changedBoxes relies on this for its starting value.
CCPixelBox CCPixelBox::joined(const CCPixelBox& other) const
{
    if (other.isEmpty()) return *this;
    if (isEmpty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

namespace {

// The order of the words counts, as it does for fills painted over each other. Multiplying carries
// differences only towards the high bits; the shift brings them back to the low ones.
std::uint64_t mixKey(std::uint64_t key, std::uint64_t word)
{
    key = (key ^ word) * 1099511628211ull;
    return key ^ (key >> 29);
}

// Keys of boxes drawn once that are remembered, waiting for a second time.
const std::size_t kMostSeenKeys = 4096;

// The row copies below have no bounds checks of their own and depend on this one.
bool insideImage(const CCPixelBox& box, const CCRenderImage& image)
{
    return !box.isEmpty() && box.left >= 0 && box.top >= 0 && box.right <= image.getWidth() &&
           box.bottom <= image.getHeight();
}

}  // namespace

// Only fills that overlap the box, among the first count, enter the key, so a change elsewhere
// leaves it the same. CCBoxGrounds passes the number of fills before a node to key what lies under
// it.
std::uint64_t CCBoxPictures::keyOf(const CCPixelBox& box, const std::vector<CCDrawnFill>& fills, std::size_t count)
{
    std::uint64_t key = 14695981039346656037ull;
    // The casts to 32 bits keep a negative top from spreading its sign over the half that holds
    // left.
    key = mixKey(key, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(box.left)) << 32) |
                          static_cast<std::uint32_t>(box.top));
    key = mixKey(key, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(box.right)) << 32) |
                          static_cast<std::uint32_t>(box.bottom));
    std::uint64_t touching = 0;
    for (std::size_t i = 0; i < fills.size() && i < count; ++i) {
        const CCDrawnFill& fill = fills[i];
        if (!fill.box.overlaps(box)) continue;
        key = mixKey(key, fill.digest);
        ++touching;
    }
    return mixKey(key, touching);
}

// The coordinates are compared besides the key, so a stored box is only copied to its own place
// and the sizes agree. On false the image is untouched.
bool CCBoxPictures::restore(std::uint64_t key, const CCPixelBox& box, CCRenderImage& image)
{
    if (!insideImage(box, image)) return false;
    for (Entry& entry : m_entries) {
        if (entry.key != key || entry.box.left != box.left || entry.box.top != box.top ||
            entry.box.right != box.right || entry.box.bottom != box.bottom)
            continue;
        const std::size_t width = static_cast<std::size_t>(box.right - box.left);
        for (int y = box.top; y < box.bottom; ++y) {
            // Stored rows lie end to end, image rows a full image width apart: for a box 4 wide,
            // its second row starts at stored word 4.
            std::memcpy(image.words() + static_cast<std::size_t>(y) * image.getWidth() + box.left,
                        entry.words.get() + static_cast<std::size_t>(y - box.top) * width, width * 4);
        }
        entry.used = ++m_uses;
        return true;
    }
    return false;
}

// The first call for a key only remembers it; the pixels are stored at the second, so boxes seen
// once take no room.
void CCBoxPictures::keep(std::uint64_t key, const CCPixelBox& box, const CCRenderImage& image)
{
    const std::size_t bytes = static_cast<std::size_t>(box.area()) * 4;
    // No box may take more than a quarter of the limit. This also lets the loop below end with
    // enough room.
    if (!insideImage(box, image) || bytes > m_maxBytes / 4) return;
    if (m_seen.insert(key).second) {
        // One key too many empties the memory down to the newest; the forgotten ones must be seen
        // twice again.
        if (m_seen.size() > kMostSeenKeys) m_seen = {key};
        return;
    }
    m_seen.erase(key);
    while (!m_entries.empty() && m_bytes + bytes > m_maxBytes) {
        auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
                                       [](const Entry& a, const Entry& b) { return a.used < b.used; });
        // The bytes are taken off before the last entry overwrites this one. Entries may change
        // places, since their age lies in used.
        m_bytes -= oldest->count * 4;
        *oldest = std::move(m_entries.back());
        m_entries.pop_back();
    }
    // Not cleared: every word is copied in.
    Entry entry = {key, box, std::unique_ptr<std::uint32_t[]>(new std::uint32_t[bytes / 4]), bytes / 4, ++m_uses};
    const std::size_t width = static_cast<std::size_t>(box.right - box.left);
    for (int y = box.top; y < box.bottom; ++y) {
        std::memcpy(entry.words.get() + static_cast<std::size_t>(y - box.top) * width,
                    image.words() + static_cast<std::size_t>(y) * image.getWidth() + box.left, width * 4);
    }
    m_bytes += bytes;
    m_entries.push_back(std::move(entry));
}

// Returns how many boxes were copied, or -1 when draw fails; by then the copied boxes are already
// in the image, but nothing new is kept.
int CCBoxPictures::update(CCRenderImage& image, const std::vector<CCPixelBox>& boxes,
                          const std::vector<CCDrawnFill>& fills,
                          const std::function<bool(const std::vector<CCPixelBox>&)>& draw)
{
    std::vector<CCPixelBox> drawn;
    std::vector<std::uint64_t> keys;
    int copied = 0;
    for (const CCPixelBox& box : boxes) {
        const std::uint64_t key = keyOf(box, fills);
        if (restore(key, box, image)) {
            ++copied;
            continue;
        }
        drawn.push_back(box);
        keys.push_back(key);
    }
    if (drawn.empty()) return copied;
    if (!draw(drawn)) return -1;
    // Reads the pixels from the image, so draw must have painted them there before returning.
    for (std::size_t i = 0; i < drawn.size(); ++i) keep(keys[i], drawn[i], image);
    return copied;
}

std::vector<CCPixelBox> changedBoxes(const std::vector<CCDrawnFill>& before, const std::vector<CCDrawnFill>& after,
                                     int width, int height, std::size_t maxBoxes)
{
    // Fills paired one to one when both pictures have as many; otherwise those between the longest equal
    // beginning and end are all taken as changed.
    std::vector<CCPixelBox> raw;
    const auto take = [&raw](const CCDrawnFill& fill) { raw.push_back(fill.box); };
    if (before.size() == after.size()) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i].digest == after[i].digest) continue;
            // Both places are needed: a fill that moved uncovers its old box and covers its new
            // one.
            take(before[i]);
            take(after[i]);
        }
    } else {
        // Going from A B C to A X Y C, head and tail are both 1, so B, X and Y are taken.
        const std::size_t shorter = std::min(before.size(), after.size());
        std::size_t head = 0;
        while (head < shorter && before[head].digest == after[head].digest) ++head;
        std::size_t tail = 0;
        // Stopping at shorter - head keeps a fill from counting at both ends: from A to A A, head
        // is 1, tail 0, and the second A is taken.
        while (tail < shorter - head &&
               before[before.size() - 1 - tail].digest == after[after.size() - 1 - tail].digest)
            ++tail;
        for (std::size_t i = head; i < before.size() - tail; ++i) take(before[i]);
        for (std::size_t i = head; i < after.size() - tail; ++i) take(after[i]);
    }
    std::vector<CCPixelBox> boxes;
    CCPixelBox all = {0, 0, 0, 0};
    for (CCPixelBox box : raw) {
        // A fill wholly outside the picture turns empty here and is dropped.
        box = {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width), std::min(box.bottom, height)};
        if (box.isEmpty()) continue;
        all = all.joined(box);
        boxes.push_back(box);
    }
    // all is empty only when no box is left, and then an empty list is returned rather than one
    // empty box.
    if (boxes.size() > kMaxPaired || maxBoxes <= 1) return all.isEmpty() ? boxes : std::vector<CCPixelBox>{all};
    // Boxes that touch are drawn as one; then the cheapest pairs join until few enough are left.
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (std::size_t i = 0; i < boxes.size() && !joinedAny; ++i) {
            for (std::size_t j = i + 1; j < boxes.size() && !joinedAny; ++j) {
                if (!touches(boxes[i], boxes[j])) continue;
                boxes[i] = boxes[i].joined(boxes[j]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                // The search starts over after each join, since the grown box may now touch one it
                // passed before.
                joinedAny = true;
            }
        }
    }
    while (boxes.size() > maxBoxes) joinCheapestPair(boxes);
    return boxes;
}

NS_CC_END
