#ifndef GAMEDATA_PAIRKEYINDEX_H
#define GAMEDATA_PAIRKEYINDEX_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// owner * steps per owner + step as decimal text, wrapping in 32 bits as the data's own tools compute it.
std::string pairKeyText(int nOwner, int nStep, unsigned int nStepsPerOwner = 10000);

// The entries of a PairKeyIndex, whatever its record class: a list in load order, an open table of the
// keys at most half full, and the list's order by key text, made on the first ask for a next row. The
// index had been a tree of key strings, a node and a string per row: 10 MB for the six tables that keep
// one at 1,000 times the shipped rows; this is 24 bytes a row and 4 to 8 a slot.
class PairKeyEntries
{
public:
    struct Entry
    {
        std::int32_t m_nKey;
        int m_nOwner;
        int m_nRowId;
        void* m_pRecord;
    };

    // Null when the entry went in; the entry that holds its key when it did not (logged with the table).
    const Entry* insert(const char* pszTable, const Entry& entry);
    // Null when no entry has the key.
    const Entry* find(std::int32_t nKey) const;
    // The entry after that one in byte order of the key texts; null after the last.
    const Entry* nextInKeyOrder(const Entry& entry) const;
    // The first entry after that one in key text order whose key text is as long; null when none is.
    const Entry* nextOfSameLength(const Entry& entry) const;
    std::size_t size() const { return m_entries.size(); }

private:
    void growSlots();
    // Where entry's place in m_order is, after building the order when the entries changed since.
    std::size_t placeInOrder(const Entry& entry) const;

    std::vector<Entry> m_entries;
    // A power of two long; an entry's place plus one, 0 where free.
    std::vector<std::uint32_t> m_slots;
    // Places in m_entries by key text; empty until asked for, and again after an insert.
    mutable std::vector<std::uint32_t> m_order;
};

// The second index of a table whose rows are found by an owner id and a step of it (a king and its
// star, a hero and its quality): the decimal text of owner * 10000 + step (or another number of steps per
// owner), in byte order of the text. A table keyed by one number alone uses owner 0.
// The first row loaded under a key keeps it; a later one is logged with the table and both row ids.
// The records belong to the table; the index only points at them.
template <class Record>
class PairKeyIndex
{
public:
    explicit PairKeyIndex(unsigned int nStepsPerOwner = 10000) : m_nStepsPerOwner(nStepsPerOwner) {}

    // True when the record went in; false (logged) when its key was already held.
    bool insert(const char* pszTable, int nOwner, int nStep, int nRowId, Record* pRecord)
    {
        return !m_entries.insert(pszTable, {keyOf(nOwner, nStep), nOwner, nRowId, pRecord});
    }

    // Null when no row has that pair.
    Record* find(int nOwner, int nStep) const { return recordOf(m_entries.find(keyOf(nOwner, nStep))); }

    // The row of the same owner with the next higher step that has a row; null when the pair has no row
    // or is the owner's last. An owner's keys all have one length, and among keys of one length byte
    // order is number order, so the owner's next step is the first key of that length and owner met
    // further on; a key of that length and another owner means the owner has no more.
    Record* findNextOfOwner(int nOwner, int nStep) const
    {
        const PairKeyEntries::Entry* pEntry = m_entries.find(keyOf(nOwner, nStep));
        if (!pEntry) return nullptr;
        const PairKeyEntries::Entry* pNext = m_entries.nextOfSameLength(*pEntry);
        return pNext && pNext->m_nOwner == nOwner ? recordOf(pNext) : nullptr;
    }

    // The row under the key that follows the pair's key in text order, whoever owns it: after 10019 comes
    // 1002. Null when the pair has no row or its key is the last.
    Record* findNextInKeyOrder(int nOwner, int nStep) const
    {
        const PairKeyEntries::Entry* pEntry = m_entries.find(keyOf(nOwner, nStep));
        return pEntry ? recordOf(m_entries.nextInKeyOrder(*pEntry)) : nullptr;
    }

    std::size_t size() const { return m_entries.size(); }

private:
    std::int32_t keyOf(int nOwner, int nStep) const
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(nOwner) * m_nStepsPerOwner +
                                         static_cast<std::uint32_t>(nStep));
    }
    static Record* recordOf(const PairKeyEntries::Entry* pEntry)
    {
        return pEntry ? static_cast<Record*>(pEntry->m_pRecord) : nullptr;
    }

    unsigned int m_nStepsPerOwner;
    PairKeyEntries m_entries;
};

#endif
