#include "CCPlistReader.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCString.h"

#include <cstring>
#include <tinyxml2.h>

NS_CC_BEGIN

namespace {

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

}  // namespace

CCDictionary* readPlistDictionary(const std::string& contents, const std::string& sourceName)
{
    PlistParser parser(sourceName);
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* pRoot = parser.findRoot(document, contents, "dict");
    return pRoot ? parser.readDict(pRoot, 1) : new CCDictionary();
}

bool readPlistScalars(const std::string& contents, const std::string& sourceName,
                      const std::function<void(const char* key, const char* text)>& visit)
{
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
    PlistParser parser(sourceName);
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* pRoot = parser.findRoot(document, contents, "array");
    return pRoot ? parser.readArray(pRoot, 1) : new CCArray();
}

NS_CC_END
