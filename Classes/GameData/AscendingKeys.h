#ifndef GAMEDATA_ASCENDINGKEYS_H
#define GAMEDATA_ASCENDINGKEYS_H

#include <string>

// What a table has indexed, enough to know that a key cannot be held yet without looking it up: rows
// come with ascending integer ids, and an id above every one stored so far is new. Any other key, or
// an index changed behind the table's back, is looked up as usual.
class AscendingKeys
{
public:
    AscendingKeys();

    // True only when the key is the plain text of an integer above every such key stored so far and
    // the index holds exactly what was noted here (nIndexCount is its count now).
    bool isSurelyNew(const std::string& strKey, unsigned int nIndexCount) const;
    // After the key was stored; nIndexCount is the index's count after it.
    void noteStored(const std::string& strKey, unsigned int nIndexCount);

private:
    // The integer of a key written as KeyText writes it ("-12", "0", "40001"); false for "07", "+7",
    // "-0", "7a" and the like.
    static bool readPlainInteger(const std::string& strKey, int& nValue);

    int m_nHighest;
    bool m_bAnyStored;
    unsigned int m_nNotedCount;
    bool m_bTrusted;
};

#endif
