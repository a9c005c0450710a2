#ifndef PLATFORM_LINUX_ANALYTICSEVENTFILE_H
#define PLATFORM_LINUX_ANALYTICSEVENTFILE_H

#include <initializer_list>
#include <string>
#include <utility>

// One field of an analytics event: a text or a number.
class AnalyticsField
{
public:
    AnalyticsField(const char* pszName, const std::string& strText) : m_pszName(pszName), m_strText(strText), m_bText(true) {}
    AnalyticsField(const char* pszName, const char* pszText) : m_pszName(pszName), m_strText(pszText), m_bText(true) {}
    AnalyticsField(const char* pszName, double dNumber) : m_pszName(pszName), m_dNumber(dNumber) {}
    AnalyticsField(const char* pszName, int nNumber) : m_pszName(pszName), m_dNumber(nNumber) {}

    const char* name() const { return m_pszName; }
    bool isText() const { return m_bText; }
    const std::string& text() const { return m_strText; }
    double number() const { return m_dNumber; }

private:
    const char* m_pszName;
    std::string m_strText;
    double m_dNumber = 0;
    bool m_bText = false;
};

// Where the desktop build's analytics events go: one JSON object per line, appended to
// "analytics.jsonl" in the writable folder, each with the service that would have received it.
class AnalyticsEventFile
{
public:
    static std::string path();
    static void write(const char* pszService, const char* pszEvent, std::initializer_list<AnalyticsField> fields = {});
};

// Events reported together, appended in one write when the batch ends: the start's four lines had cost
// an open, a write and a close each.
class AnalyticsEventBatch
{
public:
    AnalyticsEventBatch() = default;
    AnalyticsEventBatch(const AnalyticsEventBatch&) = delete;
    AnalyticsEventBatch& operator=(const AnalyticsEventBatch&) = delete;
    ~AnalyticsEventBatch();

    void add(const char* pszService, const char* pszEvent, std::initializer_list<AnalyticsField> fields = {});

private:
    std::string m_strLines;
};

#endif
