/*
 * Replaces a setting by removing its key before adding it again, and reads one back as text, both
 * on the shared SystemConfig singleton.
 */
#include "support/Settings.h"

#include "Common/CommonImp.h"
#include "GameData/LanguageManager.h"

namespace testsupport {

void setSetting(const std::string& strKey, const std::string& strValue)
{
    SystemConfig* pConfig = Singleton<SystemConfig>::instance();
    pConfig->removeByKey(strKey.c_str());
    pConfig->addKeyValue(strKey, strValue);
}

std::string setting(const std::string& strKey)
{
    return (*Singleton<SystemConfig>::instance())[strKey].getValue();
}

}  // namespace testsupport
