#include "CCPlistReader.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCString.h"

#include <atomic>
#include <cctype>
#include <cstring>
#include <tinyxml2.h>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

NS_CC_BEGIN

namespace {

std::atomic<std::size_t> s_nXmlParses{0};

// Deeper nesting than any real list; stops a hostile file from exhausting the stack.
const int kMaxPlistDepth = 64;

class PlistParser
{
public:
    explicit PlistParser(const std::string& sourceName) : m_strSource(sourceName) {}

    // A new object (count 1) or NULL for an element that is not a value.
    CCObject* readValue(const tinyxml2::XMLElement* pElement, int depth)
    {
        const char* name = pElement->Name();
        if (std::strcmp(name, "dict") == 0) return readDict(pElement, depth + 1);
        if (std::strcmp(name, "array") == 0) return readArray(pElement, depth + 1);
        const char* text = scalarText(pElement);
        return text ? new CCString(text) : NULL;
    }

    // The text of a scalar element; NULL (logged) for an element that is not a value.
    const char* scalarText(const tinyxml2::XMLElement* pElement)
    {
        const char* name = pElement->Name();
        if (std::strcmp(name, "true") == 0) return "1";
        if (std::strcmp(name, "false") == 0) return "0";
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 ||
            std::strcmp(name, "real") == 0 || std::strcmp(name, "date") == 0 ||
            std::strcmp(name, "data") == 0) {
            const char* text = pElement->GetText();
            return text ? text : "";
        }
        CCLog("plist %s: unknown element <%s> on line %d skipped", m_strSource.c_str(), name,
              pElement->GetLineNum());
        return NULL;
    }

    static bool isContainer(const tinyxml2::XMLElement* pElement)
    {
        return std::strcmp(pElement->Name(), "dict") == 0 || std::strcmp(pElement->Name(), "array") == 0;
    }

    CCDictionary* readDict(const tinyxml2::XMLElement* pDict, int depth)
    {
        CCDictionary* pResult = new CCDictionary();
        if (!checkDepth(pDict, depth)) return pResult;
        forEachEntry(pDict, [&](const char* key, const tinyxml2::XMLElement* pValue) {
            if (CCObject* pObject = readValue(pValue, depth)) {
                pResult->setObject(pObject, std::string(key));
                pObject->release();
            }
        });
        return pResult;
    }

    // Calls visit(key, value element) for each well-formed key and value of a <dict>, in file order.
    template <class Visit>
    void forEachEntry(const tinyxml2::XMLElement* pDict, Visit visit)
    {
        const tinyxml2::XMLElement* pChild = pDict->FirstChildElement();
        while (pChild) {
            if (std::strcmp(pChild->Name(), "key") != 0) {
                CCLog("plist %s: <%s> without a key on line %d skipped", m_strSource.c_str(), pChild->Name(),
                      pChild->GetLineNum());
                pChild = pChild->NextSiblingElement();
                continue;
            }
            const char* key = pChild->GetText();
            const tinyxml2::XMLElement* pValue = pChild->NextSiblingElement();
            if (!pValue || std::strcmp(pValue->Name(), "key") == 0) {
                CCLog("plist %s: key \"%s\" on line %d has no value", m_strSource.c_str(), key ? key : "",
                      pChild->GetLineNum());
                pChild = pValue;
                continue;
            }
            visit(key ? key : "", pValue);
            pChild = pValue->NextSiblingElement();
        }
    }

    CCArray* readArray(const tinyxml2::XMLElement* pArray, int depth)
    {
        CCArray* pResult = new CCArray();
        if (!checkDepth(pArray, depth)) return pResult;
        for (const tinyxml2::XMLElement* pChild = pArray->FirstChildElement(); pChild;
             pChild = pChild->NextSiblingElement()) {
            if (CCObject* pObject = readValue(pChild, depth)) {
                pResult->addObject(pObject);
                pObject->release();
            }
        }
        return pResult;
    }

    // The root container element, or NULL with a log line.
    const tinyxml2::XMLElement* findRoot(tinyxml2::XMLDocument& document, const std::string& contents,
                                         const char* wanted)
    {
        ++s_nXmlParses;
        if (contents.compare(0, 6, "bplist") == 0) {
            CCLog("plist %s: binary property lists are not supported", m_strSource.c_str());
            return NULL;
        }
        if (document.Parse(contents.data(), contents.size()) != tinyxml2::XML_SUCCESS) {
            CCLog("plist %s: malformed XML (%s)", m_strSource.c_str(), document.ErrorStr());
            return NULL;
        }
        const tinyxml2::XMLElement* pTop = document.RootElement();
        if (pTop && std::strcmp(pTop->Name(), "plist") == 0) pTop = pTop->FirstChildElement();
        if (!pTop || std::strcmp(pTop->Name(), wanted) != 0) {
            CCLog("plist %s: the root is not a <%s>", m_strSource.c_str(), wanted);
            return NULL;
        }
        return pTop;
    }

private:
    bool checkDepth(const tinyxml2::XMLElement* pElement, int depth)
    {
        if (depth <= kMaxPlistDepth) return true;
        CCLog("plist %s: nesting deeper than %d on line %d cut off", m_strSource.c_str(), kMaxPlistDepth,
              pElement->GetLineNum());
        return false;
    }

    std::string m_strSource;
};

// Lists in the plain form the client ships, read from their text without a tree: an optional byte-order
// mark, declaration, doctype and <plist> (with at most one attribute) around the root container. A <dict>
// holds <key>s, each followed by a value; an <array> holds values; a value is a <dict>, an <array> (either
// may be self-closed), <string>, <integer>, <real>, <date> or <data> with plain text, or <true/> or
// <false/>; comments and whitespace between elements. A text is plain when it has no '&' and no control
// byte but tab and line feed; tinyxml2 reads one of whitespace only as none. Anything else, nesting deeper
// than the parser allows included, stops the scan and the list goes through tinyxml2, so what is read and
// logged is the same either way. In a load of the shipped data the texts and settings went from about
// 215 us to 80 us with this (their share of a profile: 13% of 1.69 ms, then 5% of 1.51 ms); a sprite
// sheet's list reads in about a fifth of the instructions the tree took.
class PlainPlistScanner
{
public:
    struct Entry
    {
        const char* key;
        const char* text;
    };

    // `text` has `length` bytes and a zero after them; the texts of the entries are ended in place.
    PlainPlistScanner(char* text, std::size_t length) : m_p(text), m_pEnd(text + length) {}

    // The root <dict>'s entries, which must all be scalars. False, with the entries incomplete, at the
    // first thing outside the plain form.
    bool scanScalars(std::vector<Entry>& entries)
    {
        bool bPlist = false;
        if (!(takePrologue(bPlist) && take("<dict>"))) return false;
        const bool bEntries = takeEntries([&](const char* key) {
            Entry entry;
            entry.key = key;
            entry.text = takeScalar();
            if (entry.text) entries.push_back(entry);
            return entry.text != NULL;
        });
        return bEntries && takeEpilogue(bPlist);
    }

    // The root container, an <array> or else a <dict>, as a new object (count 1); NULL at the first thing
    // outside the plain form.
    CCObject* scanRoot(bool bArray)
    {
        bool bPlist = false;
        if (!takePrologue(bPlist)) return NULL;
        CCObject* pRoot = NULL;
        if (bArray && take("<array>")) pRoot = takeArray(1);
        if (!bArray && take("<dict>")) pRoot = takeDict(1);
        if (pRoot && !takeEpilogue(bPlist)) {
            pRoot->release();
            pRoot = NULL;
        }
        return pRoot;
    }

private:
    struct ScalarTag
    {
        const char* open;
        const char* empty;
        const char* close;
    };

    bool take(const char* word)
    {
        const char* p = m_p;
        for (; *word; ++word, ++p)
            if (*p != *word) return false;
        m_p = const_cast<char*>(p);
        return true;
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    void skipSpace()
    {
        while (isSpace(*m_p)) ++m_p;
    }

    // Past the first `end`; false when the text has none.
    bool skipPast(const char* end)
    {
        char* p = std::strstr(m_p, end);
        if (!p) return false;
        m_p = p + std::strlen(end);
        return true;
    }

    // Whitespace and comments.
    bool skipMisc()
    {
        for (;;) {
            skipSpace();
            if (!take("<!--")) return true;
            if (!skipPast("-->")) return false;
        }
    }

    // Everything before the root container; bPlist tells whether a <plist> was opened.
    bool takePrologue(bool& bPlist)
    {
        take("\xEF\xBB\xBF");
        skipSpace();
        if (take("<?") && !skipPast("?>")) return false;
        if (!skipMisc()) return false;
        if (take("<!DOCTYPE") && !skipPast(">")) return false;
        if (!skipMisc()) return false;
        bPlist = take("<plist");
        return !bPlist || (takeAttribute() && take(">") && skipMisc());
    }

    // Everything after the root container, to the end of the text (a zero before it is not plain).
    bool takeEpilogue(bool bPlist)
    {
        if (bPlist && !(skipMisc() && take("</plist>"))) return false;
        return skipMisc() && m_p == m_pEnd;
    }

    // Nothing, or one attribute with its value in double quotes; then optional whitespace.
    bool takeAttribute()
    {
        if (!isSpace(*m_p)) return true;
        skipSpace();
        if (!std::isalpha(static_cast<unsigned char>(*m_p))) return true;
        while (std::isalnum(static_cast<unsigned char>(*m_p)) || *m_p == '_' || *m_p == '-' || *m_p == '.') ++m_p;
        if (!take("=\"")) return false;
        while (*m_p != '"' && *m_p != '<' && *m_p != '&' && *m_p != '\0') ++m_p;
        if (!take("\"")) return false;
        skipSpace();
        return true;
    }

    // The first byte from p on that is '<', '&' or a control byte (the closing zero included). Sixteen
    // bytes at a time where the text has them: byte by byte, reading the texts of the shipped lists had
    // been a third of the time spent on them.
    char* findMarkup(char* p) const
    {
#if defined(__SSE2__)
        const __m128i lessThan = _mm_set1_epi8('<');
        const __m128i ampersand = _mm_set1_epi8('&');
        const __m128i lastControl = _mm_set1_epi8(0x1F);
        for (; m_pEnd - p >= 16; p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(bytes, lastControl), bytes);
            const __m128i hits =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lessThan), _mm_cmpeq_epi8(bytes, ampersand)), controls);
            const int nHits = _mm_movemask_epi8(hits);
            if (nHits != 0) return p + __builtin_ctz(static_cast<unsigned int>(nHits));
        }
#endif
        while (*p != '<' && *p != '&' && static_cast<unsigned char>(*p) >= 0x20) ++p;
        return p;
    }

    // A plain text up to `close`, which is taken too and whose '<' ends the text; NULL when the text is
    // not plain or is followed by anything else.
    const char* takeText(const char* close)
    {
        char* const pText = m_p;
        bool bSpaceOnly = true;
        for (;;) {
            char* const pMarkup = findMarkup(m_p);
            for (; bSpaceOnly && m_p < pMarkup; ++m_p) bSpaceOnly = *m_p == ' ';
            m_p = pMarkup;
            // Tab and line feed are the control bytes a plain text may hold.
            if (*m_p != '\t' && *m_p != '\n') break;
            ++m_p;
        }
        char* const pEnd = m_p;
        if (!take(close)) return NULL;
        *pEnd = '\0';
        return bSpaceOnly ? "" : pText;
    }

    // The text of a scalar value at m_p, or NULL when there is none in the plain form.
    const char* takeScalar()
    {
        static const ScalarTag kTags[] = {{"<string>", "<string/>", "</string>"},
                                          {"<integer>", "<integer/>", "</integer>"},
                                          {"<real>", "<real/>", "</real>"},
                                          {"<date>", "<date/>", "</date>"},
                                          {"<data>", "<data/>", "</data>"}};
        if (*m_p != '<') return NULL;
        // The letter after '<' picks the tags worth trying.
        const char letter = m_p[1];
        if (letter == 't') return take("<true/>") ? "1" : NULL;
        if (letter == 'f') return take("<false/>") ? "0" : NULL;
        for (const ScalarTag& tag : kTags) {
            if (tag.open[1] != letter) continue;
            if (take(tag.open)) return takeText(tag.close);
            if (take(tag.empty)) return "";
        }
        return NULL;
    }

    // The entries of a <dict> whose opening tag was taken, through its closing tag: takeValue(key) takes
    // each entry's value and says whether it could.
    template <class TakeValue>
    bool takeEntries(TakeValue takeValue)
    {
        for (;;) {
            if (!skipMisc()) return false;
            if (take("</dict>")) return true;
            if (!take("<key>")) return false;
            const char* key = takeText("</key>");
            if (!key || !skipMisc() || !takeValue(key)) return false;
        }
    }

    // The rest of a <dict> whose opening tag was taken, at that depth (the root's is 1).
    CCDictionary* takeDict(int depth)
    {
        if (depth > kMaxPlistDepth) return NULL;
        CCDictionary* pDict = new CCDictionary();
        const bool bRead = takeEntries([&](const char* key) {
            CCObject* pValue = takeValue(depth);
            if (pValue) {
                pDict->setObject(pValue, std::string(key));
                pValue->release();
            }
            return pValue != NULL;
        });
        if (bRead) return pDict;
        pDict->release();
        return NULL;
    }

    // The rest of an <array> whose opening tag was taken, at that depth.
    CCArray* takeArray(int depth)
    {
        if (depth > kMaxPlistDepth) return NULL;
        CCArray* pArray = new CCArray();
        for (;;) {
            if (!skipMisc()) break;
            if (take("</array>")) return pArray;
            CCObject* pValue = takeValue(depth);
            if (!pValue) break;
            pArray->addObject(pValue);
            pValue->release();
        }
        pArray->release();
        return NULL;
    }

    // A value inside a container of that depth, as a new object; NULL outside the plain form.
    CCObject* takeValue(int depth)
    {
        if (take("<dict>")) return takeDict(depth + 1);
        if (take("<array>")) return takeArray(depth + 1);
        if (take("<dict/>")) return depth < kMaxPlistDepth ? new CCDictionary() : NULL;
        if (take("<array/>")) return depth < kMaxPlistDepth ? new CCArray() : NULL;
        const char* text = takeScalar();
        return text ? new CCString(text) : NULL;
    }

    char* m_p;
    const char* const m_pEnd;
};

// The list's root container read in the plain form, or NULL (nothing logged) when the list is not in it.
CCObject* readPlainRoot(const std::string& contents, bool bArray)
{
    // Scanned in a copy, whose texts the scanner ends in place.
    std::string text(contents);
    return PlainPlistScanner(&text[0], text.size()).scanRoot(bArray);
}

}  // namespace

std::size_t plistXmlParses()
{
    return s_nXmlParses.load();
}

CCDictionary* readPlistDictionary(const std::string& contents, const std::string& sourceName)
{
    if (CCObject* pPlain = readPlainRoot(contents, false)) return static_cast<CCDictionary*>(pPlain);
    PlistParser parser(sourceName);
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* pRoot = parser.findRoot(document, contents, "dict");
    return pRoot ? parser.readDict(pRoot, 1) : new CCDictionary();
}

bool readPlistScalars(const std::string& contents, const std::string& sourceName,
                      const std::function<void(const char* key, const char* text)>& visit)
{
    // Scanned in a copy, whose texts the scanner ends in place.
    std::string text(contents);
    std::vector<PlainPlistScanner::Entry> entries;
    PlainPlistScanner scanner(&text[0], text.size());
    if (scanner.scanScalars(entries)) {
        for (const PlainPlistScanner::Entry& entry : entries) visit(entry.key, entry.text);
        return true;
    }
    PlistParser parser(sourceName);
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* pRoot = parser.findRoot(document, contents, "dict");
    if (!pRoot) return false;
    parser.forEachEntry(pRoot, [&](const char* key, const tinyxml2::XMLElement* pValue) {
        if (PlistParser::isContainer(pValue))
            visit(key, NULL);
        else if (const char* text = parser.scalarText(pValue))
            visit(key, text);
    });
    return true;
}

CCArray* readPlistArray(const std::string& contents, const std::string& sourceName)
{
    if (CCObject* pPlain = readPlainRoot(contents, true)) return static_cast<CCArray*>(pPlain);
    PlistParser parser(sourceName);
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* pRoot = parser.findRoot(document, contents, "array");
    return pRoot ? parser.readArray(pRoot, 1) : new CCArray();
}

NS_CC_END
