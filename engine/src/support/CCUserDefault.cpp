/*
 * Keeps settings as key and text pairs in memory and mirrors them in an XML file in the writable
 * folder. The constructor loads the file; getters look up the text and convert it, while setters
 * format their value and pass it to store, which updates the map and flushes at once. flush writes
 * out the whole map each time. When that fails m_bDirty stays set, so a later store or the purge
 * tries again.
 */
#include "CCUserDefault.h"

#include "CCConsole.h"
#include "CCFileUtils.h"
#include "CCSingletonRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tinyxml2.h>

NS_CC_BEGIN

namespace {

const char* const kRootName = "userDefaultRoot";
const char* const kItemName = "item";
const char* const kKeyAttribute = "key";

CCUserDefault* s_pUserDefault = NULL;

// A function-local static is built on first use, so start-up order does not matter. getXMLFilePath
// refills it on each call and returns a reference to it.
std::string& xmlFilePath()
{
    static std::string path;
    return path;
}

bool isXmlWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The parser drops text made only of whitespace and turns CR into LF, so those characters go out as
// character references, which it decodes as they stand. Attributes also keep their tabs and newlines.
std::string escapeForXml(const std::string& value, bool bAttribute)
{
    // Two spaces alone go out as "&#32;&#32;", while the space in "a b" stays as it is in element
    // text and becomes "a&#32;b" in an attribute.
    bool bOnlyWhitespace = true;
    for (char c : value) bOnlyWhitespace = bOnlyWhitespace && isXmlWhitespace(c);
    std::string out;
    out.reserve(value.size());
    // One pass over the original text, so the ampersands added by the replacements are not escaped
    // again.
    for (char c : value) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else if (c == '\r' || (isXmlWhitespace(c) && (bAttribute || bOnlyWhitespace)))
            out += "&#" + std::to_string(static_cast<int>(c)) + ";";
        else
            out += c;
    }
    return out;
}

bool writeWhole(const std::string& path, const std::string& contents)
{
    std::FILE* pFile = std::fopen(path.c_str(), "wb");
    if (!pFile) return false;
    bool bWritten = std::fwrite(contents.data(), 1, contents.size(), pFile) == contents.size();
    // fclose comes first in the test so that the file is closed even after a short write. Its
    // result counts too, because buffered bytes may reach the disk only then.
    return std::fclose(pFile) == 0 && bWritten;
}

std::string formatNumber(const char* format, double value)
{
    // Large enough for the formats used here: the longest "%.17g" text of a finite number has 24
    // characters, as in -1.7976931348623157e+308.
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

}  // namespace

CCUserDefault* CCUserDefault::sharedUserDefault()
{
    return sharedSingleton(
        s_pUserDefault, [] { return new CCUserDefault(); }, "CCUserDefault", kCCPurgeOrderStorage,
        &CCUserDefault::purgeSharedUserDefault);
}

void CCUserDefault::purgeSharedUserDefault()
{
    CCUserDefault* pDefault = takeSingleton(s_pUserDefault);
    // Each change is flushed when made, so the flag is still set here only after a failed write.
    // This is the last try, as the destructor writes nothing.
    if (pDefault && pDefault->m_bDirty) pDefault->flush();
    delete pDefault;
}

bool CCUserDefault::isXMLFileExist()
{
    return CCFileUtils::sharedFileUtils()->isFileExist(getXMLFilePath());
}

const std::string& CCUserDefault::getXMLFilePath()
{
    xmlFilePath() = CCFileUtils::sharedFileUtils()->getWritablePath() + "UserDefault.xml";
    return xmlFilePath();
}

CCUserDefault::CCUserDefault() : m_strFilePath(getXMLFilePath()), m_bDirty(false)
{
    load();
}

CCUserDefault::~CCUserDefault() {}

void CCUserDefault::load()
{
    std::string contents;
    std::FILE* pFile = std::fopen(m_strFilePath.c_str(), "rb");
    if (!pFile) return;  // no settings yet
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), pFile)) > 0) contents.append(buffer, n);
    std::fclose(pFile);

    // The first argument turns on decoding of the entities and character references that
    // escapeForXml writes. PRESERVE_WHITESPACE keeps spaces at the ends of a value and its line
    // breaks.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // An empty file also counts as a parse error. Loading never writes, so the file stays as it is
    // until the next flush replaces it.
    if (document.Parse(contents.data(), contents.size()) != tinyxml2::XML_SUCCESS) {
        CCLog("CCUserDefault: %s is malformed (%s); starting with empty settings", m_strFilePath.c_str(),
              document.ErrorStr());
        return;
    }
    const tinyxml2::XMLElement* pRoot = document.RootElement();
    if (!pRoot || std::strcmp(pRoot->Name(), kRootName) != 0) {
        CCLog("CCUserDefault: %s has no <%s>; starting with empty settings", m_strFilePath.c_str(),
              kRootName);
        return;
    }
    for (const tinyxml2::XMLElement* pItem = pRoot->FirstChildElement(); pItem;
         pItem = pItem->NextSiblingElement()) {
        // <item key="k">v</item>; an element named after its key is the older form and still read.
        const char* key =
            std::strcmp(pItem->Name(), kItemName) == 0 ? pItem->Attribute(kKeyAttribute) : pItem->Name();
        // An <item> without a key attribute is skipped; the rest are still read.
        if (!key) continue;
        const char* text = pItem->GetText();
        // GetText gives NULL for an element without content, which is how an empty value is
        // written. If a key occurs twice, the later element wins.
        m_values[key] = text ? text : "";
    }
}

bool CCUserDefault::flush()
{
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + std::string(kRootName) + ">\n";
    // Entries read in the older form are written back as <item> elements here.
    for (const auto& entry : m_values) {
        document += "    <" + std::string(kItemName) + " " + kKeyAttribute + "=\"" +
                    escapeForXml(entry.first, true) + "\">" + escapeForXml(entry.second, false) + "</" +
                    kItemName + ">\n";
    }
    document += "</" + std::string(kRootName) + ">\n";

    const std::string tempPath = m_strFilePath + ".tmp";
    // The rename runs only once the temporary file is complete and closed, so a failed write
    // leaves the previous settings file as it was.
    if (!writeWhole(tempPath, document) || std::rename(tempPath.c_str(), m_strFilePath.c_str()) != 0) {
        CCLog("CCUserDefault: cannot write %s", m_strFilePath.c_str());
        std::remove(tempPath.c_str());
        return false;
    }
    m_bDirty = false;
    return true;
}

bool CCUserDefault::hasKey(const char* pKey) const
{
    return find(pKey) != NULL;
}

void CCUserDefault::deleteValueForKey(const char* pKey)
{
    // erase reports 0 for an absent key, and the file is then not rewritten.
    if (!pKey || m_values.erase(pKey) == 0) return;
    m_bDirty = true;
    flush();
}

const std::string* CCUserDefault::find(const char* pKey) const
{
    if (!pKey) return NULL;
    auto it = m_values.find(pKey);
    // Points at the text inside the map, so it must not be used after that key is deleted.
    return it == m_values.end() ? NULL : &it->second;
}

void CCUserDefault::store(const char* pKey, const std::string& value)
{
    if (!pKey || !*pKey) {
        CCLog("CCUserDefault: a value without a key is not stored");
        return;
    }
    // The file cannot hold a NUL byte, and a raw one would end the document and lose every setting
    // after it: the value keeps the text before it, as it would read back.
    const size_t nul = value.find('\0');
    if (nul != std::string::npos) {
        CCLog("CCUserDefault: the value for %s has a NUL byte; only the text before it is stored", pKey);
    }
    // Without a NUL byte nul is npos and substr keeps the whole value; "ab", NUL, "cd" keeps "ab".
    const std::string kept = value.substr(0, nul);
    // An equal value is still written while m_bDirty is set, which retries an earlier failed
    // flush.
    const std::string* pOld = find(pKey);
    // Without pending changes the file already holds what memory holds.
    if (!m_bDirty && pOld && *pOld == kept) return;
    m_values[pKey] = kept;
    m_bDirty = true;
    // Written at once: the game flushes only now and then, and a process can end without a purge.
    flush();
}

bool CCUserDefault::getBoolForKey(const char* pKey, bool defaultValue)
{
    const std::string* pValue = find(pKey);
    // Only the exact text "true" is true. Any other stored text, such as "1", gives false and not
    // the default.
    return pValue ? *pValue == "true" : defaultValue;
}

int CCUserDefault::getIntegerForKey(const char* pKey, int defaultValue)
{
    const std::string* pValue = find(pKey);
    // The default stands in for an absent key only: stored text "abc" gives 0 and "12abc" gives
    // 12.
    return pValue ? static_cast<int>(std::strtol(pValue->c_str(), NULL, 10)) : defaultValue;
}

float CCUserDefault::getFloatForKey(const char* pKey, float defaultValue)
{
    const std::string* pValue = find(pKey);
    return pValue ? static_cast<float>(std::atof(pValue->c_str())) : defaultValue;
}

double CCUserDefault::getDoubleForKey(const char* pKey, double defaultValue)
{
    const std::string* pValue = find(pKey);
    return pValue ? std::atof(pValue->c_str()) : defaultValue;
}

std::string CCUserDefault::getStringForKey(const char* pKey, const std::string& defaultValue)
{
    const std::string* pValue = find(pKey);
    return pValue ? *pValue : defaultValue;
}

void CCUserDefault::setBoolForKey(const char* pKey, bool value)
{
    store(pKey, value ? "true" : "false");
}

void CCUserDefault::setIntegerForKey(const char* pKey, int value)
{
    store(pKey, std::to_string(value));
}

void CCUserDefault::setFloatForKey(const char* pKey, float value)
{
    // Nine significant digits tell any two floats apart, so the value survives the trip through
    // text: 0.1f is stored as 0.100000001.
    store(pKey, formatNumber("%.9g", value));
}

void CCUserDefault::setDoubleForKey(const char* pKey, double value)
{
    // A double needs 17 digits for the same: 0.1 is stored as 0.10000000000000001.
    store(pKey, formatNumber("%.17g", value));
}

void CCUserDefault::setStringForKey(const char* pKey, const std::string& value)
{
    store(pKey, value);
}

NS_CC_END
