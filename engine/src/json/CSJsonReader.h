#ifndef ENGINE_JSON_CSJSONREADER_H
#define ENGINE_JSON_CSJSONREADER_H

// Parses JSON text (comments allowed) into a CSJson::Value.

#include "CSJsonValue.h"

#include <cstddef>
#include <string>

namespace CSJson {

class Reader
{
public:
    // false on malformed text; the message says where. root is replaced only on success.
    bool parse(const std::string& document, Value& root, bool collectComments = true);
    bool parse(const char* beginDoc, const char* endDoc, Value& root, bool collectComments = true);
    // Parses text[0, length) where it lies, text[length] being a zero: no copy is made and the text is
    // left changed (strings are decoded into it), so on failure the message's position is only exact
    // when no escaped line break came before it.
    bool parseInPlace(char* text, std::size_t length, Value& root);

    // "* Line L, Column C\n  <what is wrong>\n", or "" after a successful parse.
    std::string getFormatedErrorMessages() const { return m_strErrors; }
    std::string getFormattedErrorMessages() const { return m_strErrors; }

private:
    // The text is parsed in place; `original` is the same text as the caller gave it, for the position.
    bool build(char* text, std::size_t length, const char* original, Value& root);

    std::string m_strErrors;
};

// Compact JSON text of a value.
class FastWriter
{
public:
    std::string write(const Value& root);
};

}  // namespace CSJson

#endif
