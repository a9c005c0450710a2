#ifndef ENGINE_SUPPORT_CCUSERDEFAULT_H
#define ENGINE_SUPPORT_CCUSERDEFAULT_H

// Small persistent settings, kept as text in <writable path>/UserDefault.xml. Every setter that changes a
// value writes the file (through a temporary file and a rename), so settings survive a process that ends
// without a purge; a failed write is logged and retried by the next setter, flush() or the purge.

#include "CCPlatformMacros.h"

#include <map>
#include <string>

NS_CC_BEGIN

class CCUserDefault
{
public:
    static CCUserDefault* sharedUserDefault();
    // Writes pending changes and destroys the instance; the next use loads the file again.
    static void purgeSharedUserDefault();
    static bool isXMLFileExist();
    static const std::string& getXMLFilePath();

    // Only the text "true" reads true.
    bool getBoolForKey(const char* pKey, bool defaultValue = false);
    int getIntegerForKey(const char* pKey, int defaultValue = 0);
    float getFloatForKey(const char* pKey, float defaultValue = 0.0f);
    double getDoubleForKey(const char* pKey, double defaultValue = 0.0);
    std::string getStringForKey(const char* pKey, const std::string& defaultValue = "");

    void setBoolForKey(const char* pKey, bool value);
    void setIntegerForKey(const char* pKey, int value);
    void setFloatForKey(const char* pKey, float value);
    void setDoubleForKey(const char* pKey, double value);
    void setStringForKey(const char* pKey, const std::string& value);

    // Writes to a temporary file and renames it over the old one; false (and a log line) on failure.
    bool flush();

    // Headless addition: whether a key is stored.
    bool hasKey(const char* pKey) const;
    // Removes a key and its value (written at once, like a setter); an absent key changes nothing.
    void deleteValueForKey(const char* pKey);

private:
    CCUserDefault();
    ~CCUserDefault();
    void load();
    // NULL when the key is absent or invalid.
    const std::string* find(const char* pKey) const;
    void store(const char* pKey, const std::string& value);

    std::string m_strFilePath;
    std::map<std::string, std::string> m_values;
    bool m_bDirty;
};

NS_CC_END

#endif
