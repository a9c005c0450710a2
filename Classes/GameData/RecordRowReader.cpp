#include "GameData/RecordRowReader.h"

#include <rapidjson/reader.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "GameData/RecordName.h"

namespace {

// Values whose depth (0 for the file's array, 1 for its rows, 2 for a row's members) is beyond this are
// refused, as the earlier event reader did.
const unsigned int kMaxDepth = 256;

// Shape numbers are never given twice, so a row read from one text never takes another's for its shape.
// Rows of a table mostly have the names of the row before in its order.
std::atomic<unsigned int> s_nShapes{0};

// Bytes that end the plain run of a string: a quote, a backslash or a control byte (the zero included).
bool endsRun(unsigned char c)
{
    return c == '"' || c == '\\' || c < 0x20;
}

// Of eight bytes (the first in the lowest byte of the word), the high bit of each that ends a run, by the
// usual zero-byte test on words; the lowest one marked is exact, those above it may be false.
std::uint64_t runEnds(std::uint64_t word)
{
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte of a word read from text is its lowest");
    const std::uint64_t ones = 0x0101010101010101ULL;
    const std::uint64_t highs = 0x8080808080808080ULL;
    const std::uint64_t quotes = word ^ (ones * '"');
    const std::uint64_t slashes = word ^ (ones * '\\');
    return (((quotes - ones) & ~quotes) | ((slashes - ones) & ~slashes) | ((word - ones * 0x20) & ~word)) & highs;
}

// Whether the first nLength (at most 16) bytes at pLeft and pRight are equal, 16 bytes being readable at
// both: compared at once, without the branches on the length of isSameName, which rows whose names
// change length from one member to the next mispredicted (callgrind's branch simulation, 500 rows per
// table: a sixth of the scanner's mispredictions).
bool isSameShortName(const char* pLeft, const char* pRight, unsigned int nLength)
{
#if defined(__SSE2__)
    const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pLeft));
    const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pRight));
    const unsigned int nEqual = static_cast<unsigned int>(_mm_movemask_epi8(_mm_cmpeq_epi8(left, right)));
    const unsigned int nWanted = (1u << nLength) - 1u;
    return (nEqual & nWanted) == nWanted;
#else
    return isSameName(pLeft, pRight, nLength);
#endif
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four hex digits after "\u" at p; -1 when they are not.
long readHex4(const char* p)
{
    long nValue = 0;
    for (int i = 0; i < 4; ++i) {
        const int nDigit = hexDigit(p[i]);
        if (nDigit < 0) return -1;
        nValue = nValue * 16 + nDigit;
    }
    return nValue;
}

char* putUtf8(char* w, unsigned long nCode)
{
    if (nCode < 0x80) {
        *w++ = static_cast<char>(nCode);
    } else if (nCode < 0x800) {
        *w++ = static_cast<char>(0xC0 | (nCode >> 6));
        *w++ = static_cast<char>(0x80 | (nCode & 0x3F));
    } else if (nCode < 0x10000) {
        *w++ = static_cast<char>(0xE0 | (nCode >> 12));
        *w++ = static_cast<char>(0x80 | ((nCode >> 6) & 0x3F));
        *w++ = static_cast<char>(0x80 | (nCode & 0x3F));
    } else {
        *w++ = static_cast<char>(0xF0 | (nCode >> 18));
        *w++ = static_cast<char>(0x80 | ((nCode >> 12) & 0x3F));
        *w++ = static_cast<char>(0x80 | ((nCode >> 6) & 0x3F));
        *w++ = static_cast<char>(0x80 | (nCode & 0x3F));
    }
    return w;
}

// Decodes the rest of a string from r (at or before its first escape) to w (at or before r), up to and
// past the closing quote. False on a bad escape, a control byte or the text's end. A high surrogate must
// be followed by a low one; a low one alone is kept as its code, as rapidjson does.
bool decodeEscaped(char*& r, char*& w)
{
    for (;;) {
        const unsigned char c = static_cast<unsigned char>(*r);
        if (c == '"') {
            ++r;
            return true;
        }
        if (c < 0x20) return false;
        if (c != '\\') {
            *w++ = *r++;
            continue;
        }
        const char e = r[1];
        char plain = 0;
        switch (e) {
        case '"':
        case '\\':
        case '/':
            plain = e;
            break;
        case 'b':
            plain = '\b';
            break;
        case 'f':
            plain = '\f';
            break;
        case 'n':
            plain = '\n';
            break;
        case 'r':
            plain = '\r';
            break;
        case 't':
            plain = '\t';
            break;
        case 'u': {
            long nCode = readHex4(r + 2);
            if (nCode < 0) return false;
            r += 6;
            if (nCode >= 0xD800 && nCode <= 0xDBFF) {
                if (r[0] != '\\' || r[1] != 'u') return false;
                const long nLow = readHex4(r + 2);
                if (nLow < 0xDC00 || nLow > 0xDFFF) return false;
                r += 6;
                nCode = (((nCode - 0xD800) << 10) | (nLow - 0xDC00)) + 0x10000;
            }
            w = putUtf8(w, static_cast<unsigned long>(nCode));
            continue;
        }
        default:
            return false;
        }
        *w++ = plain;
        r += 2;
    }
}

// Takes the numbers the fast path leaves (fractions, exponents, more than 18 digits) from rapidjson's
// own number reader, so they come out as they did: beyond 32 bits an integer is a real, as in
// CSJson::Value.
class NumberHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, NumberHandler>
{
public:
    explicit NumberHandler(RecordCell& cell) : m_cell(cell) {}

    bool Int(int nValue)
    {
        m_cell.m_type = CSJson::intValue;
        m_cell.m_nInt = nValue;
        return true;
    }
    bool Uint(unsigned int nValue)
    {
        if (nValue <= static_cast<unsigned int>(INT_MAX)) return Int(static_cast<int>(nValue));
        m_cell.m_type = CSJson::uintValue;
        m_cell.m_nUInt = nValue;
        return true;
    }
    bool Int64(std::int64_t nValue) { return Double(static_cast<double>(nValue)); }
    bool Uint64(std::uint64_t nValue) { return Double(static_cast<double>(nValue)); }
    bool Double(double dValue)
    {
        m_cell.m_type = CSJson::realValue;
        m_cell.m_dReal = dValue;
        return true;
    }
    // Anything else is no number.
    bool Default() { return false; }

private:
    RecordCell& m_cell;
};

}  // namespace

// One pass over a table text. Every step leaves m_p on the first byte it has not taken; any failure
// ends the pass.
class TableScanner
{
public:
    TableScanner(RecordRowReader& reader, char* text, std::size_t length, bool bInPlace,
                 RecordRowReader::RowListener& listener)
        : m_reader(reader),
          m_listener(listener),
          m_pText(text),
          m_pEnd(text + length),
          m_p(text),
          m_bInPlace(bInPlace)
    {
    }

    bool scanFile()
    {
        if (!skipSpace() || *m_p != '[') return false;
        ++m_p;
        if (!skipSpace()) return false;
        if (*m_p == ']') {
            ++m_p;
        } else {
            for (std::size_t nRow = 0;; ++nRow) {
                if (!scanRow(nRow) || !skipSpace()) return false;
                if (*m_p == ']') {
                    ++m_p;
                    break;
                }
                if (*m_p != ',') return false;
                ++m_p;
                if (!skipSpace()) return false;
            }
        }
        // A zero ends the text, as it ends rapidjson's.
        return skipSpace() && *m_p == '\0';
    }

private:
    // Whitespace and comments ("//" to the end of the line, "/*" to "*/").
    bool skipSpace()
    {
        // Tokens mostly follow one another without a space, or with one (after a colon or a comma): tested
        // for before the loop.
        unsigned char next = static_cast<unsigned char>(*m_p);
        if (next == ' ') next = static_cast<unsigned char>(*++m_p);
        if (next > ' ' && next != '/') return true;
        for (;;) {
            const char c = *m_p;
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                ++m_p;
            } else if (c == '/') {
                if (m_p[1] == '/') {
                    m_p += 2;
                    while (*m_p != '\0' && *m_p++ != '\n') {
                    }
                } else if (m_p[1] == '*') {
                    m_p += 2;
                    for (;;) {
                        if (*m_p == '\0') return false;
                        if (m_p[0] == '*' && m_p[1] == '/') break;
                        ++m_p;
                    }
                    m_p += 2;
                } else {
                    return false;
                }
            } else {
                return true;
            }
        }
    }

    bool scanRow(std::size_t nRow)
    {
        if (*m_p != '{') {
            if (!skipValue(1)) return false;
            RecordRow& row = m_reader.m_row;
            row.assign(nullptr, 0, false, 0);
            m_listener.onRow(nRow, row, 0, 0);
            return true;
        }
        // The list keeps the length of the longest row so far; the row's members are its first nMembers.
        // Emptied and grown again member by member, every member had been zeroed before it was written.
        std::vector<RecordMember>& members = m_reader.m_members;
        const std::vector<RecordMember>& previous = m_reader.m_previous;
        std::size_t nMembers = 0;
        const std::size_t nOffset = static_cast<std::size_t>(m_p - m_pText);
        ++m_p;
        // While the row has had the names of the previous object row so far, in its order.
        bool bSameShape = m_nPreviousShape != 0;
        // Whether no name of the row held an escape.
        bool bPlainNames = true;
        if (!skipSpace()) return false;
        if (*m_p != '}') {
            for (;;) {
                if (*m_p != '"') return false;
                const std::size_t nPlace = nMembers;
                const char* pszName = nullptr;
                unsigned int nNameLength = 0;
                if (!(bSameShape && m_bPlainNames && nPlace < m_nPrevious &&
                      takeKnownName(previous[nPlace], pszName, nNameLength))) {
                    const char* pQuote = m_p;
                    if (!scanString(pszName, nNameLength)) return false;
                    // Every escape is longer than what it stands for.
                    bPlainNames = bPlainNames && static_cast<std::size_t>(m_p - pQuote) == nNameLength + 2u;
                    if (bSameShape) {
                        bSameShape = nPlace < m_nPrevious && previous[nPlace].m_nNameLength == nNameLength &&
                                     isSameName(previous[nPlace].m_pszName, pszName, nNameLength);
                    }
                }
                if (!skipSpace() || *m_p != ':') return false;
                ++m_p;
                if (!skipSpace()) return false;
                if (nPlace == members.size()) members.emplace_back();
                RecordMember& member = members[nPlace];
                ++nMembers;
                member.m_pszName = pszName;
                member.m_nNameLength = nNameLength;
                if (!scanMember(member.m_value) || !skipSpace()) return false;
                if (*m_p == '}') break;
                if (*m_p != ',') return false;
                ++m_p;
                if (!skipSpace()) return false;
            }
        }
        ++m_p;
        const unsigned int nShape =
            bSameShape && nMembers == m_nPrevious ? m_nPreviousShape : s_nShapes.fetch_add(1) + 1;
        RecordRow& row = m_reader.m_row;
        row.assign(members.data(), nMembers, true, nShape);
        m_listener.onRow(nRow, row, nOffset, static_cast<std::size_t>(m_p - m_pText) - nOffset);
        m_reader.m_members.swap(m_reader.m_previous);
        m_nPrevious = nMembers;
        m_nPreviousShape = nShape;
        m_bPlainNames = bPlainNames;
        return true;
    }

    // Takes the string at m_p when it is that name of the previous row, a name that held no escape: its
    // bytes and closing quote compared where they stand, without a scan for the string's end. At 1,000
    // rows per table the scanner alone (no listener) went from 9.6 ms to 7.7 ms with this (medians of 40
    // rounds, each timing both on every file).
    bool takeKnownName(const RecordMember& known, const char*& pszName, unsigned int& nNameLength)
    {
        const unsigned int nLength = known.m_nNameLength;
        // The closing quote lies at or before the text's end.
        if (static_cast<std::size_t>(m_pEnd - m_p) < nLength + 1u || m_p[nLength + 1] != '"') return false;
        // The known name lies in the text before m_p: 16 bytes from either are in the text while 16 from
        // m_p + 1 are.
        const bool bSame = nLength <= 16 && m_pEnd - m_p > 17 ? isSameShortName(m_p + 1, known.m_pszName, nLength)
                                                              : isSameName(m_p + 1, known.m_pszName, nLength);
        if (!bSame) return false;
        if (m_bInPlace) m_p[nLength + 1] = '\0';
        pszName = m_p + 1;
        nNameLength = nLength;
        m_p += nLength + 2;
        return true;
    }

    // A member of a row (depth 2): scalars are kept, a nested list or object as its kind only.
    bool scanMember(RecordCell& cell)
    {
        cell.m_nLength = 0;
        cell.m_dReal = 0;
        switch (*m_p) {
        case '"':
            cell.m_type = CSJson::stringValue;
            return scanString(cell.m_pszText, cell.m_nLength);
        case '{':
            cell.m_type = CSJson::objectValue;
            return skipValue(2);
        case '[':
            cell.m_type = CSJson::arrayValue;
            return skipValue(2);
        default:
            return scanScalar(cell);
        }
    }

    // A value whose contents nobody keeps, at that depth; its strings are checked, not decoded.
    bool skipValue(unsigned int nDepth)
    {
        if (nDepth > kMaxDepth) return false;
        const char open = *m_p;
        if (open != '{' && open != '[') {
            if (open == '"') return skipString();
            RecordCell cell;
            return scanScalar(cell);
        }
        const char close = open == '{' ? '}' : ']';
        ++m_p;
        if (!skipSpace()) return false;
        if (*m_p == close) {
            ++m_p;
            return true;
        }
        for (;;) {
            if (open == '{') {
                if (*m_p != '"' || !skipString() || !skipSpace() || *m_p != ':') return false;
                ++m_p;
                if (!skipSpace()) return false;
            }
            if (!skipValue(nDepth + 1) || !skipSpace()) return false;
            if (*m_p == close) {
                ++m_p;
                return true;
            }
            if (*m_p != ',') return false;
            ++m_p;
            if (!skipSpace()) return false;
        }
    }

    // true, false, null or a number.
    bool scanScalar(RecordCell& cell)
    {
        switch (*m_p) {
        case 't':
            cell.m_type = CSJson::booleanValue;
            cell.m_bFlag = true;
            return takeWord("true");
        case 'f':
            cell.m_type = CSJson::booleanValue;
            cell.m_bFlag = false;
            return takeWord("false");
        case 'n':
            cell.m_type = CSJson::nullValue;
            return takeWord("null");
        default:
            return scanNumber(cell);
        }
    }

    bool takeWord(const char* pszWord)
    {
        for (; *pszWord; ++pszWord, ++m_p)
            if (*m_p != *pszWord) return false;
        return true;
    }

    // Integers of up to 18 digits are read here, their kind chosen as rapidjson's reader and the cell
    // rules choose it; the rest goes to rapidjson's number reader. Most cells of the tables are small
    // integers: in a profile at 1,000 rows per table rapidjson's number reader was an eighth of a load.
    bool scanNumber(RecordCell& cell)
    {
        const char* p = m_p;
        const bool bMinus = *p == '-';
        if (bMinus) ++p;
        if (*p < '0' || *p > '9') return false;
        std::uint64_t nValue = 0;
        const char* pDigits = p;
        if (*p == '0') {
            ++p;
        } else {
            while (*p >= '0' && *p <= '9' && p - pDigits < 18) nValue = nValue * 10 + static_cast<unsigned>(*p++ - '0');
        }
        if (*p == '.' || *p == 'e' || *p == 'E' || (*p >= '0' && *p <= '9' && *pDigits != '0'))
            return scanOtherNumber(cell);
        m_p = const_cast<char*>(p);
        if (bMinus ? nValue <= 0x80000000ULL : nValue <= static_cast<std::uint64_t>(INT_MAX)) {
            cell.m_type = CSJson::intValue;
            cell.m_nInt = bMinus ? static_cast<int>(-static_cast<std::int64_t>(nValue)) : static_cast<int>(nValue);
        } else if (!bMinus && nValue <= UINT_MAX) {
            cell.m_type = CSJson::uintValue;
            cell.m_nUInt = static_cast<unsigned int>(nValue);
        } else {
            cell.m_type = CSJson::realValue;
            cell.m_dReal = bMinus ? static_cast<double>(-static_cast<std::int64_t>(nValue)) : static_cast<double>(nValue);
        }
        return true;
    }

    // Kept out of line, so that scanNumber stays small enough to be inlined where a member is read: the
    // scanner alone at 1,000 rows per table went from 8.2 ms to 7.4 ms (medians of 30 interleaved rounds).
    __attribute__((noinline)) bool scanOtherNumber(RecordCell& cell)
    {
        rapidjson::StringStream stream(m_p);
        NumberHandler handler(cell);
        rapidjson::Reader reader;
        if (reader.Parse<rapidjson::kParseStopWhenDoneFlag>(stream, handler).IsError()) return false;
        m_p += stream.Tell();
        return true;
    }

    // The string at m_p (its opening quote): where its decoded bytes are and how many.
    bool scanString(const char*& pszText, unsigned int& nLength)
    {
        char* const pStart = ++m_p;
        char* p = pStart;
        // Eight bytes at a time while they lie before the text's end; in a profile at 1,000 rows per
        // table, stepping through the bytes of the word that ends the run was a twentieth of a load.
        for (;;) {
            if (m_pEnd - p < 8) {
                while (!endsRun(static_cast<unsigned char>(*p))) ++p;
                break;
            }
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            const std::uint64_t ends = runEnds(word);
            if (ends) {
                p += __builtin_ctzll(ends) / 8;
                break;
            }
            p += 8;
        }
        if (*p != '"') {
            if (*p != '\\') return false;
            return m_bInPlace ? decodeInPlace(pStart, p, pszText, nLength) : decodeCopy(pStart, pszText, nLength);
        }
        pszText = pStart;
        nLength = static_cast<unsigned int>(p - pStart);
        if (m_bInPlace) *p = '\0';
        m_p = p + 1;
        return true;
    }

    bool decodeInPlace(char* pStart, char* pEscape, const char*& pszText, unsigned int& nLength)
    {
        char* r = pEscape;
        char* w = pEscape;
        if (!decodeEscaped(r, w)) return false;
        *w = '\0';
        pszText = pStart;
        nLength = static_cast<unsigned int>(w - pStart);
        m_p = r;
        return true;
    }

    // Decodes a copy of the string, leaving the text as it is.
    bool decodeCopy(char* pStart, const char*& pszText, unsigned int& nLength)
    {
        // The string's end, or the text's, without judging the escapes on the way.
        const char* pEnd = pStart;
        while (*pEnd != '"' && *pEnd != '\0') pEnd += *pEnd == '\\' && pEnd[1] != '\0' ? 2 : 1;
        const std::size_t nBytes = static_cast<std::size_t>(pEnd - pStart) + (*pEnd == '"' ? 1 : 0);
        char* pCopy = m_reader.spill(nBytes);
        std::memcpy(pCopy, pStart, nBytes);
        pCopy[nBytes] = '\0';
        char* r = pCopy;
        char* w = pCopy;
        if (!decodeEscaped(r, w)) return false;
        *w = '\0';
        pszText = pCopy;
        nLength = static_cast<unsigned int>(w - pCopy);
        m_p = pStart + (r - pCopy);
        return true;
    }

    // Checks a string nobody keeps.
    bool skipString()
    {
        const char* pszText = nullptr;
        unsigned int nLength = 0;
        return scanString(pszText, nLength);
    }

    RecordRowReader& m_reader;
    RecordRowReader::RowListener& m_listener;
    char* const m_pText;
    // text[length], a zero.
    const char* const m_pEnd;
    char* m_p;
    const bool m_bInPlace;
    // Of the last row that was an object; 0 before the first.
    unsigned int m_nPreviousShape = 0;
    // Its members: the first of m_reader.m_previous.
    std::size_t m_nPrevious = 0;
    // Whether that row's names held no escape.
    bool m_bPlainNames = false;
};

RecordRowReader::RecordRowReader() = default;

RecordRowReader::~RecordRowReader() = default;

bool RecordRowReader::read(char* text, std::size_t length, RowListener& listener)
{
    return readText(text, length, true, listener);
}

bool RecordRowReader::scan(const char* text, std::size_t length, RowListener& listener)
{
    // Not written to: strings holding escapes are decoded into copies.
    return readText(const_cast<char*>(text), length, false, listener);
}

bool RecordRowReader::readText(char* text, std::size_t length, bool bInPlace, RowListener& listener)
{
    m_members.clear();
    m_previous.clear();
    m_spills.clear();
    return TableScanner(*this, text, length, bInPlace, listener).scanFile();
}

char* RecordRowReader::spill(std::size_t nBytes)
{
    m_spills.emplace_back(new char[nBytes + 1]);
    return m_spills.back().get();
}
