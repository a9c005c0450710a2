#include "CSJsonReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <climits>

namespace CSJson {

namespace {

// Tables are flat; anything deeper than this is refused rather than risking the stack.
const int kMaxJsonDepth = 256;

// Moves the value's contents into the target; Value has no move assignment, and a copy would
// duplicate every string of a table once more.
void take(Value& target, Value value)
{
    target.swap(value);
}

bool convert(const rapidjson::Value& source, Value& target, int depth)
{
    if (depth > kMaxJsonDepth) return false;
    switch (source.GetType()) {
        case rapidjson::kNullType:
            take(target, Value());
            return true;
        case rapidjson::kFalseType:
            take(target, Value(false));
            return true;
        case rapidjson::kTrueType:
            take(target, Value(true));
            return true;
        case rapidjson::kStringType:
            take(target, Value(std::string(source.GetString(), source.GetStringLength())));
            return true;
        case rapidjson::kNumberType:
            if (source.IsInt()) {
                take(target, Value(source.GetInt()));
            } else if (source.IsUint()) {
                take(target, Value(source.GetUint()));
            } else {
                take(target, Value(source.GetDouble()));
            }
            return true;
        case rapidjson::kArrayType: {
            take(target, Value(arrayValue));
            target.resize(source.Size());
            for (rapidjson::SizeType i = 0; i < source.Size(); ++i) {
                if (!convert(source[i], target[i], depth + 1)) return false;
            }
            return true;
        }
        case rapidjson::kObjectType: {
            take(target, Value(objectValue));
            for (auto it = source.MemberBegin(); it != source.MemberEnd(); ++it) {
                const std::string key(it->name.GetString(), it->name.GetStringLength());
                if (!convert(it->value, target[key], depth + 1)) return false;
            }
            return true;
        }
    }
    return false;
}

std::string describePosition(const char* begin, size_t offset)
{
    int line = 1;
    int column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (begin[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "* Line " + std::to_string(line) + ", Column " + std::to_string(column) + "\n";
}

}  // namespace

bool Reader::parse(const std::string& document, Value& root, bool collectComments)
{
    return parse(document.data(), document.data() + document.size(), root, collectComments);
}

bool Reader::parse(const char* beginDoc, const char* endDoc, Value& root, bool)
{
    m_strErrors.clear();
    if (!beginDoc || !endDoc || endDoc < beginDoc) {
        m_strErrors = "* Line 1, Column 1\n  No document\n";
        return false;
    }
    const size_t length = static_cast<size_t>(endDoc - beginDoc);
    rapidjson::Document parsed;
    parsed.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseCommentsFlag>(beginDoc, length);
    if (parsed.HasParseError()) {
        m_strErrors = describePosition(beginDoc, parsed.GetErrorOffset()) + "  " +
                      rapidjson::GetParseError_En(parsed.GetParseError()) + "\n";
        return false;
    }
    Value result;
    if (!convert(parsed, result, 0)) {
        m_strErrors = "* Line 1, Column 1\n  Nesting deeper than " + std::to_string(kMaxJsonDepth) + "\n";
        return false;
    }
    root.swap(result);
    return true;
}

}  // namespace CSJson
