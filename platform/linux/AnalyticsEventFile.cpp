/*
 * Formats analytics events as JSON lines and appends them to a file in the writable folder. Adding
 * to a batch only gathers text in memory; the batch's destructor does the file work, so a single
 * write is a batch of one that ends on return. A failure is logged and not reported to the caller.
 */
#include "AnalyticsEventFile.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <unistd.h>

#include "CCConsole.h"
#include "CCFileUtils.h"

std::string AnalyticsEventFile::path()
{
    return cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath() + "analytics.jsonl";
}

void AnalyticsEventFile::write(const char* pszService, const char* pszEvent, std::initializer_list<AnalyticsField> fields)
{
    AnalyticsEventBatch batch;
    batch.add(pszService, pszEvent, fields);
}

void AnalyticsEventBatch::add(const char* pszService, const char* pszEvent, std::initializer_list<AnalyticsField> fields)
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
            // The length is passed, so a text with a zero byte inside is not cut there.
            writer.String(field.text().c_str(), static_cast<rapidjson::SizeType>(field.text().size()));
        } else {
            // Whole numbers go out as doubles too: a field made from 3 is written as 3.0.
            writer.Double(field.number());
        }
    }
    writer.EndObject();
    m_strLines.append(buffer.GetString(), buffer.GetSize());
    m_strLines += '\n';
}

AnalyticsEventBatch::~AnalyticsEventBatch()
{
    // An empty batch does not even create the file.
    if (m_strLines.empty()) return;
    // One write of all the lines to a file opened for appending: no stream, so none of its seek and status
    // calls, and a line is never split by another writer's.
    const std::string strPath = AnalyticsEventFile::path();
    const int fd = ::open(strPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        cocos2d::CCLog("analytics: can not open %s", strPath.c_str());
        return;
    }
    const char* pBytes = m_strLines.data();
    std::size_t nLeft = m_strLines.size();
    bool bWritten = true;
    while (nLeft > 0) {
        const ssize_t nCount = ::write(fd, pBytes, nLeft);
        if (nCount < 0 && errno == EINTR) continue;
        // Zero counts as failure as well, or the loop could repeat for ever.
        if (nCount <= 0) {
            bWritten = false;
            break;
        }
        // After a short write, say 60 of 100 bytes, the next turn sends the remaining 40.
        pBytes += nCount;
        nLeft -= static_cast<std::size_t>(nCount);
    }
    // close comes first in the condition, so the descriptor is closed even after a failed write.
    if (::close(fd) != 0 || !bWritten) cocos2d::CCLog("analytics: can not write %s", strPath.c_str());
}
