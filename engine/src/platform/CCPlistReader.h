#ifndef ENGINE_PLATFORM_CCPLISTREADER_H
#define ENGINE_PLATFORM_CCPLISTREADER_H

// XML property lists: <dict> becomes CCDictionary (file order), <array> CCArray, every scalar a CCString
// of its text (<true/> "1", <false/> "0"). Binary lists are not supported.

#include "CCPlatformMacros.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
}

NS_CC_BEGIN

class CCArray;
class CCDictionary;

// A list's values in file order, without an object for each: for a reader that takes what it needs
// straight from the list (a sprite sheet's frames) and for building the list's containers. The texts
// point into the tree's own copy of the list and live as long as the tree.
class CCPlistTree
{
public:
    struct Value
    {
        // In a <dict>; NULL in an <array> and for the root.
        const char* key;
        // A scalar's text (<true/> "1", <false/> "0"); NULL for a container.
        const char* text;
        // A container that is an <array> (else a <dict>).
        bool bArray;
        // The index past the value and everything inside it.
        std::size_t end;
    };
    static const std::size_t npos = static_cast<std::size_t>(-1);

    CCPlistTree();
    ~CCPlistTree();
    CCPlistTree(const CCPlistTree&) = delete;
    CCPlistTree& operator=(const CCPlistTree&) = delete;

    // Reads the list, whose root must be an <array> when bArray, else a <dict>, at index 0. False, with
    // the tree empty and a log line naming the source, when the list is missing, malformed or differently
    // rooted. Values of an unknown element are left out (logged), as is what lies deeper than the limit.
    bool read(const std::string& contents, const std::string& sourceName, bool bArray = false);

    bool empty() const { return m_values.empty(); }
    std::size_t size() const { return m_values.size(); }
    const Value& operator[](std::size_t index) const { return m_values[index]; }
    bool isDictionary(std::size_t index) const
    {
        return index < size() && !m_values[index].text && !m_values[index].bArray;
    }

    // The value under the key in the <dict> at `dict`: the last of that key, as a dictionary keeps it;
    // npos when there is none (or `dict` is no dictionary).
    std::size_t find(std::size_t dict, const char* key) const;
    // A scalar's text under the key in the <dict> at `dict`; "" when there is none or it is a container.
    const char* textOf(std::size_t dict, const char* key) const;
    // The entries of the <dict> at `dict` as its dictionary holds them: a key written twice only once, at
    // its last place, with its last value; file order otherwise.
    std::vector<std::size_t> entriesOf(std::size_t dict) const;

private:
    std::vector<Value> m_values;
    std::string m_text;
    std::unique_ptr<tinyxml2::XMLDocument> m_pDocument;
};

// Owned by the caller, never NULL: a missing, malformed or differently rooted list gives an empty
// container and a log line naming the source.
CCDictionary* readPlistDictionary(const std::string& contents, const std::string& sourceName);
CCArray* readPlistArray(const std::string& contents, const std::string& sourceName);
// The root <dict>'s entries in file order, for a reader that keeps them in its own store without
// building the dictionary: scalars with their text, dictionaries and arrays with a NULL text. False
// (logged as above) when there is no root <dict>.
bool readPlistScalars(const std::string& contents, const std::string& sourceName,
                      const std::function<void(const char* key, const char* text)>& visit);

// Lists read through the XML parser so far, in this process: those not in the plain form the client ships,
// which is read straight from the text. For the tests and benchmarks.
std::size_t plistXmlParses();

NS_CC_END

#endif
