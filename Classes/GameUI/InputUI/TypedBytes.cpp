/*
 * Builds both dumps in one pass over the bytes, then logs each as one line.
 */
#include "GameUI/InputUI/TypedBytes.h"

#include <string>

#include "CCLogDetail.h"

void logTypedBytes(const char* pszText, int nLength)
{
    std::string strHex;
    std::string strBits;
    static const char kDigits[] = "0123456789ABCDEF";
    for (int i = 0; i < nLength; ++i) {
        // Made unsigned first, as a negative char would give a negative index: 0xE4 becomes "E4"
        // and "11100100".
        const unsigned char c = static_cast<unsigned char>(pszText[i]);
        strHex += kDigits[c >> 4];
        strHex += kDigits[c & 0xF];
        strHex += ' ';
        for (int nBit = 7; nBit >= 0; --nBit) strBits += ((c >> nBit) & 1) ? '1' : '0';
        strBits += ' ';
    }
    cocos2d::CCLogDetail("Enter: %s", strHex.c_str());
    cocos2d::CCLogDetail("Enter: %s", strBits.c_str());
}
