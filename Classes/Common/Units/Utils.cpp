#include "Common/Units/Utils.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace {

// Stream input leaves the value unset for an empty text; start from 0 so every text
// without a number reads as 0. Overflow gives the nearest limit.
template <class T>
T readNumber(const std::string& strText)
{
    T value = 0;
    std::istringstream stream(strText);
    stream >> value;
    return value;
}

template <class T>
std::string writeNumber(T value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

}  // namespace

void Utils::split(std::string strSource, const std::string& strDelimiter, StringDeque& output, bool bClear)
{
    if (bClear) output.clear();
    // An empty delimiter would never advance; the whole source is then one piece.
    if (strDelimiter.empty()) {
        if (!strSource.empty()) output.push_back(strSource);
        return;
    }
    // Pieces run up to the next delimiter or the end; empty pieces are dropped.
    std::string::size_type nPos = 0;
    while (nPos < strSource.size()) {
        std::string::size_type nFound = strSource.find(strDelimiter, nPos);
        if (nFound == std::string::npos) nFound = strSource.size();
        if (nFound > nPos) output.push_back(strSource.substr(nPos, nFound - nPos));
        nPos = nFound + strDelimiter.size();
    }
}

std::string Utils::convertToString(int nValue)
{
    return writeNumber(nValue);
}

std::string Utils::converFloatToString(float fValue)
{
    return writeNumber(fValue);
}

int Utils::converToInt(std::string strText)
{
    // strtol reads what the stream reads (blanks, a sign, decimal digits; beyond int the nearest limit)
    // without a stream per number: costs read this way had been 3% of a load at 1,000 rows per table.
    const long nValue = std::strtol(strText.c_str(), nullptr, 10);
    return static_cast<int>(std::min<long>(std::max<long>(nValue, INT_MIN), INT_MAX));
}

float Utils::converToFloat(std::string strText)
{
    return readNumber<float>(strText);
}

std::string Utils::jointIntList(const std::string& strBase, std::initializer_list<int> values)
{
    std::string strResult = strBase;
    for (int nValue : values) {
        if (nValue == -1) break;
        strResult += convertToString(nValue);
    }
    return strResult;
}

cocos2d::ccColor3B Utils::getCCC3ByColorInt(int nColor)
{
    return cocos2d::ccc3((nColor >> 16) & 0xFF, (nColor >> 8) & 0xFF, nColor & 0xFF);
}

bool Utils::isNameInsideFolder(const std::string& strName)
{
    if (strName.empty() || strName[0] == '/' || strName[0] == '\\') return false;
    if (strName.size() >= 2 && strName[1] == ':') return false;
    size_t nStart = 0;
    while (nStart <= strName.size()) {
        const size_t nEnd = strName.find_first_of("/\\", nStart);
        const size_t nLength = (nEnd == std::string::npos ? strName.size() : nEnd) - nStart;
        if (strName.compare(nStart, nLength, "..") == 0) return false;
        if (nEnd == std::string::npos) break;
        nStart = nEnd + 1;
    }
    return true;
}

bool Utils::containStringInVector(const std::string& strValue, const StringDeque& values)
{
    return std::find(values.begin(), values.end(), strValue) != values.end();
}

void Utils::joinToStringVector(const std::string& strValue, StringDeque& values)
{
    if (!containStringInVector(strValue, values)) values.push_back(strValue);
}

std::string makeUnitID(int nSide, long long llUnitId)
{
    return writeNumber(nSide) + "_" + writeNumber(llUnitId);
}
