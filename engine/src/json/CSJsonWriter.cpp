/*
 * Turns a Value tree into compact JSON text. One recursive function walks the tree depth first and
 * sends each value to a rapidjson writer as an event, so commas, quotes and escapes come from the
 * library. FastWriter::write and Value::toStyledString give the same text, ending in a newline.
 */
#include "CSJsonReader.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace CSJson {

namespace {

typedef rapidjson::Writer<rapidjson::StringBuffer> JsonWriter;

void writeValue(const Value& value, JsonWriter& writer)
{
    switch (value.type()) {
        case nullValue:
            writer.Null();
            break;
        case intValue:
            writer.Int(value.asInt());
            break;
        case uintValue:
            writer.Uint(value.asUInt());
            break;
        case realValue:
            writer.Double(value.asDouble());
            break;
        case stringValue: {
            // The length goes along with the text, so a zero byte inside a string does not cut it
            // short.
            const std::string text = value.asString();
            writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
            break;
        }
        case booleanValue:
            writer.Bool(value.asBool());
            break;
        case arrayValue:
            writer.StartArray();
            for (Value::ArrayIndex i = 0; i < value.size(); ++i) writeValue(value[i], writer);
            writer.EndArray();
            break;
        case objectValue:
            writer.StartObject();
            // Names come sorted, so member order does not depend on insertion: b added before a is
            // written as {"a":1,"b":2}.
            for (const std::string& name : value.getMemberNames()) {
                writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
                writeValue(value[name], writer);
            }
            writer.EndObject();
            break;
    }
}

}  // namespace

std::string FastWriter::write(const Value& root)
{
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writeValue(root, writer);
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

std::string Value::toStyledString() const
{
    return FastWriter().write(*this);
}

}  // namespace CSJson
