/*
 * Finds entries by a 32-bit key and walks them in the byte order of their decimal key texts.
 * Entries stay in load order in one list; a hash table with linear probing holds their places for
 * exact lookups, and a sorted list of places serves the next-row calls. An insert empties that
 * sorted list, and the next-row calls rebuild it when needed, so they write to the object although
 * they are const.
 */
#include "GameData/PairKeyIndex.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "GameData/KeyText.h"
#include "GameData/RowNotice.h"

namespace {

// Slots start at this many, a power of two.
const std::size_t kFirstSlots = 16;

std::size_t slotOf(std::int32_t nKey, std::size_t nMask)
{
    // Keys of a table step by one or by ten thousand: mixed so that neither fills runs of slots.
    std::uint64_t uHash = static_cast<std::uint32_t>(nKey) * 0x9E3779B97F4A7C15ull;
    // The low bits of the product depend on the key's low bits alone, so the slot is taken from
    // bit 32 upwards.
    return static_cast<std::size_t>(uHash >> 32) & nMask;
}

// A key text zero-padded to its longest: compared whole, in byte order, as the texts themselves.
typedef std::array<char, 12> PaddedKey;

// The longest text, "-2147483648", has 11 characters, so a zero always follows. Zero sorts below
// every digit, which puts 1002 before 10020 but after 10019.
PaddedKey paddedKey(std::int32_t nKey)
{
    PaddedKey key{};
    const KeyText text(nKey);
    // The bytes after the text's zero are not written.
    std::memcpy(key.data(), text.c_str(), std::strlen(text.c_str()));
    return key;
}

void logPairKeyHeld(const char* pszTable, std::int32_t nKey, int nHeldRowId, int nRowId)
{
    noteRow("repeat the owner and step of an earlier row, which keeps the key, ids", nRowId,
            "Table %s: row id = %d has the key %s of row id = %d; the first row keeps it", pszTable, nRowId,
            KeyText(nKey).c_str(), nHeldRowId);
}

}  // namespace

// Unsigned arithmetic makes the wrap well defined: owner 300000, step 1 gives 3000000001, which
// reads as "-1294967295". PairKeyIndex::keyOf must use the same formula.
std::string pairKeyText(int nOwner, int nStep, unsigned int nStepsPerOwner)
{
    const std::uint32_t uKey =
        static_cast<std::uint32_t>(nOwner) * nStepsPerOwner + static_cast<std::uint32_t>(nStep);
    return KeyText(static_cast<std::int32_t>(uKey)).c_str();
}

const PairKeyEntries::Entry* PairKeyEntries::insert(const char* pszTable, const Entry& entry)
{
    // Growing comes before the mask is taken. The ninth entry needs 18 slots and turns 16 into 32;
    // staying at most half full leaves the probe a free slot to stop at.
    if ((m_entries.size() + 1) * 2 > m_slots.size()) growSlots();
    const std::size_t nMask = m_slots.size() - 1;
    std::size_t nSlot = slotOf(entry.m_nKey, nMask);
    for (; m_slots[nSlot]; nSlot = (nSlot + 1) & nMask) {
        const Entry& held = m_entries[m_slots[nSlot] - 1];
        if (held.m_nKey == entry.m_nKey) {
            logPairKeyHeld(pszTable, entry.m_nKey, held.m_nRowId, entry.m_nRowId);
            return &held;
        }
    }
    m_entries.push_back(entry);
    // Taken after the push, the size is the new entry's place plus one, which keeps 0 for free
    // slots.
    m_slots[nSlot] = static_cast<std::uint32_t>(m_entries.size());
    m_order.clear();
    return nullptr;
}

const PairKeyEntries::Entry* PairKeyEntries::find(std::int32_t nKey) const
{
    if (m_slots.empty()) return nullptr;
    const std::size_t nMask = m_slots.size() - 1;
    // Entries are not removed one by one, so the first free slot proves the key absent.
    for (std::size_t nSlot = slotOf(nKey, nMask); m_slots[nSlot]; nSlot = (nSlot + 1) & nMask) {
        const Entry& held = m_entries[m_slots[nSlot] - 1];
        if (held.m_nKey == nKey) return &held;
    }
    return nullptr;
}

void PairKeyEntries::growSlots()
{
    std::vector<std::uint32_t> slots(m_slots.empty() ? kFirstSlots : m_slots.size() * 2, 0);
    const std::size_t nMask = slots.size() - 1;
    // The held keys are distinct, so each needs only a free slot and no comparison.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        std::size_t nSlot = slotOf(m_entries[i].m_nKey, nMask);
        while (slots[nSlot]) nSlot = (nSlot + 1) & nMask;
        slots[nSlot] = static_cast<std::uint32_t>(i + 1);
    }
    m_slots.swap(slots);
}

std::size_t PairKeyEntries::placeInOrder(const Entry& entry) const
{
    if (m_order.size() != m_entries.size()) {
        // Asked for once the table has loaded, as a rule: the texts are written once for the sort.
        std::vector<std::pair<PaddedKey, std::uint32_t>> keys;
        keys.reserve(m_entries.size());
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            keys.emplace_back(paddedKey(m_entries[i].m_nKey), static_cast<std::uint32_t>(i));
        std::sort(keys.begin(), keys.end());
        m_order.clear();
        m_order.reserve(keys.size());
        for (const auto& key : keys) m_order.push_back(key.second);
    }
    const PaddedKey wanted = paddedKey(entry.m_nKey);
    auto place = std::lower_bound(m_order.begin(), m_order.end(), wanted,
                                  [this](std::uint32_t nPlace, const PaddedKey& key) {
                                      return paddedKey(m_entries[nPlace].m_nKey) < key;
                                  });
    return static_cast<std::size_t>(place - m_order.begin());
}

const PairKeyEntries::Entry* PairKeyEntries::nextInKeyOrder(const Entry& entry) const
{
    // placeInOrder must run first, since it may build the m_order that the next line reads.
    const std::size_t nNext = placeInOrder(entry) + 1;
    return nNext < m_order.size() ? &m_entries[m_order[nNext]] : nullptr;
}

// With the keys 10019, 1002 and 10020, the entry after 10019 is 10020: 1002 lies between them but
// is shorter. A minus sign counts towards the length.
const PairKeyEntries::Entry* PairKeyEntries::nextOfSameLength(const Entry& entry) const
{
    const std::size_t nLength = std::strlen(KeyText(entry.m_nKey).c_str());
    for (std::size_t nNext = placeInOrder(entry) + 1; nNext < m_order.size(); ++nNext) {
        const Entry& next = m_entries[m_order[nNext]];
        if (std::strlen(KeyText(next.m_nKey).c_str()) == nLength) return &next;
    }
    return nullptr;
}
