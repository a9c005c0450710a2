#ifndef GAMEDATA_KEYTEXT_H
#define GAMEDATA_KEYTEXT_H

#include <charconv>
#include <cstring>

// The key text of an integer id ("-12", "40001"), written without streams: tables index every row
// by it and lookups by id build it again.
class KeyText
{
public:
    explicit KeyText(int nId)
    {
        char* pEnd = std::to_chars(m_szText, m_szText + sizeof m_szText - 1, nId).ptr;
        *pEnd = '\0';
    }

    const char* c_str() const { return m_szText; }

    // The id of a key text exactly as the constructor writes it; false for "07", "+7", "-0", "7a", ""
    // and numbers beyond int, which are keys of their own.
    static bool readId(const char* pszKey, int& nId)
    {
        const char* pEnd = pszKey + std::strlen(pszKey);
        const char* pDigits = *pszKey == '-' ? pszKey + 1 : pszKey;
        if (pDigits == pEnd || (*pDigits == '0' && (pDigits + 1 != pEnd || pDigits != pszKey))) return false;
        const std::from_chars_result result = std::from_chars(pszKey, pEnd, nId);
        return result.ec == std::errc() && result.ptr == pEnd;
    }

private:
    char m_szText[12];
};

#endif
