#include "GameModule/GameChat/ChatPayload.h"

#include <vector>

#include "CoreData/Base64.h"
#include "cocos2d.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/ChatSymbolPaser.h"

namespace ChatPayload {

namespace {
const size_t kCheckBytes = 2;
const size_t kCountBytes = 2;
const size_t kCheckRange = 65536;
// The symbol count is a signed 16-bit number that must match the bytes after it, so no payload is longer.
const size_t kMaxPayloadBytes = kCheckBytes + kCountBytes + 32767;
// Base64 characters of the longest payload, and a group more: the decoder reads no further.
const size_t kReadChars = (kMaxPayloadBytes + 2) / 3 * 4 + 4;
}  // namespace

unsigned short checkValue(const unsigned char* pBytes, size_t nLength)
{
    unsigned int nHash = kCheckSeed;
    const size_t nTaken = nLength % kCheckRange;
    for (size_t i = 0; i < nTaken; ++i) nHash = ((nHash ^ pBytes[i]) * 101u) & 0xFFFFu;
    return static_cast<unsigned short>(nHash);
}

std::string write(CCSymbolEditor* pEditor)
{
    ChatSymbolPaser parser;
    unsigned char* pData = nullptr;
    int nLength = 0;
    parser.getSymbolData(pEditor, pData, nLength);
    pEditor->clear();
    if (!pData || nLength < 1) return std::string();
    std::vector<unsigned char> payload(kCheckBytes + static_cast<size_t>(nLength));
    const unsigned short nCheck = checkValue(pData, static_cast<size_t>(nLength));
    payload[0] = static_cast<unsigned char>(nCheck & 0xFF);
    payload[1] = static_cast<unsigned char>(nCheck >> 8);
    std::copy(pData, pData + nLength, payload.begin() + kCheckBytes);
    return base64_encode(payload.data(), static_cast<unsigned int>(payload.size()));
}

bool read(const std::string& strText, CCSymbolEditor* pEditor)
{
    // A text from another client can be as long as the server lets it be: only what a payload could hold
    // is decoded.
    const std::string strDecoded =
        base64_decode(strText.size() > kReadChars ? strText.substr(0, kReadChars) : strText);
    if (strDecoded.size() > kMaxPayloadBytes) {
        cocos2d::CCLog("ChatPayload: a text of %zu characters holds more than any chat line; dropped", strText.size());
        return false;
    }
    if (strDecoded.size() <= kCheckBytes) return false;
    // An exactly sized copy: nothing is read past the line's bytes.
    const std::vector<unsigned char> bytes(strDecoded.begin(), strDecoded.end());
    const size_t nData = bytes.size() - kCheckBytes;
    const unsigned char* pData = bytes.data() + kCheckBytes;
    const unsigned short nStored = static_cast<unsigned short>(bytes[0] | (bytes[1] << 8));
    if (checkValue(pData, nData) != nStored) return false;
    // A symbol count beyond the bytes after it is refused before the reader runs.
    if (nData >= kCountBytes) {
        const short nCount = static_cast<short>(pData[0] | (pData[1] << 8));
        if (nCount < 0 || static_cast<size_t>(nCount) > nData - kCountBytes) return false;
    }
    ChatSymbolPaser parser;
    if (!parser.paserSymbolData(pEditor, pData, static_cast<int>(nData))) return false;
    return !pEditor->empty();
}

}  // namespace ChatPayload
