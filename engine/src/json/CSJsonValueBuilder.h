#ifndef ENGINE_JSON_CSJSONVALUEBUILDER_H
#define ENGINE_JSON_CSJSONVALUEBUILDER_H

// Builds a CSJson::Value straight from the events of rapidjson's reader, with no document in between.
// Values wait on a scratch stack until their array or object ends, then move into a block of the exact
// size. Objects of the same member names in the same order as the previous object at that depth (the
// rows of a table) reuse its names and its sorted order instead of sorting again.

#include <cstdint>
#include <string>
#include <vector>

#include "CSJsonBlocks.h"
#include "CSJsonValue.h"
#include "CSJsonValueStack.h"

namespace CSJson {

struct TextView;

class ValueBuilder
{
public:
    ValueBuilder();

    // Parses the text in place (a zero ends it) into root. Values inside more than maxDepth arrays and
    // objects are refused. False with the offset and reason of what is wrong; root is then untouched.
    // The builder keeps its buffers for the next parse. The reader is run here, beside the event
    // handlers below, so that they can be inlined into it.
    bool build(char* text, std::size_t length, unsigned int maxDepth, Value& root, std::size_t& errorOffset,
               std::string& problem);

    bool Null();
    bool Bool(bool value);
    bool Int(int value);
    bool Uint(unsigned int value);
    bool Int64(std::int64_t value);
    bool Uint64(std::uint64_t value);
    bool Double(double value);
    bool RawNumber(const char* text, unsigned int length, bool copy);
    bool String(const char* text, unsigned int length, bool copy);
    bool StartObject();
    bool Key(const char* text, unsigned int length, bool copy);
    bool EndObject(unsigned int memberCount);
    bool StartArray();
    bool EndArray(unsigned int elementCount);

private:
    // Before a parse; the length of the text sizes the first memory taken for its values.
    void start(unsigned int maxDepth, std::size_t textLength);
    // After a parse, taken root or not: drops what is left and keeps the buffers.
    void finish();

    // Member names of the last object ended at one depth, in file order, and the positions of the
    // members to keep in sorted order (a repeated name keeps its last value).
    struct Shape
    {
        std::vector<Value> names;
        std::vector<unsigned int> order;
    };
    struct Frame
    {
        std::size_t start;
        // In an object whose names so far are those of the shape at its depth: the next name there.
        // Null once a name differs.
        const Value* pNextName;
        const Value* pNamesEnd;
    };

    static TextView nameOf(const Value& name);
    // A copy of a member name this parse made, on the stack.
    void pushSharedName(const Value& name);
    // Copies a member name this parse made into a null target.
    static void shareName(const Value& name, Value& target);
    // Byte order of two member names, as std::string orders them.
    static bool isNameBefore(const Value& left, const Value& right);
    // False, noting it, when a value here would be nested too deep.
    bool canAddValue();
    template <class Scalar>
    bool add(Scalar value);
    bool startContainer(bool isObject);
    const std::vector<unsigned int>& sortedOrder(const Frame& frame, std::size_t memberCount);

    // Values keep the slabs they took memory from; the arena holds only the one it fills.
    BlockArena m_arena;
    unsigned int m_nMaxDepth;
    bool m_bTooDeep;
    ValueStack m_stack;
    std::vector<Frame> m_frames;
    std::vector<Shape> m_shapes;
    Shape m_scratchShape;
    std::vector<unsigned int> m_byName;
    std::vector<std::uint64_t> m_nameHeads;
    std::vector<bool> m_kept;
};

}  // namespace CSJson

#endif
