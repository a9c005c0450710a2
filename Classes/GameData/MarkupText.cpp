#include "GameData/MarkupText.h"

std::string MarkupText::plain(const std::string& strText)
{
    std::string strOut;
    strOut.reserve(strText.size());
    for (char c : strText) {
        if (c == '\\') {
            // An escape always eats its backslash, and a doubled one escapes the character after it.
            strOut += "\xEF\xBC\xBC";
            continue;
        }
        // Only "[" opens a tag; a "]" alone is text.
        if (c == '[' || c == '$') strOut += '\\';
        strOut += c;
    }
    return strOut;
}
