/*
 * Hands a row's notice to the innermost open watch of the calling thread, or logs it at once when
 * none is open.
 */
#include "GameData/RowNotice.h"

#include "CCConsole.h"
#include "CCStringFormat.h"

namespace {
thread_local RowNoticeWatch* s_pWatch = nullptr;
}  // namespace

void noteRow(const char* pszNotice, int nNumber, const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    if (s_pWatch) {
        s_pWatch->onRowNotice(pszNotice, nNumber, pszFormat, args);
    } else {
        cocos2d::CCLog("%s", cocos2d::formatStringV(pszFormat, args).c_str());
    }
    va_end(args);
}

RowNoticeWatch::RowNoticeWatch() : m_pOuter(s_pWatch)
{
    s_pWatch = this;
}

RowNoticeWatch::~RowNoticeWatch()
{
    // Right only while watches close in the reverse order of their opening.
    s_pWatch = m_pOuter;
}
