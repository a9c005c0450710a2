/*
 * Finds masked words in a text and overwrites them with stars. The list is read from the table by
 * the first search, unless setMaskWords has filled it before; m_bLoaded marks it as filled, so an
 * empty list is not read again.
 */
#include "GameModule/GameChat/DirtyWordFilterManager.h"

#include "GameData/DataRowRecord.h"
#include "cocos2d.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"

USING_NS_CC;

DirtyWordFilterManager::DirtyWordFilterManager() : m_bLoaded(false)
{
}

void DirtyWordFilterManager::setMaskWords(const std::vector<std::string>& words)
{
    m_maskWords.clear();
    for (const std::string& strWord : words) {
        // An empty word is found in any text, so every text would count as masked, and
        // FilterWord's search would never move on.
        if (!strWord.empty()) m_maskWords.push_back(strWord);
    }
    m_bLoaded = true;
}

void DirtyWordFilterManager::loadMaskWords()
{
    std::vector<std::string> words;
    CCDictionary* pTable = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(MaskWordConfig);
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(pTable, pElement)
    {
        if (DataRowRecord* pRow = dynamic_cast<DataRowRecord*>(pElement->getObject()))
            words.push_back(pRow->getStringField("word"));
    }
    setMaskWords(words);
}

bool DirtyWordFilterManager::isContainsMaskWord(const std::string& strText)
{
    if (!m_bLoaded) loadMaskWords();
    for (const std::string& strWord : m_maskWords) {
        if (strText.find(strWord) != std::string::npos) return true;
    }
    return false;
}

void DirtyWordFilterManager::FilterWord(std::string& strText)
{
    if (!m_bLoaded) loadMaskWords();
    for (const std::string& strWord : m_maskWords) {
        // The search goes on behind the stars just written, so a masked word that itself consists
        // of stars still ends the loop.
        for (size_t pos = strText.find(strWord); pos != std::string::npos;
             pos = strText.find(strWord, pos + strWord.size())) {
            strText.replace(pos, strWord.size(), strWord.size(), '*');
        }
    }
}
