#ifndef GAMEDATA_KEYTEXT_H
#define GAMEDATA_KEYTEXT_H

#include <charconv>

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

private:
    char m_szText[12];
};

#endif
