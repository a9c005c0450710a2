#ifndef GAMEDATA_PAIRKEYINDEX_H
#define GAMEDATA_PAIRKEYINDEX_H

#include <map>
#include <string>

// owner * steps per owner + step as decimal text, wrapping in 32 bits as the data's own tools compute it.
std::string pairKeyText(int nOwner, int nStep, unsigned int nStepsPerOwner = 10000);
void logPairKeyHeld(const char* pszTable, const std::string& strKey, int nHeldRowId, int nRowId);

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
        auto inserted = m_entries.emplace(keyOf(nOwner, nStep), Entry{nOwner, nRowId, pRecord});
        if (!inserted.second)
            logPairKeyHeld(pszTable, inserted.first->first, inserted.first->second.m_nRowId, nRowId);
        return inserted.second;
    }

    // Null when no row has that pair.
    Record* find(int nOwner, int nStep) const
    {
        auto found = m_entries.find(keyOf(nOwner, nStep));
        return found == m_entries.end() ? nullptr : found->second.m_pRecord;
    }

    // The row of the same owner with the next higher step that has a row; null when the pair has no row
    // or is the owner's last. An owner's keys all have one length, and among keys of one length byte
    // order is number order, so the owner's next step is the first key of that length and owner met
    // further on; a key of that length and another owner means the owner has no more.
    Record* findNextOfOwner(int nOwner, int nStep) const
    {
        auto itr = m_entries.find(keyOf(nOwner, nStep));
        if (itr == m_entries.end()) return nullptr;
        const std::size_t nLength = itr->first.size();
        for (++itr; itr != m_entries.end(); ++itr) {
            if (itr->first.size() != nLength) continue;
            return itr->second.m_nOwner == nOwner ? itr->second.m_pRecord : nullptr;
        }
        return nullptr;
    }

    // The row under the key that follows the pair's key in text order, whoever owns it: after 10019 comes
    // 1002. Null when the pair has no row or its key is the last.
    Record* findNextInKeyOrder(int nOwner, int nStep) const
    {
        auto itr = m_entries.find(keyOf(nOwner, nStep));
        if (itr == m_entries.end() || ++itr == m_entries.end()) return nullptr;
        return itr->second.m_pRecord;
    }

    std::size_t size() const { return m_entries.size(); }

private:
    std::string keyOf(int nOwner, int nStep) const { return pairKeyText(nOwner, nStep, m_nStepsPerOwner); }

    struct Entry
    {
        int m_nOwner;
        int m_nRowId;
        Record* m_pRecord;
    };
    unsigned int m_nStepsPerOwner;
    std::map<std::string, Entry> m_entries;
};

#endif
