/*
 * Replaces masked words in player texts with asterisks, or reports that a text holds one. The
 * words live in a sorted set, and an array of C string pointers into that set is what the searches
 * walk. Every change to the set therefore has to be followed by buildArray before the next search.
 * Both searches first load the table if the set is empty, so they also work before startRun and
 * after stopRun.
 */
#include "SharedModule/GameChat/DirtyWordFilterManager.h"

#include <cstring>

#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameChat/MaskWordModel.h"
#include "cocos2d.h"

USING_NS_CC;

void DirtyWordFilterManager::startRun()
{
    pushDirtyWordsInStorage();
    buildArray();
}

void DirtyWordFilterManager::stopRun()
{
    m_wordArray.clear();
    m_wordSet.clear();
}

void DirtyWordFilterManager::pushDirtyWordsInStorage()
{
    m_wordSet.clear();
    // The pointers lead into the words just freed; the array stays empty until buildArray runs.
    m_wordArray.clear();
    CCDictionary* pTable = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(MaskWordConfig);
    if (!pTable) return;
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pTable, pElement)
    {
        MaskWordVo* pMaskWordVo = dynamic_cast<MaskWordVo*>(pElement->getObject());
        if (!pMaskWordVo) {
            CCLog("%s: row %s is no masked word; it is skipped", MaskWordConfig, pElement->getStrKey());
            continue;
        }
        const std::string strWord = pMaskWordVo->getWord();
        if (!strWord.empty()) m_wordSet.insert(strWord);
    }
}

// A list without any non-empty word leaves the set empty, so the next search loads the table's
// words instead.
void DirtyWordFilterManager::setMaskWords(const std::vector<std::string>& words)
{
    m_wordSet.clear();
    for (const std::string& strWord : words)
        if (!strWord.empty()) m_wordSet.insert(strWord);
    buildArray();
}

void DirtyWordFilterManager::buildArray()
{
    m_wordArray.clear();
    m_wordArray.reserve(m_wordSet.size());
    for (const std::string& strWord : m_wordSet) m_wordArray.push_back(strWord.c_str());
}

void DirtyWordFilterManager::loadWhenEmpty()
{
    if (!m_wordSet.empty()) return;
    pushDirtyWordsInStorage();
    buildArray();
}

void DirtyWordFilterManager::FilterWord(std::string& strText)
{
    loadWhenEmpty();
    // Searched in the copy, written in the text: a word masked before never hides another.
    const std::string strCopy = strText;
    const char* pszCopy = strCopy.c_str();
    for (const char* pszWord : m_wordArray) {
        // Never 0, because empty words are kept out of the set; a zero step would find the same
        // place forever.
        const size_t nLength = std::strlen(pszWord);
        for (const char* pszFound = std::strstr(pszCopy, pszWord); pszFound;
             pszFound = std::strstr(pszFound + nLength, pszWord))
            strText.replace(static_cast<size_t>(pszFound - pszCopy), nLength, nLength, '*');
    }
}

bool DirtyWordFilterManager::isContainsMaskWord(const std::string& strText)
{
    loadWhenEmpty();
    for (const char* pszWord : m_wordArray)
        if (std::strstr(strText.c_str(), pszWord)) return true;
    return false;
}
