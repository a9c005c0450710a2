#ifndef GAMEDATA_LANGUAGEMANAGER_H
#define GAMEDATA_LANGUAGEMANAGER_H

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CoreData/DataStore.h"

namespace cocos2d {
class CCPlistTree;
}

// One argument of a text placeholder, turned into its text.
class PlaceholderText
{
public:
    PlaceholderText(const char* pszText) : m_strText(pszText ? pszText : "") {}
    PlaceholderText(const std::string& strText) : m_strText(strText) {}
    PlaceholderText(int nValue) : m_strText(std::to_string(nValue)) {}
    PlaceholderText(long lValue) : m_strText(std::to_string(lValue)) {}
    PlaceholderText(long long llValue) : m_strText(std::to_string(llValue)) {}

    const std::string& str() const { return m_strText; }

private:
    std::string m_strText;
};

// Every user-visible text by text key ("0_..." common, "98_..." network and system, ...), read from the
// property list "data/usr/language.xml", with the numbered placeholders "$1" to "$9"; also the display
// names of the role and unit attributes.
// The file's texts are kept as read and become cells of the entry when first asked for (the start asks for
// a handful of the some 370): the entry's own cells, getKeyValueMap() among them, are the texts asked for
// or added so far; a text added or removed later wins over the file's.
class LocalString : public DataEntry
{
public:
    LocalString();
    explicit LocalString(const std::string& strFile);
    ~LocalString();

    // The cell of a key, null when there is none.
    const KeyValue* valueForKey(const std::string& strKey);
    // Keeps an existing text, the file's included.
    void addKeyValue(const std::string& strKey, const std::string& strValue);
    using DataEntry::addKeyValue;
    void removeByKey(const char* pszKey);
    void removeAllKeyValue();

    // The text of a key, valid for the process. A missing key is logged and answered with the key itself.
    const char* getStringByKey(const char* pszKey);
    const char* operator[](const char* pszKey) { return getStringByKey(pszKey); }

    // The text of the key with "$1", "$2", ... filled by the arguments in order.
    template <class... Args>
    std::string replaceString(const char* pszKey, const Args&... args)
    {
        return fillPlaceholders(getStringByKey(pszKey), {PlaceholderText(args).str()...});
    }
    // Fills the placeholders of the text in place and also returns it.
    template <class... Args>
    std::string replaceString(std::string& strText, const Args&... args)
    {
        strText = fillPlaceholders(strText, {PlaceholderText(args).str()...});
        return strText;
    }

    // One pass over the template: the first "$i" of each argument i is replaced by it and inserted text is
    // never scanned again, so an argument holding "$2" stays as it is. An argument whose placeholder the
    // template lacks is skipped and logged.
    static std::string fillPlaceholders(const std::string& strTemplate, const std::vector<std::string>& args);

    // "" for an attribute id without a name.
    const char* getAttribuiteName(int const& nAttributeId) const;
    // 1 boxer, 2 archer, 3 necromancer; "" for any other type.
    const char* getCareerName(int nCareerType);

private:
    // A text of the file not yet taken into the entry: its key and text point into m_pFile's copy of the
    // file; the text is null once taken or removed.
    struct FileText
    {
        const char* m_pszKey;
        const char* m_pszText;
    };

    void readFile(const std::string& strFile);
    FileText* findFileText(const char* pszKey);
    void loadAttributeNames();

    std::unique_ptr<cocos2d::CCPlistTree> m_pFile;
    // Sorted by key, one per key (the last written).
    std::vector<FileText> m_fileTexts;
    DataEntry m_attributeNames;
    std::set<std::string> m_missingKeys;
};

// The settings by key, read from the property list "data/usr/config.xml". Readers use the DataEntry
// reads, or the getters below, which carry the defaults the client uses when a setting is absent.
class SystemConfig : public DataEntry
{
public:
    SystemConfig();
    explicit SystemConfig(const std::string& strFile);

    std::string getServerIp() const;
    int getServerPort() const;
    std::string getVersion() const;
    std::string getServerListUrl() const;
    // Seconds; an absent setting gives the default, a value that is not above 0 is logged and gives it too.
    float getNetTransTimeout() const;
    float getNetSendRecvTimeout() const;
    float getNetTipTime() const;
    float getHeartBeat() const;

private:
    float positiveSeconds(const char* pszKey, double dDefault) const;
};

#endif
