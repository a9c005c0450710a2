/*
 * Compares a text byte for byte with a stored one, or stores it when the environment asks for
 * that. The write mode is decided first and reads no golden file. Otherwise the file is read, and
 * on a mismatch the text is saved beside it before the failure message is built.
 */
#include "support/GoldenText.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

bool readFile(const std::string& strPath, std::string& text)
{
    // Binary mode keeps line ends untranslated, so a CRLF against an LF counts as a difference.
    std::ifstream in(strPath, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

bool writeFile(const std::string& strPath, const std::string& text)
{
    std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The first line where the two texts part, for the failure message.
std::string firstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string lineA;
    std::string lineB;
    for (int nLine = 1;; ++nLine) {
        const bool bA = static_cast<bool>(std::getline(a, lineA));
        const bool bB = static_cast<bool>(std::getline(b, lineB));
        // Reached when each line matched, as with "a\n" against "a": getline gives the same line
        // for both.
        if (!bA && !bB) return "texts differ in their line ends";
        // The flags are compared too, because a getline that starts at the end leaves the old line
        // in place: for "a" against "a\na" both strings hold "a" in round two, and the flags alone
        // show that the golden text has ended.
        if (bA != bB || lineA != lineB) {
            std::ostringstream message;
            message << "line " << nLine << ":\n  golden: " << (bA ? lineA : "<end>")
                    << "\n  actual: " << (bB ? lineB : "<end>");
            return message.str();
        }
    }
}

}  // namespace

::testing::AssertionResult matchesGoldenFile(const std::string& strPath, const std::string& text)
{
    const char* pszWrite = std::getenv("GAME_WRITE_GOLDENS");
    if (pszWrite && std::string(pszWrite) == "1") {
        if (!writeFile(strPath, text)) return ::testing::AssertionFailure() << "cannot write " << strPath;
        return ::testing::AssertionSuccess() << "written " << strPath;
    }
    std::string golden;
    // Kept apart from the text, since a missing file leaves golden empty and an empty text would
    // otherwise match it.
    const bool bFound = readFile(strPath, golden);
    if (bFound && golden == text) return ::testing::AssertionSuccess();
    writeFile(strPath + ".actual", text);
    if (!bFound)
        return ::testing::AssertionFailure()
               << "no golden file " << strPath << "; the text is in " << strPath << ".actual:\n"
               << text;
    return ::testing::AssertionFailure() << strPath << " differs at " << firstDifference(golden, text)
                                         << "\nthe whole text is in " << strPath << ".actual";
}

}  // namespace testsupport
