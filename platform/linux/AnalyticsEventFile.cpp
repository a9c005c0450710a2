#include "AnalyticsEventFile.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>

#include "CCConsole.h"
#include "CCFileUtils.h"

std::string AnalyticsEventFile::path()
{
    return cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath() + "analytics.jsonl";
}

void AnalyticsEventFile::write(const char* pszService, const char* pszEvent, std::initializer_list<AnalyticsField> fields)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("service");
    writer.String(pszService);
    writer.Key("event");
    writer.String(pszEvent);
    for (const AnalyticsField& field : fields) {
        writer.Key(field.name());
        if (field.isText()) {
            writer.String(field.text().c_str(), static_cast<rapidjson::SizeType>(field.text().size()));
        } else {
            writer.Double(field.number());
        }
    }
    writer.EndObject();

    const std::string strPath = path();
    FILE* pFile = std::fopen(strPath.c_str(), "ab");
    if (!pFile) {
        cocos2d::CCLog("analytics: can not open %s", strPath.c_str());
        return;
    }
    std::fprintf(pFile, "%s\n", buffer.GetString());
    if (std::fclose(pFile) != 0) cocos2d::CCLog("analytics: can not write %s", strPath.c_str());
}
