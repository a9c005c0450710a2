/*
 * Blanks the non-code parts of a C++ source text without changing its length, so that a search in
 * the result finds code only. The path runs from a file path through the extension test and the
 * reader to the blanking scan, whose offsets can then be turned into line numbers. Those offsets
 * hold for the original text as well, since each blanked character becomes one space and newlines
 * stay. The functions share no state, and the scan is lexical: it expands no macros and evaluates
 * no conditionals.
 */
#pragma once

// Reading C++ sources for the tools that check them: the file's text, and its code alone (comments, string
// and character literals and preprocessor lines blanked out, newlines kept so offsets keep their lines).

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sourcescan {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, so offsets are file offsets. A file that cannot
// be opened gives an empty string, the same as an empty file.
inline std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool isIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The source with comments, string and character literals and preprocessor lines blanked out; newlines
// stay, so offsets keep their line numbers.
inline std::string codeOnly(const std::string& strText)
{
    std::string strCode = strText;
    size_t i = 0;
    bool bLineStart = true;
    // Blanks the half-open range from nFrom to nTo. The bound on the size matters: an escape at
    // the very end of the text can carry the caller's index one past it.
    auto blank = [&strCode](size_t nFrom, size_t nTo) {
        for (size_t k = nFrom; k < nTo && k < strCode.size(); ++k)
            if (strCode[k] != '\n') strCode[k] = ' ';
    };
    while (i < strText.size()) {
        const char c = strText[i];
        if (bLineStart && c == '#') {
            // A directive runs to the end of the line, continued by backslashes.
            size_t nEnd = i;
            while (nEnd < strText.size() && (strText[nEnd] != '\n' || strText[nEnd - 1] == '\\')) ++nEnd;
            blank(i, nEnd);
            i = nEnd;
            continue;
        }
        if (c == '\n') {
            bLineStart = true;
            ++i;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) bLineStart = false;
        if (c == '/' && i + 1 < strText.size() && strText[i + 1] == '/') {
            const size_t nEnd = strText.find('\n', i);
            blank(i, nEnd == std::string::npos ? strText.size() : nEnd);
            i = nEnd == std::string::npos ? strText.size() : nEnd;
            continue;
        }
        if (c == '/' && i + 1 < strText.size() && strText[i + 1] == '*') {
            const size_t nEnd = strText.find("*/", i + 2);
            const size_t nStop = nEnd == std::string::npos ? strText.size() : nEnd + 2;
            blank(i, nStop);
            i = nStop;
            continue;
        }
        if (c == 'R' && i + 1 < strText.size() && strText[i + 1] == '"' &&
            (i == 0 || !isIdentifierChar(strText[i - 1]))) {
            const size_t nOpen = strText.find('(', i);
            if (nOpen != std::string::npos) {
                // The closing mark repeats the delimiter: for R"x(a)x" at i = 0, nOpen is 3, the
                // delimiter is the one character at 2, and the search is for )x".
                const std::string strClose = ")" + strText.substr(i + 2, nOpen - i - 2) + "\"";
                const size_t nEnd = strText.find(strClose, nOpen);
                const size_t nStop = nEnd == std::string::npos ? strText.size() : nEnd + strClose.size();
                blank(i + 1, nStop);
                i = nStop;
                continue;
            }
        }
        // A single quote after a hex digit is taken as a digit separator, as in 1'000, and opens
        // no literal.
        if (c == '"' ||
            (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(strText[i - 1]))))) {
            size_t k = i + 1;
            while (k < strText.size() && strText[k] != c && strText[k] != '\n')
                k += strText[k] == '\\' ? 2 : 1;
            blank(i + 1, k);
            i = k + 1;
            continue;
        }
        ++i;
    }
    return strCode;
}

inline size_t lineOf(const std::string& strText, size_t nOffset)
{
    return 1 + static_cast<size_t>(
                   std::count(strText.begin(), strText.begin() + static_cast<std::ptrdiff_t>(nOffset), '\n'));
}

// Compares the extension only, case-sensitively, and does not touch the disk.
inline bool isSourceFile(const fs::path& path)
{
    const std::string strExtension = path.extension().string();
    return strExtension == ".cpp" || strExtension == ".h" || strExtension == ".cc" || strExtension == ".hpp";
}

}  // namespace sourcescan
