#include "CSJsonValueBuilder.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "CSJsonBlocks.h"
#include "CSJsonText.h"

namespace CSJson {

namespace {

// Depths whose last object shape is remembered; rows of a table sit at depth 1.
const std::size_t kShapeDepths = 8;
// Objects up to this many members are sorted in place.
const std::size_t kFewMembers = 64;

}  // namespace

ValueBuilder::ValueBuilder() : m_nMaxDepth(0), m_bTooDeep(false), m_shapes(kShapeDepths) {}

void ValueBuilder::start(unsigned int maxDepth, std::size_t textLength)
{
    // Whatever a parse stopped by an exception left behind.
    finish();
    m_nMaxDepth = maxDepth;
    m_bTooDeep = false;
    m_arena.restart(textLength * 2);
}

void ValueBuilder::finish()
{
    m_stack.destroyFrom(0);
    m_frames.clear();
    // Names of this document must not keep its memory alive.
    for (Shape& shape : m_shapes) {
        shape.names.clear();
        shape.order.clear();
    }
    m_scratchShape.names.clear();
    m_scratchShape.order.clear();
    m_arena.restart(0);
}

bool ValueBuilder::canAddValue()
{
    if (m_frames.size() > m_nMaxDepth) {
        m_bTooDeep = true;
        return false;
    }
    return true;
}

// Values are built in their place on the stack: a value built elsewhere and copied by words would be
// read back right after its bytes were written, which stalls.
template <class Scalar>
bool ValueBuilder::add(Scalar value)
{
    if (!canAddValue()) return false;
    m_stack.emplace(value);
    return true;
}

bool ValueBuilder::Null()
{
    return add(nullValue);
}

bool ValueBuilder::Bool(bool value)
{
    return add(value);
}

bool ValueBuilder::Int(int value)
{
    return add(value);
}

bool ValueBuilder::Uint(unsigned int value)
{
    return value <= static_cast<unsigned int>(INT_MAX) ? add(static_cast<int>(value)) : add(value);
}

bool ValueBuilder::Int64(std::int64_t value)
{
    return add(static_cast<double>(value));
}

bool ValueBuilder::Uint64(std::uint64_t value)
{
    return add(static_cast<double>(value));
}

bool ValueBuilder::Double(double value)
{
    return add(value);
}

bool ValueBuilder::RawNumber(const char*, unsigned int, bool)
{
    // Numbers always come converted; the reader is never asked for raw ones.
    return false;
}

bool ValueBuilder::String(const char* text, unsigned int length, bool)
{
    if (!canAddValue()) return false;
    m_stack.emplace(stringValue).setText(text, length, &m_arena);
    return true;
}

bool ValueBuilder::startContainer(bool isObject)
{
    if (!canAddValue()) return false;
    // Filled in place: a frame built aside and copied in would be read back as a whole right after its
    // fields were written, which stalls.
    const std::size_t depth = m_frames.size();
    m_frames.emplace_back();
    Frame& frame = m_frames.back();
    frame.start = m_stack.size();
    frame.pNextName = nullptr;
    frame.pNamesEnd = nullptr;
    if (isObject && depth < kShapeDepths) {
        const std::vector<Value>& names = m_shapes[depth].names;
        frame.pNextName = names.data();
        frame.pNamesEnd = names.data() + names.size();
    }
    return true;
}

bool ValueBuilder::StartObject()
{
    return startContainer(true);
}

bool ValueBuilder::StartArray()
{
    return startContainer(false);
}

bool ValueBuilder::Key(const char* text, unsigned int length, bool)
{
    Frame& frame = m_frames.back();
    if (frame.pNextName) {
        if (frame.pNextName != frame.pNamesEnd && nameOf(*frame.pNextName) == TextView(text, length)) {
            // The previous row's name: a long one is shared rather than stored once per row.
            pushSharedName(*frame.pNextName++);
            return true;
        }
        frame.pNextName = nullptr;
    }
    m_stack.emplace(stringValue).setText(text, length, &m_arena);
    return true;
}

const std::vector<unsigned int>& ValueBuilder::sortedOrder(const Frame& frame, std::size_t memberCount)
{
    const std::size_t depth = m_frames.size() - 1;
    if (frame.pNextName && frame.pNextName == frame.pNamesEnd) return m_shapes[depth].order;

    Shape& shape = depth < kShapeDepths ? m_shapes[depth] : m_scratchShape;
    const Value* pNames = m_stack.data() + frame.start;
    std::vector<unsigned int>& byName = m_byName;
    byName.resize(memberCount);
    for (unsigned int i = 0; i < memberCount; ++i) byName[i] = i;
    // The first eight bytes of each name as one number settle most comparisons.
    std::vector<std::uint64_t>& heads = m_nameHeads;
    heads.resize(memberCount);
    for (std::size_t i = 0; i < memberCount; ++i) heads[i] = pNames[2 * i].nameHead();
    const auto nameBefore = [pNames, &heads](unsigned int left, unsigned int right) {
        if (heads[left] != heads[right]) return heads[left] < heads[right];
        return isNameBefore(pNames[2 * left], pNames[2 * right]);
    };
    if (memberCount <= kFewMembers) {
        // Insertion sort: stable, and with no buffer to allocate for the usual row.
        for (std::size_t i = 1; i < memberCount; ++i) {
            const unsigned int moving = byName[i];
            std::size_t j = i;
            for (; j > 0 && nameBefore(moving, byName[j - 1]); --j) byName[j] = byName[j - 1];
            byName[j] = moving;
        }
    } else {
        std::stable_sort(byName.begin(), byName.end(), nameBefore);
    }
    // Of a repeated name the last value stays, as assigning the members in file order would leave it.
    shape.order.clear();
    for (std::size_t i = 0; i < byName.size(); ++i) {
        const bool repeatedLater =
            i + 1 < byName.size() && nameOf(pNames[2 * byName[i]]) == nameOf(pNames[2 * byName[i + 1]]);
        if (!repeatedLater) shape.order.push_back(byName[i]);
    }
    shape.names.clear();
    for (std::size_t i = 0; i < memberCount; ++i) {
        shape.names.emplace_back();
        shareName(pNames[2 * i], shape.names.back());
    }
    return shape.order;
}

bool ValueBuilder::EndObject(unsigned int memberCount)
{
    const Frame frame = m_frames.back();
    const std::vector<unsigned int>& order = sortedOrder(frame, memberCount);
    Value* pMembers = m_stack.data() + frame.start;
    ItemBlock* pBlock = nullptr;
    if (!order.empty()) {
        pBlock = ItemBlock::create(order.size() * 2, &m_arena);
        for (std::size_t i = 0; i < order.size(); ++i) {
            std::memcpy(static_cast<void*>(pBlock->begin() + 2 * i),
                        static_cast<const void*>(pMembers + 2 * order[i]), 2 * sizeof(Value));
        }
        pBlock->m_nSize = static_cast<unsigned int>(order.size() * 2);
    }
    if (order.size() < memberCount) {
        // Names and values of a repeated name that were not kept.
        m_kept.assign(memberCount, false);
        for (unsigned int index : order) m_kept[index] = true;
        for (std::size_t i = 0; i < memberCount; ++i) {
            if (m_kept[i]) continue;
            pMembers[2 * i].~Value();
            pMembers[2 * i + 1].~Value();
        }
    }
    m_stack.forgetFrom(frame.start);
    m_frames.pop_back();
    m_stack.emplace(objectValue).setItems(pBlock);
    return true;
}

bool ValueBuilder::EndArray(unsigned int elementCount)
{
    const Frame frame = m_frames.back();
    ItemBlock* pBlock = nullptr;
    if (elementCount > 0) {
        pBlock = ItemBlock::create(elementCount, &m_arena);
        std::memcpy(static_cast<void*>(pBlock->begin()),
                    static_cast<const void*>(m_stack.data() + frame.start), elementCount * sizeof(Value));
        pBlock->m_nSize = elementCount;
    }
    m_stack.forgetFrom(frame.start);
    m_frames.pop_back();
    m_stack.emplace(arrayValue).setItems(pBlock);
    return true;
}

void ValueBuilder::pushSharedName(const Value& name)
{
    shareName(name, m_stack.emplace());
}

void ValueBuilder::shareName(const Value& name, Value& target)
{
    std::memcpy(static_cast<void*>(&target), static_cast<const void*>(&name), sizeof(Value));
    if (name.m_nTextLength != Value::kLongText) return;
    // The block was made by this parse and nothing outside it can see the block yet, so its count
    // needs no atomic change (which would wait for every pending write of the parse).
    TextBlock* pBlock = name.load<TextBlock*>();
    pBlock->m_nRefs.store(pBlock->m_nRefs.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

TextView ValueBuilder::nameOf(const Value& name)
{
    return TextView(name.textData(), name.textLength());
}

bool ValueBuilder::isNameBefore(const Value& left, const Value& right)
{
    if (left.m_nTextLength == Value::kLongText || right.m_nTextLength == Value::kLongText) {
        return nameOf(left) < nameOf(right);
    }
    // Short names are zero after their end, so their bytes compare as whole words; equal words leave
    // the shorter name first, as a zero byte inside a name compares equal to the padding.
    const std::uint64_t leftHead = textHead(left.m_payload, 8);
    const std::uint64_t rightHead = textHead(right.m_payload, 8);
    if (leftHead != rightHead) return leftHead < rightHead;
    const std::uint64_t leftTail = textHead(left.m_payload + 8, sizeof left.m_payload - 8);
    const std::uint64_t rightTail = textHead(right.m_payload + 8, sizeof right.m_payload - 8);
    if (leftTail != rightTail) return leftTail < rightTail;
    return left.m_nTextLength < right.m_nTextLength;
}

bool ValueBuilder::build(char* text, std::size_t length, unsigned int maxDepth, Value& root,
                         std::size_t& errorOffset, std::string& problem)
{
    start(maxDepth, length);
    rapidjson::InsituStringStream stream(text);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result =
        reader.Parse<rapidjson::kParseInsituFlag | rapidjson::kParseCommentsFlag>(stream, *this);
    const bool bParsed = !result.IsError() && m_stack.size() == 1;
    if (bParsed) {
        root.swap(m_stack.back());
    } else {
        errorOffset = result.Offset();
        problem = m_bTooDeep ? "Nesting deeper than " + std::to_string(maxDepth)
                             : std::string(rapidjson::GetParseError_En(result.Code()));
    }
    finish();
    return bParsed;
}

}  // namespace CSJson
