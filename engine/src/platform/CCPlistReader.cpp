#include "CCPlistReader.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCString.h"

#include <algorithm>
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

typedef CCPlistTree::Value Value;

const char kEmptyText[] = "";

// A container's value, its end set once its contents are in.
Value containerValue(const char* key, bool bArray)
{
    Value value;
    value.key = key;
    value.text = NULL;
    value.bArray = bArray;
    value.end = 0;
    return value;
}

// Appends a scalar's value.
void addScalar(std::vector<Value>& values, const char* key, const char* text)
{
    Value value;
    value.key = key;
    value.text = text;
    value.bArray = false;
    value.end = values.size() + 1;
    values.push_back(value);
}

// Lists outside the plain form, through tinyxml2's tree.
class PlistParser
{
public:
    PlistParser(const std::string& sourceName, std::vector<Value>& values)
        : m_strSource(sourceName), m_values(values)
    {
    }

    // Appends the element's value (and what it holds) under the key; nothing (logged) for an element that
    // is not a value.
    void readValue(const tinyxml2::XMLElement* pElement, const char* key, int depth)
    {
        const char* name = pElement->Name();
        const bool bDict = std::strcmp(name, "dict") == 0;
        if (bDict || std::strcmp(name, "array") == 0) {
            readContainer(pElement, key, !bDict, depth + 1);
            return;
        }
        if (const char* text = scalarText(pElement)) addScalar(m_values, key, text);
    }

    // Appends a container at that depth (the root's is 1) and what it holds.
    void readContainer(const tinyxml2::XMLElement* pContainer, const char* key, bool bArray, int depth)
    {
        const std::size_t index = m_values.size();
        m_values.push_back(containerValue(key, bArray));
        if (checkDepth(pContainer, depth)) {
            if (bArray) {
                for (const tinyxml2::XMLElement* pChild = pContainer->FirstChildElement(); pChild;
                     pChild = pChild->NextSiblingElement()) {
                    readValue(pChild, NULL, depth);
                }
            } else {
                forEachEntry(pContainer, [&](const char* entryKey, const tinyxml2::XMLElement* pValue) {
                    readValue(pValue, entryKey, depth);
                });
            }
        }
        m_values[index].end = m_values.size();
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
            return text ? text : kEmptyText;
        }
        CCLog("plist %s: unknown element <%s> on line %d skipped", m_strSource.c_str(), name,
              pElement->GetLineNum());
        return NULL;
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
            visit(key ? key : kEmptyText, pValue);
            pChild = pValue->NextSiblingElement();
        }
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
    std::vector<Value>& m_values;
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
    // `text` has `length` bytes and a zero after them; the texts of the values are ended in place.
    PlainPlistScanner(char* text, std::size_t length, std::vector<Value>& values)
        : m_p(text), m_pEnd(text + length), m_values(values)
    {
    }

    // Appends the root container, an <array> or else a <dict>, and what it holds; false at the first
    // thing outside the plain form, with the values incomplete.
    bool scanRoot(bool bArray)
    {
        bool bPlist = false;
        if (!takePrologue(bPlist)) return false;
        bool bRead = false;
        if (bArray && take("<array>")) bRead = takeArray(NULL, 1);
        if (!bArray && take("<dict>")) bRead = takeDict(NULL, 1);
        return bRead && takeEpilogue(bPlist);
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

    // Appends a container under the key, at that depth (the root's is 1), whose opening tag was taken;
    // `takeContents` takes what it holds through its closing tag and says whether it could.
    template <class TakeContents>
    bool takeContainer(const char* key, bool bArray, int depth, TakeContents takeContents)
    {
        if (depth > kMaxPlistDepth) return false;
        const std::size_t index = m_values.size();
        m_values.push_back(containerValue(key, bArray));
        if (!takeContents()) return false;
        m_values[index].end = m_values.size();
        return true;
    }

    bool takeDict(const char* key, int depth)
    {
        return takeContainer(key, false, depth, [&] {
            return takeEntries([&](const char* entryKey) { return takeValue(entryKey, depth); });
        });
    }

    bool takeArray(const char* key, int depth)
    {
        return takeContainer(key, true, depth, [&] {
            for (;;) {
                if (!skipMisc()) return false;
                if (take("</array>")) return true;
                if (!takeValue(NULL, depth)) return false;
            }
        });
    }

    // Appends a value under the key inside a container of that depth; false outside the plain form.
    bool takeValue(const char* key, int depth)
    {
        if (take("<dict>")) return takeDict(key, depth + 1);
        if (take("<array>")) return takeArray(key, depth + 1);
        if (take("<dict/>")) return takeContainer(key, false, depth + 1, [] { return true; });
        if (take("<array/>")) return takeContainer(key, true, depth + 1, [] { return true; });
        const char* text = takeScalar();
        if (text) addScalar(m_values, key, text);
        return text != NULL;
    }

    char* m_p;
    const char* const m_pEnd;
    std::vector<Value>& m_values;
};

// A new object (count 1) of the value at the index and what it holds.
CCObject* objectOf(const CCPlistTree& tree, std::size_t index)
{
    const Value& value = tree[index];
    if (value.text) return new CCString(value.text);
    if (value.bArray) {
        CCArray* pArray = new CCArray();
        for (std::size_t child = index + 1; child < value.end; child = tree[child].end) {
            CCObject* pObject = objectOf(tree, child);
            pArray->addObject(pObject);
            pObject->release();
        }
        return pArray;
    }
    CCDictionary* pDict = new CCDictionary();
    for (std::size_t child = index + 1; child < value.end; child = tree[child].end) {
        CCObject* pObject = objectOf(tree, child);
        pDict->setObject(pObject, std::string(tree[child].key));
        pObject->release();
    }
    return pDict;
}

}  // namespace

CCPlistTree::CCPlistTree() {}

CCPlistTree::~CCPlistTree() {}

bool CCPlistTree::read(const std::string& contents, const std::string& sourceName, bool bArray)
{
    m_values.clear();
    m_pDocument.reset();
    // Scanned in a copy, whose texts the scanner ends in place.
    m_text = contents;
    if (PlainPlistScanner(&m_text[0], m_text.size(), m_values).scanRoot(bArray)) return true;
    m_values.clear();
    m_text.clear();
    m_pDocument.reset(new tinyxml2::XMLDocument());
    PlistParser parser(sourceName, m_values);
    const char* wanted = bArray ? "array" : "dict";
    if (const tinyxml2::XMLElement* pRoot = parser.findRoot(*m_pDocument, contents, wanted)) {
        parser.readContainer(pRoot, NULL, bArray, 1);
    }
    return !m_values.empty();
}

std::size_t CCPlistTree::find(std::size_t dict, const char* key) const
{
    if (!isDictionary(dict)) return npos;
    std::size_t found = npos;
    for (std::size_t child = dict + 1; child < m_values[dict].end; child = m_values[child].end) {
        if (std::strcmp(m_values[child].key, key) == 0) found = child;
    }
    return found;
}

const char* CCPlistTree::textOf(std::size_t dict, const char* key) const
{
    const std::size_t found = find(dict, key);
    return found != npos && m_values[found].text ? m_values[found].text : kEmptyText;
}

std::vector<std::size_t> CCPlistTree::entriesOf(std::size_t dict) const
{
    std::vector<std::size_t> entries;
    if (!isDictionary(dict)) return entries;
    for (std::size_t child = dict + 1; child < m_values[dict].end; child = m_values[child].end) {
        entries.push_back(child);
    }
    // A key written twice is found among the entries sorted by key; all but its last place go.
    std::vector<std::size_t> byKey(entries);
    std::sort(byKey.begin(), byKey.end(), [&](std::size_t first, std::size_t second) {
        const int order = std::strcmp(m_values[first].key, m_values[second].key);
        return order < 0 || (order == 0 && first < second);
    });
    std::vector<std::size_t> repeated;
    for (std::size_t i = 0; i + 1 < byKey.size(); ++i) {
        if (std::strcmp(m_values[byKey[i]].key, m_values[byKey[i + 1]].key) == 0)
            repeated.push_back(byKey[i]);
    }
    if (repeated.empty()) return entries;
    std::sort(repeated.begin(), repeated.end());
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](std::size_t entry) {
                                     return std::binary_search(repeated.begin(), repeated.end(), entry);
                                 }),
                  entries.end());
    return entries;
}

std::size_t plistXmlParses()
{
    return s_nXmlParses.load();
}

CCDictionary* readPlistDictionary(const std::string& contents, const std::string& sourceName)
{
    CCPlistTree tree;
    return tree.read(contents, sourceName) ? static_cast<CCDictionary*>(objectOf(tree, 0))
                                           : new CCDictionary();
}

bool readPlistScalars(const std::string& contents, const std::string& sourceName,
                      const std::function<void(const char* key, const char* text)>& visit)
{
    CCPlistTree tree;
    if (!tree.read(contents, sourceName)) return false;
    for (std::size_t entry = 1; entry < tree.size(); entry = tree[entry].end)
        visit(tree[entry].key, tree[entry].text);
    return true;
}

CCArray* readPlistArray(const std::string& contents, const std::string& sourceName)
{
    CCPlistTree tree;
    return tree.read(contents, sourceName, true) ? static_cast<CCArray*>(objectOf(tree, 0)) : new CCArray();
}

NS_CC_END
