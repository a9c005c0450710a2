#ifndef GAMEMODULE_GAMECHAT_DIRTYWORDFILTERMANAGER_H
#define GAMEMODULE_GAMECHAT_DIRTYWORDFILTERMANAGER_H

#include <string>
#include <vector>

#include "Common/Singleton.h"

// Masks the words of "MaskWordConfig" in texts players write (chat, mail, slogans).
class DirtyWordFilterManager
{
public:
    DirtyWordFilterManager();

    // Overwrites in place every occurrence of every masked word with one "*" per byte.
    void FilterWord(std::string& strText);
    // True when the text contains a masked word.
    bool isContainsMaskWord(const std::string& strText);

    // Replaces the word list (read from the table on first use otherwise).
    void setMaskWords(const std::vector<std::string>& words);

private:
    void loadMaskWords();

    bool m_bLoaded;
    std::vector<std::string> m_maskWords;
};

#endif
