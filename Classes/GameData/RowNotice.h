#ifndef GAMEDATA_ROWNOTICE_H
#define GAMEDATA_ROWNOTICE_H

#include <cstdarg>

// A data notice of one row of a table: a key an earlier row holds, a row skipped. The open watch (a
// table's load) gathers the rows of one notice into one line, the first row's with the count of rows
// and their first numbers after it, `pszNotice` saying what they have in common ("repeat ..., ids");
// with no watch open the row's line, printf-like, is logged at once.
void noteRow(const char* pszNotice, int nNumber, const char* pszFormat, ...) __attribute__((format(printf, 3, 4)));

// Hears of every row notice on its thread while it is open. Watches nest: the latest opened hears,
// until it closes.
class RowNoticeWatch
{
public:
    RowNoticeWatch();
    virtual ~RowNoticeWatch();
    RowNoticeWatch(const RowNoticeWatch&) = delete;
    RowNoticeWatch& operator=(const RowNoticeWatch&) = delete;

    virtual void onRowNotice(const char* pszNotice, int nNumber, const char* pszFormat, va_list args) = 0;

private:
    RowNoticeWatch* m_pOuter;
};

#endif
