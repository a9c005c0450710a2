/*
 * Checks every character before converting, and writes nValue only on success.
 */
#include "SharedModule/RecordText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace RecordText {
bool readInt(const std::string& strText, int& nValue)
{
    std::size_t nDigits = (!strText.empty() && (strText[0] == '-' || strText[0] == '+')) ? 1 : 0;
    // Refuses "" (0 == 0) and a lone "-" (1 == 1).
    if (nDigits == strText.size()) return false;
    for (std::size_t i = nDigits; i < strText.size(); ++i) {
        if (strText[i] < '0' || strText[i] > '9') return false;
    }
    // strtol sets errno on overflow but never clears it, so a stale ERANGE would refuse a good
    // number.
    errno = 0;
    const long lValue = std::strtol(strText.c_str(), nullptr, 10);
    if (errno == ERANGE || lValue < INT_MIN || lValue > INT_MAX) return false;
    nValue = static_cast<int>(lValue);
    return true;
}
}  // namespace RecordText
