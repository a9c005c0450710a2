#ifndef GAMEMODULE_GAMERANDOMNAME_RANDOMNAMEMANAGER_H
#define GAMEMODULE_GAMERANDOMNAME_RANDOMNAMEMANAGER_H

#include <deque>
#include <string>

#include "Common/CommonImp.h"

// Random role names for the role creation board: a family name followed by a given name, drawn from
// the name tables. Given names come from two lists: the rows of gender 0 and all other rows. The draws
// take the game's random source, which is seeded once per process.
class RandomNameManager : public IModule
{
public:
    std::string getModuleName() override { return "RandomNameManager"; }
    // Rebuilds the lists from the tables.
    void startRun() override;
    void stopRun() override;

    // A name for the creation board's sex (1 male, 0 female). A male draws from the rows of gender 0,
    // any other value from the rest. Empty when the family names or that list of given names are.
    std::string makeARandomNameByGender(int nGender);
    // The same drawn only among the names of at most nMaxChars characters (a multi-byte character counts
    // once), the longest a player may type: the family name among those that some given name of the list
    // completes within the limit, then such a given name. Empty, logged, when no pair fits. A name equal
    // to strNot (the one shown now) is left out while another fits, so a new draw shows a new name.
    std::string makeARandomNameByGender(int nGender, unsigned int nMaxChars, const std::string& strNot = "");
    // As above into the output; the type plays no part in the name.
    void makeRandomNameByGenderAndType(int nGender, int nType, std::string& strOutput);

    void parseFamilyNamesVector();
    void parseNameVector();

    const std::deque<std::string>& getFamilyNames() const { return m_familyNames; }
    // The given names of rows with gender 0.
    const std::deque<std::string>& getNamesA() const { return m_namesA; }
    // The given names of every other row.
    const std::deque<std::string>& getNamesB() const { return m_namesB; }

private:
    std::deque<std::string> m_namesA;
    std::deque<std::string> m_namesB;
    std::deque<std::string> m_familyNames;
};

#endif
