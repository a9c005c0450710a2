#ifndef GAMEDATA_TABLEROWS_H
#define GAMEDATA_TABLEROWS_H

#include <cstddef>
#include <string>
#include <vector>

// Where the rows of a table's JSON text are and the integer each has in its key column, found by one
// pass of the reader that builds nothing: the rows of a table without a record class are kept as text
// and read when first asked for, so most of a large table is never turned into values.
namespace TableRows {

enum KeyState
{
    kNotAnObject,
    kNoKey,  // absent or null
    kIntegerKey,
    kOtherKey,  // present, but no integer within 32 bits
};

struct Row
{
    KeyState m_state;
    int m_nId;
    // The row's text from its "{" to its "}", for objects.
    std::size_t m_nOffset;
    std::size_t m_nLength;
};

// The rows of text[0, length) (up to a zero in it); false when the text is no JSON array (malformed, or
// nested deeper than the JSON reader takes, as that reader would say).
bool scan(const char* text, std::size_t length, const std::string& strKeyColumn, std::vector<Row>& rows);

}  // namespace TableRows

#endif
