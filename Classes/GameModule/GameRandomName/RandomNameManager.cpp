/*
 * Makes role names by joining a random family name and a random given name, both read from game
 * data tables into string lists. startRun fills the lists, and the drawing methods refill an empty
 * one themselves, so a name can be asked for before startRun has run. One route draws freely; the
 * other first narrows the choice to pairs that fit a character limit and differ from a given name.
 * Both take their numbers from the shared RandomSource.
 */
#include "GameModule/GameRandomName/RandomNameManager.h"

#include <vector>

#include "CCDictionary.h"
#include "Common/Units/RandomSource.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameModule/GameRandomName/NameModel.h"
#include "ccUTF8.h"

USING_NS_CC;

namespace {

// A position in a list of that many entries; only called for a list that has entries.
std::size_t drawIndex(std::size_t nCount)
{
    // Scales the draw to the list and cuts off the fraction: with 5 entries a draw of 0.5 gives
    // 2.5, so index 2.
    const std::size_t nIndex = static_cast<std::size_t>(RandomSource::get()->nextUnit() * nCount);
    // A draw of 1 would give nCount itself, one past the end, so it is pulled back to the last
    // entry. With no entries nCount - 1 would wrap round to a huge index, which is why callers
    // check first.
    return nIndex < nCount ? nIndex : nCount - 1;
}

// Every record of the table in its visiting order; a row of another class is logged and skipped.
template <class Record, class Visit>
void forEachRecord(const char* pszTable, Visit visit)
{
    CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(pszTable);
    // A table that is not there leaves the caller's list empty; the drawing methods log that when
    // a name is asked for.
    if (!pRows) return;
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        Record* pRecord = dynamic_cast<Record*>(pElement->getObject());
        if (pRecord)
            visit(pRecord);
        else
            CCLog("%s id = %s: not a name record, skipped", pszTable, pElement->getStrKey());
    }
}

}  // namespace

void RandomNameManager::startRun()
{
    parseFamilyNamesVector();
    parseNameVector();
}

void RandomNameManager::stopRun() {}

std::string RandomNameManager::makeARandomNameByGender(int nGender)
{
    // The type is drawn first, as every name takes three draws; it does not shape the name.
    const int nType = static_cast<int>(RandomSource::get()->nextUnit() * 0x7fffffff);
    std::string strName;
    makeRandomNameByGenderAndType(nGender, nType, strName);
    return strName;
}

std::string RandomNameManager::makeARandomNameByGender(int nGender, unsigned int nMaxChars, const std::string& strNot)
{
    // The same three draws as an unbounded name: the type, the family name, the given name.
    RandomSource::get()->nextUnit();
    if (m_familyNames.empty()) parseFamilyNamesVector();
    if (m_namesA.empty() || m_namesB.empty()) parseNameVector();
    const std::deque<std::string>& givenNames = nGender == 1 ? m_namesA : m_namesB;
    // Collects pointers into the list instead of copies; they hold because nothing rebuilds the
    // lists before the function returns. With a limit of 6 and a family name of 2 characters,
    // given names of up to 4 qualify.
    const auto givenFitting = [&givenNames, nMaxChars](const std::string& strFamily, const std::string& strLeftOut) {
        std::vector<const std::string*> fitting;
        const unsigned int nFamilyChars = ccUtf8Length(strFamily);
        for (const std::string& strGiven : givenNames)
            if (nFamilyChars + ccUtf8Length(strGiven) <= nMaxChars && strFamily + strGiven != strLeftOut)
                fitting.push_back(&strGiven);
        return fitting;
    };
    // Keeps a family name only if some given name completes it, so the second draw below has at
    // least one entry to choose from.
    const auto familiesFitting = [this, &givenFitting](const std::string& strLeftOut) {
        std::vector<const std::string*> families;
        for (const std::string& strFamily : m_familyNames)
            if (!givenFitting(strFamily, strLeftOut).empty()) families.push_back(&strFamily);
        return families;
    };
    std::string strLeftOut = strNot;
    std::vector<const std::string*> families = familiesFitting(strLeftOut);
    if (families.empty() && !strLeftOut.empty()) {
        // The name shown is the only one that fits: it is drawn again.
        strLeftOut.clear();
        families = familiesFitting(strLeftOut);
    }
    if (families.empty()) {
        CCLog("RandomNameManager: no name of gender %d fits in %u characters", nGender, nMaxChars);
        return std::string();
    }
    const std::string& strFamily = *families[drawIndex(families.size())];
    // Needs the same strLeftOut that chose the families; with another one this list could be empty
    // and drawIndex would have nothing to pick.
    const std::vector<const std::string*> given = givenFitting(strFamily, strLeftOut);
    return strFamily + *given[drawIndex(given.size())];
}

void RandomNameManager::makeRandomNameByGenderAndType(int nGender, int nType, std::string& strOutput)
{
    (void)nType;
    strOutput.clear();
    if (m_familyNames.empty()) parseFamilyNamesVector();
    if (m_namesA.empty() || m_namesB.empty()) parseNameVector();
    const std::deque<std::string>& givenNames = nGender == 1 ? m_namesA : m_namesB;
    if (m_familyNames.empty() || givenNames.empty()) {
        CCLog("RandomNameManager: no %s to draw a name for gender %d",
              m_familyNames.empty() ? "family names" : "given names", nGender);
        return;
    }
    // Drawn in a statement of its own, which fixes the order of the draws: family name first,
    // given name second.
    const std::string& strFamily = m_familyNames[drawIndex(m_familyNames.size())];
    strOutput = strFamily + givenNames[drawIndex(givenNames.size())];
}

void RandomNameManager::parseFamilyNamesVector()
{
    m_familyNames.clear();
    forEachRecord<FamilyNameVo>(FamilyNameConfig, [this](FamilyNameVo* pFamily) {
        m_familyNames.push_back(pFamily->getFamilyName());
    });
}

void RandomNameManager::parseNameVector()
{
    // Both lists are emptied because the one pass below refills both; otherwise a repeated parse
    // would double the names.
    m_namesA.clear();
    m_namesB.clear();
    forEachRecord<GreatNameVo>(GreatNameConfig, [this](GreatNameVo* pGreatNameVo) {
        (pGreatNameVo->getGender() == 0 ? m_namesA : m_namesB).push_back(pGreatNameVo->getName());
    });
}
