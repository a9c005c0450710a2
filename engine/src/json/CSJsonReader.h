#ifndef ENGINE_JSON_CSJSONREADER_H
#define ENGINE_JSON_CSJSONREADER_H

// Parses JSON text (comments allowed) into a CSJson::Value.

#include "CSJsonValue.h"

#include <string>

namespace CSJson {

class Reader
{
public:
    // false on malformed text; the message says where. root is replaced only on success.
    bool parse(const std::string& document, Value& root, bool collectComments = true);
    bool parse(const char* beginDoc, const char* endDoc, Value& root, bool collectComments = true);

    // "* Line L, Column C\n  <what is wrong>\n", or "" after a successful parse.
    std::string getFormatedErrorMessages() const { return m_strErrors; }
    std::string getFormattedErrorMessages() const { return m_strErrors; }

private:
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
