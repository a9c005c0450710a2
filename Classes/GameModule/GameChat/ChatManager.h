#ifndef GAMEMODULE_GAMECHAT_CHATMANAGER_H
#define GAMEMODULE_GAMECHAT_CHATMANAGER_H

#include <string>

#include "Common/CommonImp.h"
#include "Common/Singleton.h"

// The chat module. For now it offers the emoji cut that every text box the keyboard types into applies.
class ChatManager : public IModule
{
public:
    std::string getModuleName() override { return "ChatManager"; }
    // When the text's first nLength bytes hold a byte 0xE2 or 0xF0 with at least two bytes after it,
    // the output becomes the text before that byte (the emoji and everything after it are cut);
    // otherwise the output is left as it is.
    void filterIOSEmoji(std::string& strOutput, const char* pszText, int nLength);
};

#endif
