#ifndef ENGINE_PLATFORM_CCPLISTREADER_H
#define ENGINE_PLATFORM_CCPLISTREADER_H

// XML property lists: <dict> becomes CCDictionary (file order), <array> CCArray, every scalar a CCString
// of its text (<true/> "1", <false/> "0"). Binary lists are not supported.

#include "CCPlatformMacros.h"

#include <cstddef>
#include <functional>
#include <string>

NS_CC_BEGIN

class CCArray;
class CCDictionary;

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
