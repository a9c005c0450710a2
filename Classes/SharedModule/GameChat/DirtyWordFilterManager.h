#ifndef GAMEMODULE_GAMECHAT_DIRTYWORDFILTERMANAGER_H
#define GAMEMODULE_GAMECHAT_DIRTYWORDFILTERMANAGER_H

#include <set>
#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Singleton.h"

// Masks the words of "MaskWordConfig" in texts players write (chat, mail, slogans): every byte of every
// occurrence becomes "*". Words match byte for byte, case and all. The words are read at the module's
// start, or on first use when none are held.
class DirtyWordFilterManager : public IModule
{
public:
    DirtyWordFilterManager() = default;

    std::string getModuleName() override { return "DirtyWordFilterManager"; }
    void startRun() override;
    void stopRun() override;

    // Masks in place; the text keeps its length. Every word is searched in the unmasked text, so the
    // occurrences of different words may overlap, each masking its own bytes.
    void FilterWord(std::string& strText);
    // True when the text holds a masked word, also inside a longer word.
    bool isContainsMaskWord(const std::string& strText);

    // Reads the words of the table again; no table or no rows means nothing is masked.
    void pushDirtyWordsInStorage();
    // The words in place of the table's, until the next load.
    void setMaskWords(const std::vector<std::string>& words);

    const std::vector<const char*>& getWordArray() const { return m_wordArray; }

private:
    void buildArray();
    void loadWhenEmpty();

    // Byte-ordered, duplicates merged; never holds the empty word, which would match everywhere.
    std::set<std::string> m_wordSet;
    // The set's words in its order, pointing into it.
    std::vector<const char*> m_wordArray;
};

#endif
