#include "GameModule/GameChat/ChatManager.h"

void ChatManager::filterIOSEmoji(std::string& strOutput, const char* pszText, int nLength)
{
    if (!pszText) return;
    for (int i = 0; i + 2 < nLength; ++i) {
        const unsigned char byte = static_cast<unsigned char>(pszText[i]);
        if (byte == 0xE2 || byte == 0xF0) {
            strOutput.assign(pszText, static_cast<std::size_t>(i));
            return;
        }
    }
}
