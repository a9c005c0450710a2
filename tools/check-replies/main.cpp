// Fails, naming each file and line, when a request is sent past the one door of its reply: every callback
// handed to a request's send (or sendForDisplay) outside the network kernel is made by protocol::replyTo
// from the handler of the manager that sends, so that a reply reaches a manager only while it runs and
// never makes one. What it reports:
// - a callback that is anything but `protocol::replyTo(...)`: a lambda (also one that wraps a replyTo),
//   a function or a variable that holds one, and a lambda handed to replyTo as what the request was about;
// - a manager looked up with `::instance()` inside the callbacks;
// - a send from a view (a file under a View/ folder or under GameUI/): views ask their manager's req….
// A send without a callback (a request whose reply nobody needs) passes. Classes/CoreNetwork/ is the
// kernel and the network controller, whose own requests (the login, the heartbeat) are left out.
//
// Usage: check_replies ROOT (the folder that holds Classes/)

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "SourceScan.h"

namespace fs = std::filesystem;

namespace {

const char kReplyTo[] = "protocol::replyTo";

std::string trimmedText(const std::string& strText)
{
    const size_t nFirst = strText.find_first_not_of(" \t\r\n");
    if (nFirst == std::string::npos) return "";
    return strText.substr(nFirst, strText.find_last_not_of(" \t\r\n") - nFirst + 1);
}

// The offset just past the bracket that closes the one at nOpen; npos when the text ends first.
size_t pastClosing(const std::string& strCode, size_t nOpen)
{
    int nDepth = 0;
    for (size_t i = nOpen; i < strCode.size(); ++i) {
        const char c = strCode[i];
        if (c == '(' || c == '[' || c == '{') ++nDepth;
        if ((c == ')' || c == ']' || c == '}') && --nDepth == 0) return i + 1;
    }
    return std::string::npos;
}

// The arguments between the brackets, split at the commas outside any inner bracket.
std::vector<std::string> argumentsOf(const std::string& strList)
{
    std::vector<std::string> arguments;
    std::string strCurrent;
    int nDepth = 0;
    for (const char c : strList) {
        if (c == '(' || c == '[' || c == '{') ++nDepth;
        if (c == ')' || c == ']' || c == '}') --nDepth;
        if (c == ',' && nDepth == 0) {
            arguments.push_back(trimmedText(strCurrent));
            strCurrent.clear();
            continue;
        }
        strCurrent += c;
    }
    if (!trimmedText(strCurrent).empty() || !arguments.empty()) arguments.push_back(trimmedText(strCurrent));
    return arguments;
}

// Whether the argument is one call of protocol::replyTo and nothing else.
bool isReplyTo(const std::string& strArgument)
{
    if (strArgument.compare(0, sizeof(kReplyTo) - 1, kReplyTo) != 0) return false;
    size_t nOpen = sizeof(kReplyTo) - 1;
    while (nOpen < strArgument.size() && std::isspace(static_cast<unsigned char>(strArgument[nOpen])))
        ++nOpen;
    return nOpen < strArgument.size() && strArgument[nOpen] == '(' &&
           pastClosing(strArgument, nOpen) == strArgument.size();
}

// Whether a lambda is written in the text: a `[` where an argument starts (after `(` or `,`), which no
// subscript is.
bool holdsLambda(const std::string& strText)
{
    for (size_t i = 0; i < strText.size(); ++i) {
        if (strText[i] != '[') continue;
        size_t k = i;
        while (k > 0 && std::isspace(static_cast<unsigned char>(strText[k - 1]))) --k;
        if (k > 0 && (strText[k - 1] == '(' || strText[k - 1] == ',')) return true;
    }
    return false;
}

// Whether the name at nStart is written after `.` or `->`: a member call of the object before it.
bool isMemberCall(const std::string& strCode, size_t nStart)
{
    size_t k = nStart;
    while (k > 0 && std::isspace(static_cast<unsigned char>(strCode[k - 1]))) --k;
    if (k >= 1 && strCode[k - 1] == '.') return true;
    return k >= 2 && strCode[k - 2] == '-' && strCode[k - 1] == '>';
}

bool isViewFile(const std::string& strRelative)
{
    return strRelative.find("/View/") != std::string::npos || strRelative.rfind("Classes/GameUI/", 0) == 0;
}

// Reports each fault of one file; returns how many.
int checkFile(const std::string& strRelative, const std::string& strCode, int& nSends)
{
    int nFaults = 0;
    auto report = [&](size_t nOffset, const std::string& strWhat) {
        std::printf("check-replies: %s:%zu: %s\n", strRelative.c_str(), sourcescan::lineOf(strCode, nOffset),
                    strWhat.c_str());
        ++nFaults;
    };
    for (size_t nAt = strCode.find("send"); nAt != std::string::npos; nAt = strCode.find("send", nAt + 1)) {
        const std::string strName =
            strCode.compare(nAt, 14, "sendForDisplay") == 0 ? "sendForDisplay" : "send";
        const size_t nEnd = nAt + strName.size();
        if ((nAt > 0 && sourcescan::isIdentifierChar(strCode[nAt - 1])) ||
            (nEnd < strCode.size() && sourcescan::isIdentifierChar(strCode[nEnd])) ||
            !isMemberCall(strCode, nAt))
            continue;
        size_t nOpen = nEnd;
        while (nOpen < strCode.size() && std::isspace(static_cast<unsigned char>(strCode[nOpen]))) ++nOpen;
        if (nOpen >= strCode.size() || strCode[nOpen] != '(') continue;
        const size_t nClose = pastClosing(strCode, nOpen);
        if (nClose == std::string::npos) {
            report(nAt, strName + " has no closing bracket");
            continue;
        }
        ++nSends;
        if (isViewFile(strRelative)) {
            report(nAt, "a view sends a request; it asks its manager's req… instead");
            continue;
        }
        const std::string strList = strCode.substr(nOpen + 1, nClose - nOpen - 2);
        if (strList.find("::instance(") != std::string::npos)
            report(nAt, "a callback of " + strName +
                            " looks a manager up with ::instance(); protocol::replyTo "
                            "hands the reply to the manager's handler");
        for (const std::string& strArgument : argumentsOf(strList)) {
            if (isReplyTo(strArgument)) {
                if (holdsLambda(strArgument))
                    report(nAt, "an argument of protocol::replyTo in " + strName +
                                    " is a lambda, a callback "
                                    "past the manager's handler");
                continue;
            }
            std::string strShown = strArgument.substr(0, strArgument.find('\n'));
            if (strShown.size() > 40) strShown = strShown.substr(0, 40) + "…";
            report(nAt, "a callback of " + strName + " is not made by protocol::replyTo: " + strShown);
        }
    }
    return nFaults;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ROOT\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    if (!fs::is_directory(root / "Classes")) {
        std::fprintf(stderr, "check-replies: Classes/ is missing under %s\n", root.c_str());
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / "Classes"))
        if (entry.is_regular_file() && sourcescan::isSourceFile(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    int nFaults = 0;
    int nSends = 0;
    for (const fs::path& file : files) {
        const std::string strRelative = fs::relative(file, root).generic_string();
        if (strRelative.rfind("Classes/CoreNetwork/", 0) == 0) continue;
        nFaults += checkFile(strRelative, sourcescan::codeOnly(sourcescan::readFile(file)), nSends);
    }
    if (nFaults == 0)
        std::printf("check-replies: %d sends in %zu files; every callback is made by protocol::replyTo\n",
                    nSends, files.size());
    return nFaults == 0 ? 0 : 1;
}
