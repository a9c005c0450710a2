#include "CSJsonReader.h"

#include <vector>

#include "CSJsonValueBuilder.h"

namespace CSJson {

namespace {

// Tables are flat; values inside more arrays and objects than this are refused. The builder refuses
// them as they open, which also bounds the reader's recursion.
const unsigned int kMaxJsonDepth = 256;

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
    // Parsed in place in a copy: strings then need no second buffer, and the caller's text stays as it
    // was for the error position. The copy's zero ends the text as the end of the range would.
    std::vector<char> copy(beginDoc, endDoc);
    copy.push_back('\0');
    return build(copy.data(), copy.size() - 1, beginDoc, root);
}

bool Reader::parseInPlace(char* text, std::size_t length, Value& root)
{
    m_strErrors.clear();
    if (!text) {
        m_strErrors = "* Line 1, Column 1\n  No document\n";
        return false;
    }
    return build(text, length, text, root);
}

bool Reader::build(char* text, std::size_t length, const char* original, Value& root)
{
    // Its buffers serve every parse on the thread; a table load parses many files one after another.
    static thread_local ValueBuilder s_builder;
    std::size_t errorOffset = 0;
    std::string problem;
    if (!s_builder.build(text, length + 1, kMaxJsonDepth, root, errorOffset, problem)) {
        m_strErrors = describePosition(original, errorOffset) + "  " + problem + "\n";
        return false;
    }
    return true;
}

}  // namespace CSJson
