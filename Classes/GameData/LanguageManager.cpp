/*
 * Reads property lists into key-value entries: the user-visible texts and the client's settings.
 * LocalString keeps pointers into the parsed language file and moves a text into its DataEntry
 * base when it is first needed, so its own versions of the entry's methods deal with both stores.
 * SystemConfig copies its scalars in the constructor, and its getters read them from there. The
 * name and outcome of the latest settings read are static state, answered through SettingsFile.
 */
#include "GameData/LanguageManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "CCConsole.h"
#include "CCFileUtils.h"
#include "CCPlistReader.h"
#include "Common/Units/Utils.h"
#include "GameData/KeyText.h"
#include "GameData/SettingsFile.h"

using namespace cocos2d;

namespace {
const char* const kLanguageFile = "data/usr/language.xml";
const char* const kConfigFile = "data/usr/config.xml";

// Copies the flat root dictionary of a property list into the entry; values that are not scalars are
// logged and left out. False when the file could not be read or held no entry.
bool loadPropertyList(DataEntry& entry, const std::string& strFile)
{
    std::string contents;
    // Counts skipped values too: a file whose values are all non-scalars still counts as read, one
    // without keys does not.
    std::size_t nEntries = 0;
    // A key written twice keeps its last value, as in the list's dictionary.
    const bool bRead = CCFileUtils::sharedFileUtils()->getFileContents(strFile, contents) &&
                       readPlistScalars(contents, strFile, [&](const char* pszKey, const char* pszText) {
                           ++nEntries;
                           if (pszText) {
                               entry.addKeyValue(KeyValue(pszKey, pszText));
                               return;
                           }
                           CCLog("%s: value of %s is not a scalar; skipped", strFile.c_str(), pszKey);
                           // A non-scalar written after a scalar of the same key also wins, so the
                           // earlier value must go.
                           entry.removeByKey(pszKey);
                       });
    if (!bRead || nEntries == 0) CCLog("No entries read from %s", strFile.c_str());
    return bRead && nEntries > 0;
}

struct AttributeNameKey
{
    int m_nAttributeId;
    const char* m_pszTextKey;
};

const AttributeNameKey kAttributeNameKeys[] = {
    {2000, "0_maxHp"},       {2001, "0_maxHp"},       {3002, "0_physicAttact"}, {3004, "0_physicDefend"},
    {3003, "0_magicAttact"}, {3005, "0_magicDefend"}, {3006, "0_critical"},     {3007, "0_criticalReSit"},
    {3000, "0_hitRate"},     {3008, "0_speed"},       {3001, "0_dodge"},        {2006, "0_level"},
    {2007, "0_fightValue"},  {3012, "0_blockValue"},  {3013, "0_focusValue"},
};
}  // namespace

LocalString::LocalString() : LocalString(kLanguageFile) {}

// The tree must live as long as the object, because m_fileTexts points into it; the texts have to
// be read before the attribute names are looked up.
LocalString::LocalString(const std::string& strFile) : m_pFile(new CCPlistTree())
{
    readFile(strFile);
    loadAttributeNames();
}

// Defined here because the header only declares CCPlistTree, and unique_ptr needs the full type to
// delete it.
LocalString::~LocalString() {}

void LocalString::readFile(const std::string& strFile)
{
    std::string contents;
    if (CCFileUtils::sharedFileUtils()->getFileContents(strFile, contents) && m_pFile->read(contents, strFile)) {
        const CCPlistTree& tree = *m_pFile;
        // Node 0 is the root. Stepping to an entry's end passes over whatever is nested in it, so
        // only the root's direct entries are taken.
        for (std::size_t entry = 1; entry < tree.size(); entry = tree[entry].end) {
            if (!tree[entry].text) CCLog("%s: value of %s is not a scalar; skipped", strFile.c_str(), tree[entry].key);
            m_fileTexts.push_back({tree[entry].key, tree[entry].text});
        }
    }
    if (m_fileTexts.empty()) CCLog("No entries read from %s", strFile.c_str());
    // A key written twice keeps its last value, as in the list's dictionary (a value that is not a scalar
    // leaves the key without a text).
    std::stable_sort(m_fileTexts.begin(), m_fileTexts.end(), [](const FileText& first, const FileText& second) {
        return std::strcmp(first.m_pszKey, second.m_pszKey) < 0;
    });
    // The stable sort leaves equal keys in file order, so the last of a run is the one to keep:
    // a=1, b=2, a=3 sorts to a=1, a=3, b=2 and leaves a=3, b=2. findFileText relies on this order.
    std::vector<FileText>::iterator kept = m_fileTexts.begin();
    for (std::vector<FileText>::iterator it = m_fileTexts.begin(); it != m_fileTexts.end(); ++it) {
        if (it + 1 != m_fileTexts.end() && std::strcmp(it->m_pszKey, (it + 1)->m_pszKey) == 0) continue;
        *kept++ = *it;
    }
    m_fileTexts.erase(kept, m_fileTexts.end());
}

LocalString::FileText* LocalString::findFileText(const char* pszKey)
{
    std::vector<FileText>::iterator it = std::lower_bound(
        m_fileTexts.begin(), m_fileTexts.end(), pszKey,
        [](const FileText& text, const char* pszWanted) { return std::strcmp(text.m_pszKey, pszWanted) < 0; });
    return it != m_fileTexts.end() && std::strcmp(it->m_pszKey, pszKey) == 0 ? &*it : nullptr;
}

// Looks in the entry first and moves the file's text into it on a miss. The base calls are
// qualified because the plain name would call this method again.
const KeyValue* LocalString::valueForKey(const std::string& strKey)
{
    if (const KeyValue* pCell = DataEntry::valueForKey(strKey)) return pCell;
    FileText* pText = findFileText(strKey.c_str());
    if (!pText || !pText->m_pszText) return nullptr;
    DataEntry::addKeyValue(KeyValue(strKey, pText->m_pszText));
    pText->m_pszText = nullptr;
    return DataEntry::valueForKey(strKey);
}

void LocalString::addKeyValue(const std::string& strKey, const std::string& strValue)
{
    // Called for its effect: it brings the file's text into the entry, where the base then finds
    // the key present and keeps it. Without it the added text would stand in for the file's.
    valueForKey(strKey);
    DataEntry::addKeyValue(strKey, strValue);
}

void LocalString::removeByKey(const char* pszKey)
{
    if (!pszKey) return;
    // A text not yet taken must go as well, or the next lookup would bring the key back.
    if (FileText* pText = findFileText(pszKey)) pText->m_pszText = nullptr;
    DataEntry::removeByKey(pszKey);
}

// Clears the file's texts as well, since lookups would otherwise refill the entry from them. The
// attribute names are separate copies and remain.
void LocalString::removeAllKeyValue()
{
    m_fileTexts.clear();
    DataEntry::removeAllKeyValue();
}

// Copies the names under the decimal text of the id, 2006 as "2006", so later changes to the texts
// do not reach them. A missing text is stored as "" without a log.
void LocalString::loadAttributeNames()
{
    for (const AttributeNameKey& name : kAttributeNameKeys) {
        const KeyValue* pText = valueForKey(name.m_pszTextKey);
        m_attributeNames.addKeyValue(KeyText(name.m_nAttributeId).c_str(), pText ? pText->getValue() : "");
    }
}

const char* LocalString::getStringByKey(const char* pszKey)
{
    const std::string strKey = pszKey ? pszKey : "";
    const KeyValue* pKeyValue = valueForKey(strKey);
    if (pKeyValue) return pKeyValue->getValue().c_str();
    CCLog("LocalString not exist for key: %s", strKey.c_str());
    // The set gives the key a lasting home: its nodes do not move when others are added, and a
    // repeated miss finds the same string again.
    return m_missingKeys.insert(strKey).first->c_str();
}

std::string LocalString::fillPlaceholders(const std::string& strTemplate,
                                          const std::vector<std::string>& args)
{
    const std::size_t nArgs = args.size() < 9 ? args.size() : 9;
    if (args.size() > 9) CCLog("Only $1 to $9 are filled in \"%s\"", strTemplate.c_str());

    std::vector<bool> filled(nArgs, false);
    std::string strResult;
    strResult.reserve(strTemplate.size());
    // With the arguments "A" and "$1", the text "$2 beats $1, $1" becomes "$1 beats A, $1": the
    // inserted "$1" is not read again, and the template's second "$1" stays because its argument
    // is used up.
    for (std::size_t i = 0; i < strTemplate.size(); ++i) {
        if (strTemplate[i] == '$' && i + 1 < strTemplate.size()) {
            // One digit is read, so "$12" is "$1" followed by "2". For "$0" the index is -1 and
            // the dollar sign is copied as text.
            const int nIndex = strTemplate[i + 1] - '1';
            if (nIndex >= 0 && static_cast<std::size_t>(nIndex) < nArgs && !filled[nIndex]) {
                strResult += args[nIndex];
                filled[nIndex] = true;
                ++i;
                continue;
            }
        }
        strResult += strTemplate[i];
    }
    for (std::size_t n = 0; n < nArgs; ++n) {
        if (!filled[n]) CCLog("Placeholder $%zu is missing in \"%s\"", n + 1, strTemplate.c_str());
    }
    return strResult;
}

const char* LocalString::getAttribuiteName(int const& nAttributeId) const
{
    const KeyValue* pName = m_attributeNames.valueForKey(nAttributeId);
    return pName ? pName->getValue().c_str() : "";
}

const char* LocalString::getCareerName(int nCareerType)
{
    switch (nCareerType) {
        case 1:
            return getStringByKey("0_boxer");
        case 2:
            return getStringByKey("0_archer");
        case 3:
            return getStringByKey("0_necromancer");
        default:
            return "";
    }
}

SystemConfig::SystemConfig() : SystemConfig(kConfigFile) {}

namespace {
// What the last settings read made of its file.
bool s_bSettingsRead = false;

// A function-local static is built on first use, so the name can be asked for before any
// SystemConfig exists; it is the default path then.
std::string& settingsFileName()
{
    static std::string s_strName = kConfigFile;
    return s_strName;
}
}  // namespace

// Each construction replaces both shared values, so SettingsFile speaks for the latest object, not
// for the first.
SystemConfig::SystemConfig(const std::string& strFile)
{
    settingsFileName() = strFile;
    s_bSettingsRead = loadPropertyList(*this, strFile);
}

namespace SettingsFile {
bool wasRead()
{
    return s_bSettingsRead;
}

const std::string& name()
{
    return settingsFileName();
}
}  // namespace SettingsFile

std::string SystemConfig::getServerIp() const
{
    return (*this)["ip"].getValue();
}

int SystemConfig::getServerPort() const
{
    return Utils::converToInt((*this)["port"].getValue());
}

std::string SystemConfig::getVersion() const
{
    return (*this)["version"].getValue();
}

std::string SystemConfig::getServerListUrl() const
{
    return (*this)["OuterServerListUrl"].getValue();
}

float SystemConfig::positiveSeconds(const char* pszKey, double dDefault) const
{
    // Checked as the float the controller keeps: "1e-60" would become 0 there, "1e60" infinite.
    // The range is checked on the double first: narrowing a value beyond the float range is undefined.
    const double dValue = (*this)[pszKey].doubleValue(dDefault);
    // NaN fails this comparison as well and ends at the default.
    if (dValue > 0 && dValue <= std::numeric_limits<float>::max()) {
        const float fValue = static_cast<float>(dValue);
        if (fValue > 0) return fValue;
    }
    CCLog("Setting %s = \"%s\" is not above 0; using %g", pszKey, (*this)[pszKey].getValue().c_str(),
          dDefault);
    return static_cast<float>(dDefault);
}

float SystemConfig::getNetTransTimeout() const
{
    return positiveSeconds("NetTransTimeout", 20);
}

float SystemConfig::getNetSendRecvTimeout() const
{
    return positiveSeconds("NetSendRecvTimeout", 15);
}

float SystemConfig::getNetTipTime() const
{
    return positiveSeconds("NetTipTime", 1.5);
}

float SystemConfig::getHeartBeat() const
{
    return positiveSeconds("HeartBeat", 20);
}
