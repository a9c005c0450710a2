/*
 * Turns a layout file into a widget tree. widgetFromJsonFile resolves the name, parses the bytes
 * and lets the file's version choose between two properties readers, which build the tree. Design
 * sizes are kept in a map on the reader object, so the reader created after a purge starts with
 * none.
 */
#include "GUIReader.h"
#include "CCLogDetail.h"

#include "CCConsole.h"
#include "CCFileUtils.h"
#include "CCJsonFields.h"
#include "CCSingletonRegistry.h"
#include "PathParts.h"
#include "UIWidget.h"
#include "WidgetPropertiesReader.h"

#include <rapidjson/document.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

NS_CC_EXT_BEGIN

namespace {

GUIReader* s_pSharedReader = NULL;

// Editor versions before 0.2.5 wrote the older resource keys.
const int kVersion0250 = 250;

// The leading decimal number of a version part; 0 without digits, clamped instead of overflowing.
long versionPart(const std::string& part)
{
    // strtol never clears errno, so an ERANGE left by earlier code would pass for an overflow
    // here.
    errno = 0;
    const long value = std::strtol(part.c_str(), NULL, 10);
    if (errno == ERANGE) return value < 0 ? -100000L : 100000L;
    // With each part held to 100000, the version sum is at most 100000 * 1111 = 111100000, which
    // fits an int.
    if (value > 100000L) return 100000L;
    if (value < -100000L) return -100000L;
    return value;
}

}  // namespace

GUIReader* GUIReader::shareReader()
{
    return cocos2d::sharedSingleton(
        s_pSharedReader, [] { return new GUIReader(); }, "GUIReader", cocos2d::kCCPurgeOrderCaches,
        &GUIReader::purge);
}

void GUIReader::purge()
{
    GUIReader* pReader = cocos2d::takeSingleton(s_pSharedReader);
    if (pReader) pReader->release();
}

int GUIReader::getVersionInteger(const char* str)
{
    const std::string version = str ? str : "";
    // Counts characters, not parts: "1.2.3" has five and gives 0, so its file gets the older
    // reader.
    if (version.size() < 7) return 0;
    long parts[4] = {0, 0, 0, 0};
    std::string::size_type start = 0;
    for (int i = 0; i < 4 && start <= version.size(); ++i) {
        const std::string::size_type dot = version.find('.', start);
        parts[i] =
            versionPart(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    const int result = static_cast<int>(parts[0] * 1000 + parts[1] * 100 + parts[2] * 10 + parts[3]);
    CCLogDetail("iversion %d", result);
    return result;
}

void GUIReader::storeFileDesignSize(const char* fileName, const cocos2d::CCSize& size)
{
    m_fileDesignSizes[fileName ? fileName : ""] = size;
}

const cocos2d::CCSize GUIReader::getFileDesignSize(const char* fileName) const
{
    std::map<std::string, cocos2d::CCSize>::const_iterator it =
        m_fileDesignSizes.find(fileName ? fileName : "");
    return it == m_fileDesignSizes.end() ? cocos2d::CCSizeZero : it->second;
}

cocos2d::ui::Widget* GUIReader::widgetFromJsonFile(const char* fileName)
{
    if (!fileName || !*fileName) {
        CCLOG("GUIReader: no layout file name given");
        return NULL;
    }
    const std::string fullPath = cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename(fileName);
    unsigned long size = 0;
    unsigned char* pBytes =
        cocos2d::CCFileUtils::sharedFileUtils()->getFileData(fullPath.c_str(), "rb", &size);
    if (!pBytes || size == 0) {
        delete[] pBytes;
        CCLOG("GUIReader: cannot read layout file %s", fileName);
        return NULL;
    }
    // The size is passed along because the bytes need not end in a zero.
    const std::string text(reinterpret_cast<const char*>(pBytes), size);
    delete[] pBytes;

    rapidjson::Document document;
    if (!parseJsonObject(text, document, std::string("GUIReader: layout file ") + fileName)) return NULL;

    const std::string version = jsonString(document, "version");
    std::unique_ptr<WidgetPropertiesReader> pReader;
    // A file without a version reads as "" and so as 0, which selects the older reader; 250 itself
    // already selects the newer one.
    if (getVersionInteger(version.c_str()) >= kVersion0250) {
        pReader.reset(new WidgetPropertiesReader0300());
    } else {
        pReader.reset(new WidgetPropertiesReader0250());
    }
    // The folder comes from the resolved path, not from the name as given. The document and the
    // reader are destroyed on return, so the tree must not point into either.
    return pReader->createWidget(document, folderOf(fullPath).c_str(), fileName);
}

NS_CC_EXT_END
