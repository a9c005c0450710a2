#include "CoreNetwork/NetSettings.h"

#include <cstdlib>
#include <string>

#include "cocos2d.h"

namespace {

const char* const kSettingsFile = "data/usr/config.xml";

// One value of the settings file, as text; empty when absent.
std::string readSettingText(cocos2d::CCDictionary* settings, const char* key)
{
    if (!settings) return std::string();
    const cocos2d::CCString* value = settings->valueForKey(key);
    return value ? std::string(value->getCString()) : std::string();
}

void readSeconds(cocos2d::CCDictionary* settings, const char* key, float& value)
{
    const std::string text = readSettingText(settings, key);
    if (text.empty()) return;
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !(parsed > 0.0) || parsed > 1e6) {
        cocos2d::CCLog("%s: setting %s = \"%s\" is not a positive number of seconds, using %g", kSettingsFile,
                       key, text.c_str(), static_cast<double>(value));
        return;
    }
    value = static_cast<float>(parsed);
}

}  // namespace

NetSettings loadNetSettings()
{
    NetSettings settings;
    cocos2d::CCDictionary* file = cocos2d::CCDictionary::createWithContentsOfFile(kSettingsFile);
    readSeconds(file, "NetTransTimeout", settings.transTimeout);
    readSeconds(file, "NetTipTime", settings.tipTime);
    readSeconds(file, "HeartBeat", settings.heartBeat);
    readSeconds(file, "NetSendRecvTimeout", settings.sendRecvTimeout);
    return settings;
}
