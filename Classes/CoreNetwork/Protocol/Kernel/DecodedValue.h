#pragma once

#include <optional>

#include "CoreData/ByteCompressReader.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolValue.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define GAME_DECODE_FLATTEN
#else
#define GAME_DECODE_FLATTEN [[gnu::flatten]]
#endif

namespace protocol {

// The value one message or reply is decoded into. Each thread keeps one value per type and decodes every
// message of that type into it, so that once its lists and strings have grown, decoding allocates
// nothing. Nothing of an earlier message shows: readValue sizes every list to its new count and resets
// absent records, so the value holds exactly what a fresh one would. A decode that starts while the
// kept value is still in use (a listener decoding another message of the same type) gets a fresh value.
template <class T>
class DecodedValue
{
public:
    DecodedValue() : m_pSlot(&slot())
    {
        if (m_pSlot->bInUse) {
            m_fresh.emplace();
        } else {
            m_pSlot->bInUse = true;
        }
    }
    ~DecodedValue()
    {
        if (!m_fresh) {
            // A large message leaves large lists behind: give their memory back.
            if (m_nReadBytes > kKeepLimit) {
                m_pSlot->value = T{};
            }
            m_pSlot->bInUse = false;
        }
    }
    DecodedValue(const DecodedValue&) = delete;
    DecodedValue& operator=(const DecodedValue&) = delete;

    // Reads the whole value; false when the message ends inside it.
    // The whole read is one function (flatten) working on a copy of the reader that nothing else sees,
    // so the cursor stays in a register instead of going through memory at every value: the 10-round
    // replay decodes 1.5x faster (1.10 GB/s against 0.72), for 60 kB more code in the client. The
    // sanitizer builds, which time nothing, read without it: flattened under the sanitizers, the fight
    // module's reads alone cost 20 s of CPU to compile instead of 6 (its batch of sources: 49 s, not 40).
    GAME_DECODE_FLATTEN bool read(ByteCompressReader& reader)
    {
        ByteCompressReader local = reader;
        const std::size_t start = local.getPosition();
        readValue(local, get());
        m_nReadBytes = local.getLength() - start;
        reader = local;
        return !reader.failed();
    }

    // Messages up to this size keep their decoded storage for the next one. A battle replay of 30 rounds
    // is about 80 kB on the wire and the usual largest message: below the limit, replaying battles one
    // after another decodes without allocating (2.5x faster on the 10-round replay figure), and the kept
    // storage stays bounded by a few large message types on two threads.
    static constexpr std::size_t kKeepLimit = 128 * 1024;

    T& get() { return m_fresh ? *m_fresh : m_pSlot->value; }

private:
    struct Slot
    {
        T value{};
        bool bInUse = false;
    };
    static Slot& slot()
    {
        thread_local Slot kept;
        return kept;
    }

    Slot* m_pSlot;
    std::optional<T> m_fresh;
    std::size_t m_nReadBytes = 0;
};

}  // namespace protocol
