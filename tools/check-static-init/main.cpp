// Fails, naming each file and line, when an object at namespace scope is built from a global that another
// file builds at start-up (a std::string, a point, a table): which of the two files is initialised first
// depends on the link order, so the object may be built from an empty string. Such objects are built
// where they are used or in a function-local static instead.
//
// Usage: check_static_init ROOT [FOLDER...] (folders under ROOT, by default the project's source folders;
// folders named fixtures are left out)
//
// The globals that count are those a header declares `extern` or a class declares as a static data
// member, whose type is neither a number, a character nor a pointer. The scan reads each source file
// without comments, string literals and preprocessor lines, follows the braces of namespaces and skips
// the bodies of functions and classes; what is left are the statements at namespace scope.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SourceScan.h"

namespace fs = std::filesystem;
using sourcescan::codeOnly;
using sourcescan::isIdentifierChar;
using sourcescan::isSourceFile;
using sourcescan::lineOf;
using sourcescan::readFile;

namespace {

const char* const kDefaultFolders[] = {"Classes", "engine", "platform", "tools", "tests", "bench"};

// A global built at start-up: where it is declared and the file that defines it (empty when unknown).
struct Global
{
    std::string strName;
    std::string strHeader;
};

// The blanks trimmed() takes off.
const char kBlanks[] = " \t\r\n";

bool isBlank(char c)
{
    return c != '\0' && std::strchr(kBlanks, c) != nullptr;
}

std::string trimmed(const std::string& strText)
{
    const size_t nFirst = strText.find_first_not_of(kBlanks);
    if (nFirst == std::string::npos) return "";
    return strText.substr(nFirst, strText.find_last_not_of(kBlanks) - nFirst + 1);
}

bool startsWithWord(const std::string& strText, const char* pszWord)
{
    const size_t n = std::char_traits<char>::length(pszWord);
    return strText.compare(0, n, pszWord) == 0 && (strText.size() == n || !isIdentifierChar(strText[n]));
}

// The offset of the brace that closes the one at nOpen.
size_t matchingBrace(const std::string& strCode, size_t nOpen)
{
    int nDepth = 0;
    for (size_t i = nOpen; i < strCode.size(); ++i) {
        if (strCode[i] == '{') ++nDepth;
        if (strCode[i] == '}' && --nDepth == 0) return i;
    }
    return strCode.size();
}

// Whether a character outside any parentheses, brackets or angle brackets of the text.
bool hasTopLevel(const std::string& strText, char cWanted)
{
    int nDepth = 0;
    for (char c : strText) {
        if (c == cWanted && nDepth == 0) return true;
        if (c == '(' || c == '[') ++nDepth;
        if (c == ')' || c == ']') --nDepth;
    }
    return false;
}

// A statement at namespace scope, with the offset it starts at.
struct Statement
{
    std::string strText;
    size_t nOffset = 0;
};

// The statements at namespace scope: namespaces and extern "C" blocks are entered, the bodies of
// functions, classes and enums skipped; an initialiser's braces belong to its statement.
void collectStatements(const std::string& strCode, size_t nFrom, size_t nTo, std::vector<Statement>& statements)
{
    std::string strCurrent;
    // Whether the statement so far holds more than blanks, kept as it grows: trimming it again at every
    // character cost the scan time of the square of a long statement's length.
    bool bHasText = false;
    size_t nStart = nFrom;
    auto clear = [&]() {
        strCurrent.clear();
        bHasText = false;
    };
    auto flush = [&](size_t nNext) {
        if (bHasText) statements.push_back({strCurrent, nStart});
        clear();
        nStart = nNext;
    };
    for (size_t i = nFrom; i < nTo; ++i) {
        const char c = strCode[i];
        if (!bHasText && !std::isspace(static_cast<unsigned char>(c))) nStart = i;
        if (c == ';') {
            flush(i + 1);
            continue;
        }
        if (c == '}') {
            // The end of an enclosing block is handled by the caller; a stray one ends the statement.
            flush(i + 1);
            continue;
        }
        if (c != '{') {
            strCurrent += c;
            if (!isBlank(c)) bHasText = true;
            continue;
        }
        const size_t nClose = matchingBrace(strCode, i);
        // An operator's name is no initialiser; a macro may stand before a namespace.
        static const std::regex kOperator(R"(\boperator\s*[^\s(]*)");
        static const std::regex kBlock(R"((^|\s)(namespace(\s+[\w:]+)?|extern\s*"\s*")$)");
        const std::string strHead = std::regex_replace(trimmed(strCurrent), kOperator, "operator");
        if (std::regex_search(strHead, kBlock)) {
            clear();
            collectStatements(strCode, i + 1, nClose, statements);
            nStart = nClose + 1;
        } else if (hasTopLevel(strHead, '=') ||
                   (!hasTopLevel(strHead, '(') && !startsWithWord(strHead, "class") &&
                    !startsWithWord(strHead, "struct") && !startsWithWord(strHead, "union") &&
                    !startsWithWord(strHead, "enum") && !startsWithWord(strHead, "template") && !strHead.empty())) {
            // An initialiser: it stays in the statement.
            strCurrent += strCode.substr(i, nClose + 1 - i);
            bHasText = true;
        } else {
            // A function's or a class's body; a class ends with its own ';'.
            clear();
            nStart = nClose + 1;
        }
        i = nClose;
    }
    flush(nTo);
}

// The identifiers of the text (with "::" joining qualified names into one).
std::vector<std::string> identifiersOf(const std::string& strText)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < strText.size()) {
        if (!isIdentifierChar(strText[i]) || std::isdigit(static_cast<unsigned char>(strText[i]))) {
            ++i;
            continue;
        }
        size_t nEnd = i;
        while (nEnd < strText.size()) {
            while (nEnd < strText.size() && isIdentifierChar(strText[nEnd])) ++nEnd;
            if (strText.compare(nEnd, 2, "::") == 0 && nEnd + 2 < strText.size() && isIdentifierChar(strText[nEnd + 2])) {
                nEnd += 2;
                continue;
            }
            break;
        }
        words.push_back(strText.substr(i, nEnd - i));
        i = nEnd;
    }
    return words;
}

// Whether the type is a number, a character, a boolean or a pointer: built before any code runs.
bool isBuiltFirst(const std::string& strType)
{
    static const std::regex kPlain(
        R"(^((const|constexpr|static|unsigned|signed|volatile|char|wchar_t|bool|short|int|long|float|double|)"
        R"(size_t|std::size_t|u?int(8|16|32|64)_t|std::u?int(8|16|32|64)_t|GLubyte|GLfloat)\s*)+$)");
    return strType.find('*') != std::string::npos || std::regex_match(trimmed(strType), kPlain);
}

// Globals that headers declare: extern objects and static data members of a type built at start-up.
void collectGlobals(const fs::path& header, const std::string& strRelative, std::map<std::string, Global>& globals)
{
    static const std::regex kExtern(R"(^\s*extern\s+([^;(]*?)\b([A-Za-z_]\w*)\s*(\[[^\]]*\])?\s*;)");
    static const std::regex kMember(R"(^\s*static\s+([^;(=]*?)\b([A-Za-z_]\w*)\s*(\[[^\]]*\])?\s*;)");
    static const std::regex kClass(R"(^\s*(class|struct)\s+(\w+)\b[^;]*$)");
    std::istringstream lines(codeOnly(readFile(header)));
    std::string strLine;
    std::string strClass;
    while (std::getline(lines, strLine)) {
        std::smatch match;
        if (std::regex_search(strLine, match, kClass)) strClass = match[2];
        if (std::regex_search(strLine, match, kExtern) && !isBuiltFirst(match[1])) {
            globals[match[2]] = {match[2], strRelative};
        } else if (!strClass.empty() && std::regex_search(strLine, match, kMember) && !isBuiltFirst(match[1]) &&
                   match[1].str().find("inline") == std::string::npos && match[1].str().find("constexpr") == std::string::npos) {
            const std::string strName = strClass + "::" + match[2].str();
            globals[strName] = {strName, strRelative};
        }
    }
}

// The name a statement at namespace scope defines: the identifier before its initialiser.
std::string definedName(const std::string& strStatement)
{
    size_t nEnd = std::string::npos;
    int nDepth = 0;
    for (size_t i = 0; i < strStatement.size(); ++i) {
        const char c = strStatement[i];
        if ((c == '=' || c == '{' || (c == '(' && nDepth == 0) || (c == '[' && nDepth == 0)) && nDepth == 0) {
            nEnd = i;
            break;
        }
        if (c == '<') ++nDepth;
        if (c == '>') --nDepth;
    }
    const std::string strHead = trimmed(strStatement.substr(0, nEnd));
    const std::vector<std::string> words = identifiersOf(strHead);
    return words.empty() ? "" : words.back();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ROOT [FOLDER...]\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<std::string> folders(argv + 2, argv + argc);
    if (folders.empty()) folders.assign(std::begin(kDefaultFolders), std::end(kDefaultFolders));

    std::vector<fs::path> files;
    for (const std::string& strFolder : folders) {
        const fs::path folder = root / strFolder;
        if (!fs::is_directory(folder)) {
            std::fprintf(stderr, "check-static-init: %s is missing under %s\n", strFolder.c_str(), root.c_str());
            return 2;
        }
        // Test fixtures hold faults on purpose.
        for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
            if (it->is_directory() && it->path().filename() == "fixtures") it.disable_recursion_pending();
            if (it->is_regular_file() && isSourceFile(it->path())) files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());

    std::map<std::string, Global> globals;
    for (const fs::path& file : files)
        if (file.extension() == ".h" || file.extension() == ".hpp")
            collectGlobals(file, fs::relative(file, root).string(), globals);

    int nFaults = 0;
    for (const fs::path& file : files) {
        const std::string strCode = codeOnly(readFile(file));
        std::vector<Statement> statements;
        collectStatements(strCode, 0, strCode.size(), statements);
        // A file's own globals are built in the order it defines them.
        std::set<std::string> own;
        for (const Statement& statement : statements) own.insert(definedName(statement.strText));
        const std::string strRelative = fs::relative(file, root).string();
        for (const Statement& statement : statements) {
            const std::string strText = trimmed(statement.strText);
            if (startsWithWord(strText, "using") || startsWithWord(strText, "typedef") ||
                startsWithWord(strText, "template") || startsWithWord(strText, "extern") ||
                startsWithWord(strText, "static_assert") || startsWithWord(strText, "friend"))
                continue;
            for (const std::string& strWord : identifiersOf(strText)) {
                auto found = globals.find(strWord);
                if (found == globals.end() || own.count(strWord) || strWord == definedName(strText)) continue;
                std::printf("check-static-init: %s:%zu: %s is built at start-up from %s (%s), another file's global; "
                            "build it where it is used or in a function-local static\n",
                            strRelative.c_str(), lineOf(strCode, statement.nOffset + statement.strText.find_first_not_of(" \t\r\n")),
                            definedName(strText).c_str(), strWord.c_str(), found->second.strHeader.c_str());
                ++nFaults;
                break;
            }
        }
    }
    if (nFaults == 0)
        std::printf("check-static-init: %zu files, %zu globals built at start-up; no object at namespace scope is "
                    "built from another file's\n",
                    files.size(), globals.size());
    return nFaults == 0 ? 0 : 1;
}
