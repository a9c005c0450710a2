/*
 * Checks request bodies against short textual shapes and holds a table of shapes by module and
 * method. A shape is a list of fields split by blanks, such as "i=1 [i] s"; BodyReader consumes
 * the body from front to back while readField matches one field at a time. An empty result means a
 * match, and other text describes the first fault. requestShapeCheck wraps the comparison as a
 * check for the scripted server, and fieldListShapes loosens a table to the kinds of its fields.
 */
#include "support/RequestShapes.h"

#include <cstdint>
#include <sstream>

#include "CoreData/Base64.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {

// A 64-bit value in groups of 7 bits takes at most 10 bytes.
const int kMaxVarintBytes = 10;

// Reads varints and length-prefixed texts one after another. m_nAt never passes the end of the
// body, which keeps the size subtractions from wrapping. A failed read may already have moved the
// position, so a caller has to stop at the first failure.
class BodyReader
{
public:
    explicit BodyReader(const Bytes& body) : m_body(body) {}

    bool integer(long long& value)
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < kMaxVarintBytes; ++i) {
            if (m_nAt >= m_body.size()) return false;
            const unsigned char byte = m_body[m_nAt++];
            // The lowest group comes first: the bytes AC 02 give 44 + (2 << 7) = 300.
            bits |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
            // A clear top bit ends the number. FF FF FF FF 0F ends at i = 4 with 4294967295 and
            // comes out as -1; a -1 sent in ten bytes fills all 64 bits and needs no special case.
            if ((byte & 0x80) == 0) {
                // A 32-bit negative comes as five bytes of its 32-bit pattern.
                value = i == 4 && bits > 0x7FFFFFFFULL && bits <= 0xFFFFFFFFULL
                            ? static_cast<long long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)))
                            : static_cast<long long>(bits);
                return true;
            }
        }
        return false;
    }

    bool text(std::string& value)
    {
        long long count = 0;
        // The count is held against the bytes left before anything is copied: 03 61 62 63 reads as
        // "abc", while 04 61 62 63 fails.
        if (!integer(count) || count < 0 || static_cast<std::uint64_t>(count) > m_body.size() - m_nAt) return false;
        value.assign(m_body.begin() + static_cast<std::ptrdiff_t>(m_nAt),
                     m_body.begin() + static_cast<std::ptrdiff_t>(m_nAt + static_cast<std::size_t>(count)));
        m_nAt += static_cast<std::size_t>(count);
        return true;
    }

    std::size_t left() const { return m_body.size() - m_nAt; }

private:
    // A reference, so the body must outlive the reader.
    const Bytes& m_body;
    std::size_t m_nAt = 0;
};

// "" when the reader holds the field, else the fault; the field's value as text goes to strValueText
// (lists: their element count).
std::string readField(BodyReader& reader, const std::string& strField, std::string& strValueText)
{
    // "[i=5,7]": a list of exactly those numbers.
    const bool bListOfValues = strField.compare(0, 3, "[i=") == 0 && strField.back() == ']';
    if (strField == "[i]" || strField == "[s]" || bListOfValues) {
        long long count = 0;
        if (!reader.integer(count) || count < 0) return "ends before its count";
        // Set before the elements are read, so the count is reported even when the list breaks
        // off.
        strValueText = std::to_string(count);
        std::string strValues;
        // Nothing is reserved for the count, so a huge one simply ends at the first element the
        // body cannot supply.
        for (long long n = 0; n < count; ++n) {
            long long value = 0;
            std::string strValue;
            if (strField == "[s]" ? !reader.text(strValue) : !reader.integer(value))
                return "ends inside element " + std::to_string(n + 1) + " of " + std::to_string(count);
            strValues += (n == 0 ? "" : ",") + std::to_string(value);
        }
        // "[i=5,7]" has 7 characters, so this takes 3 from index 3: "5,7". The lists are compared
        // as joined text, so the shape must be written without leading zeros.
        const std::string strExpected = bListOfValues ? strField.substr(3, strField.size() - 4) : "";
        if (bListOfValues && strValues != strExpected) return "holds [" + strValues + "]";
        return "";
    }
    const std::string strKind = strField.substr(0, 1);
    // "i=5" or "s=abc" demands that value; a bare "i" or "s" takes whatever value is there.
    const bool bExact = strField.size() > 1 && strField[1] == '=';
    // s~TEXT: a Base64 text whose bytes hold TEXT (a chat line's payload).
    const bool bHolding = strKind == "s" && strField.size() > 1 && strField[1] == '~';
    const std::string strExpected = bExact ? strField.substr(2) : "";
    if (strKind == "i") {
        long long value = 0;
        if (!reader.integer(value)) return "ends inside it";
        strValueText = std::to_string(value);
        // Compared as decimal text, so "i=07" does not match a 7.
        if (bExact && std::to_string(value) != strExpected) return "is " + std::to_string(value);
        return "";
    }
    if (strKind == "s") {
        std::string strValue;
        if (!reader.text(strValue)) return "ends inside it";
        strValueText = strValue;
        if (bExact && strValue != strExpected) return "is \"" + strValue + "\"";
        // The search covers the decoded bytes, so TEXT may stand anywhere among other data.
        if (bHolding && base64_decode(strValue).find(strField.substr(2)) == std::string::npos)
            return "does not hold \"" + strField.substr(2) + "\" in its Base64 bytes";
        return "";
    }
    return "is of an unknown kind";
}

}  // namespace

std::string checkBodyShape(const std::string& strShape, const Bytes& body)
{
    // The values are needed only for the call and then dropped.
    std::vector<std::string> values;
    return readBodyFields(strShape, body, values);
}

std::string readBodyFields(const std::string& strShape, const Bytes& body, std::vector<std::string>& values)
{
    BodyReader reader(body);
    std::istringstream fields(strShape);
    std::string strField;
    int nField = 0;
    values.clear();
    // Fields are split at blanks, so an expected text cannot contain one.
    while (fields >> strField) {
        ++nField;
        // Added before the read, so after a fault the list also has an entry for the failed field,
        // which may be empty.
        values.emplace_back();
        // The shape "i i" against the single byte 05 gives "field 2 (i) ends inside it".
        const std::string strFault = readField(reader, strField, values.back());
        if (!strFault.empty()) return "field " + std::to_string(nField) + " (" + strField + ") " + strFault;
    }
    // Bytes after the last field are a fault too, so an empty shape accepts just an empty body.
    if (reader.left() > 0)
        return std::to_string(reader.left()) + " bytes left over after " + std::to_string(nField) + " fields";
    return "";
}

// The table is built on the first call and shared by later ones, so the returned reference stays
// valid after the call. Where a field has no expected value, only its kind is checked.
const RequestShapes& defaultRequestShapes()
{
    const std::string strRole = std::to_string(kScriptedRoleId);
    // The account's name and its (empty) login key come back in the creation and the selection; the
    // reconnect names the channel account.
    static const RequestShapes shapes = {
        {{1, 0}, ""},
        {{1, 2}, "s=player s= i s"},
        {{1, 3}, "s=player s= i=" + strRole},
        {{1, 4}, "i [i]"},
        {{1, 15}, "s s i=" + strRole + " i"},
        {{1, 22}, ""},
        {{1, 23}, "i i"},
        {{1, 26}, "s"},
        {{3, 3}, ""},
        {{3, 4}, "i"},
        {{3, 5}, ""},
        {{3, 6}, "i"},
        {{3, 7}, ""},
        {{4, 1}, ""},
        {{4, 22}, "i i"},
        {{4, 23}, "[i] [i]"},
        {{6, 1}, ""},
        {{6, 2}, "i i i i i"},
        {{6, 3}, "i i"},
        {{6, 6}, "i"},
        {{6, 7}, "i"},
        {{6, 8}, "s"},
        {{15, 6}, ""},
        {{16, 1}, ""},
        {{16, 3}, ""},
        {{16, 4}, ""},
        {{16, 6}, "i i"},
        {{16, 10}, ""},
        {{16, 11}, "s"},
        {{16, 14}, "i"},
        {{16, 15}, ""},
        {{8, 4}, "i"},
        {{8, 5}, "i i"},
        {{8, 6}, "i"},
        {{9, 1}, "i"},
        {{9, 2}, "i"},
        {{9, 4}, "i"},
        {{9, 5}, "i i"},
        {{9, 6}, "i"},
        {{9, 7}, "i"},
        {{9, 8}, "[i]"},
        {{9, 9}, "[i]"},
        {{10, 1}, "i"},
        {{10, 2}, ""},
        {{10, 5}, "i"},
        {{4, 66}, "i"},
        {{21, 5}, ""},
        {{21, 6}, ""},
        {{10, 8}, ""},
        {{10, 9}, "i i i"},
        {{10, 10}, "i"},
        {{11, 1}, "i"},
        {{13, 8}, "[i]"},
        // An upgrade: the piece and the pay mode (1 stones, 2 crystal); a smelt's pieces; a transfer's
        // source and receiver; a refine's piece.
        {{13, 1}, "i i"},
        {{13, 6}, "[i]"},
        {{13, 7}, "i i"},
        {{13, 9}, "i"},
        {{11, 2}, "i"},
        {{11, 7}, "i"},
        {{11, 8}, "i i [i]"},
        {{11, 9}, ""},
        // The sign-in carries nothing: the server knows the day.
        {{1, 16}, ""},
        {{1, 18}, "s"},
        {{11, 10}, ""},
        {{11, 11}, "i"},
        {{7, 1}, "s i s"},
        {{7, 2}, "s"},
        {{7, 4}, ""},
        {{7, 5}, ""},
        {{4, 21}, "[i]"},
        {{14, 1}, ""},
        {{14, 2}, ""},
        {{14, 3}, ""},
        {{14, 4}, "i"},
        {{14, 7}, "i"},
        {{14, 8}, "i"},
        {{14, 10}, "i"},
        {{14, 15}, "i s"},
        {{14, 16}, "i"},
        {{10, 7}, "i"},
        {{4, 64}, "i"},
        {{18, 1}, "i"},
        {{18, 2}, "i i"},
        {{18, 3}, ""},
        {{18, 4}, "i i s"},
        {{18, 5}, "i i"},
        {{18, 6}, "i i"},
        {{18, 7}, "i"},
        {{19, 1}, ""},
        {{19, 2}, "i"},
        {{19, 3}, "i s"},
        {{19, 5}, ""},
        {{19, 6}, ""},
        {{19, 7}, ""},
        {{4, 80}, "i i"},
        {{20, 1}, ""},
        {{23, 2}, "i i"},
        {{23, 3}, ""},
        {{24, 1}, "i=1 i=100"},
        {{24, 2}, "i=1 i=100"},
        {{25, 1}, "i"},
        {{25, 2}, "i"},
        // The lottery's information, and a draw of a lottery type.
        {{26, 1}, ""},
        {{26, 2}, "i"},
    };
    return shapes;
}

// Keeps the kinds and drops the expected values: "s=player i=5 [i=5,7]" becomes "s i [i]".
std::string fieldListShape(const std::string& strShape)
{
    std::istringstream fields(strShape);
    std::string strField;
    std::string strKinds;
    while (fields >> strField) {
        std::string strKind = strField.substr(0, 1);
        // Both list kinds begin with a bracket, so the second character has to decide.
        if (strKind == "[") strKind = strField.compare(0, 2, "[s") == 0 ? "[s]" : "[i]";
        strKinds += (strKinds.empty() ? "" : " ") + strKind;
    }
    return strKinds;
}

RequestShapes fieldListShapes(const RequestShapes& shapes)
{
    RequestShapes kinds;
    for (const auto& shape : shapes) kinds[shape.first] = fieldListShape(shape.second);
    return kinds;
}

ScriptedGameServer::RequestCheck requestShapeCheck(const RequestShapes& shapes)
{
    // Captures a copy of the table, so the check does not depend on how long the caller's table
    // lives.
    return [shapes](const ClientFrame& request) -> std::string {
        auto found = shapes.find({request.module, request.method});
        // A request without an entry in the table passes.
        if (found == shapes.end()) return "";
        return checkBodyShape(found->second, request.body);
    };
}

}  // namespace testsupport
