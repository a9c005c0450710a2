#ifndef GAMEMODULE_GAMECHAT_CHATPAYLOAD_H
#define GAMEMODULE_GAMECHAT_CHATPAYLOAD_H

#include <string>

class CCSymbolEditor;

// The text of a chat line: Base64 ("=" padded) of a 16-bit little-endian check value followed by the
// symbol data (a 16-bit little-endian byte count, then the symbols). Lines come from other players'
// clients, so reading checks everything before the symbol reader sees a byte.
namespace ChatPayload {

const unsigned short kCheckSeed = 2306;

// h = ((h ^ b) * 101) mod 65536 from the seed, over the first (nLength mod 65536) bytes, each unsigned.
unsigned short checkValue(const unsigned char* pBytes, size_t nLength);

// The Base64 text of the editor's symbols (which it clears); "" when they give no data.
std::string write(CCSymbolEditor* pEditor);

// Appends the symbols of a received text to the editor; false, nothing appended, when the text is no
// payload: 2 bytes or fewer, a wrong check value, a symbol count beyond the bytes that follow, or symbols
// the reader refuses.
bool read(const std::string& strText, CCSymbolEditor* pEditor);

}  // namespace ChatPayload

#endif
