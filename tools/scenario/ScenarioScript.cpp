/*
 * Turns the text of a scenario into steps known to be well formed, stopping at the first bad line.
 * A line loses its leading blanks, is split into words, gives up its frame limit and is then held
 * to a table of word counts and number positions; that order matters, as the table counts the
 * words without the limit. Reading a file only loads its text for the parser and puts the path
 * before a fault.
 */
#include "ScenarioScript.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "support/StandInWorlds.h"

namespace scenario {

namespace {

// The words of a line; false when a quote is not closed.
bool splitWords(const std::string& strLine, std::vector<std::string>& words)
{
    // A quote opens a word only where a word starts: a"b c" makes the words a"b and c", while ""
    // makes an empty word, which is how a stack without a count is written.
    size_t i = 0;
    while (i < strLine.size()) {
        if (strLine[i] == ' ' || strLine[i] == '\t') {
            ++i;
            continue;
        }
        if (strLine[i] == '"') {
            const size_t nEnd = strLine.find('"', i + 1);
            if (nEnd == std::string::npos) return false;
            words.push_back(strLine.substr(i + 1, nEnd - i - 1));
            i = nEnd + 1;
            continue;
        }
        size_t nEnd = strLine.find_first_of(" \t", i);
        if (nEnd == std::string::npos) nEnd = strLine.size();
        words.push_back(strLine.substr(i, nEnd - i));
        i = nEnd;
    }
    return true;
}

// Nine digits at most, so the largest, 999999999, fits an int and std::stoi on a checked word
// cannot throw. A sign is refused.
bool isWholeNumber(const std::string& strText)
{
    return !strText.empty() && strText.size() <= 9 && strText.find_first_not_of("0123456789") == std::string::npos;
}

// The words each step takes with its verb (and its kind, for the two-word verbs), and how many of the
// words after them are numbers.
struct Shape
{
    size_t words;
    size_t numbers;
};

const std::map<std::string, Shape>& stepShapes()
{
    static const std::map<std::string, Shape> shapes = {
        {"world", {2, 0}},          {"wait scene", {3, 0}},     {"wait board", {3, 0}},
        {"wait gone", {3, 0}},      {"wait log", {3, 0}},       {"wait frames", {3, 1}},
        {"wait answered", {2, 0}},
        {"tap", {2, 0}},            {"tap place", {3, 0}},      {"tap at", {4, 2}},
        {"tap stage", {3, 1}},      {"tap skill", {3, 1}},      {"tap goods", {3, 1}},
        {"tap image", {3, 0}},      {"tap link", {3, 1}},       {"tap name", {3, 0}},
        {"tap caption", {3, 0}},    {"tap cell", {3, 1}},       {"expect request", {4, 2}},
        {"expect body", {5, 2}},
        {"expect label", {4, 0}},   {"expect greyed", {3, 0}},  {"expect bright", {3, 0}},
        {"expect goods", {4, 1}},   {"expect http", {3, 0}},    {"expect readable", {2, 0}},
        {"expect touchable", {2, 0}},  {"expect scrolled", {3, 0}},  {"expect boards-swept", {2, 0}},
        {"open", {2, 0}},           {"home", {1, 0}},           {"plant", {2, 0}},
        {"shot", {2, 0}},           {"type", {2, 0}},           {"drag", {3, 0}},
        {"drag at", {6, 4}},
        {"server close", {2, 0}},   {"server restart", {2, 0}}, {"server kick", {3, 1}},    {"server expects", {5, 0}},
        {"server damage", {5, 2}},  {"server mutate", {4, 2}},
    };
    return shapes;
}

// Empty when the words make a known step, else what is wrong.
std::string checkStep(const std::vector<std::string>& words)
{
    const auto& shapes = stepShapes();
    // The two-word key is tried first, so "drag at 1 2 3 4" is held to six words and not to the
    // three of plain "drag". After "tap", a kind word such as "stage" is therefore not read as a
    // widget's name.
    auto found = words.size() > 1 ? shapes.find(words[0] + " " + words[1]) : shapes.end();
    if (found == shapes.end()) found = shapes.find(words[0]);
    if (found == shapes.end()) return "unknown step \"" + words[0] + (words.size() > 1 ? " " + words[1] : "") + "\"";
    // The world may name its role's level.
    const bool bWorldLevel = found->first == "world" && words.size() == 3 && isWholeNumber(words[2]);
    if (words.size() != found->second.words && !bWorldLevel)
        return "\"" + found->first + "\" takes " + std::to_string(found->second.words - 1) + " words";
    // Numbers stand first among the arguments: "server damage 3 7 cut" has words 2 and 3 checked
    // and "cut" left alone. The word count checked above keeps the index in range.
    const size_t nFirstArgument = found->first.find(' ') == std::string::npos ? 1 : 2;
    for (size_t i = nFirstArgument; i < nFirstArgument + found->second.numbers; ++i)
        if (!isWholeNumber(words[i])) return "\"" + words[i] + "\" is not a whole number";
    return "";
}

}  // namespace

// Steps are added to what the vector holds, and "world" is accepted only while it is empty, so a
// caller passes an empty one. On a fault the steps before the bad line stay in it.
bool parseScenario(const std::string& strText, std::vector<Step>& steps, std::string& strError)
{
    std::istringstream lines(strText);
    std::string strLine;
    int nLine = 0;
    while (std::getline(lines, strLine)) {
        ++nLine;
        if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
        Step step;
        step.line = nLine;
        step.text = strLine.substr(strLine.find_first_not_of(" \t") == std::string::npos
                                       ? strLine.size()
                                       : strLine.find_first_not_of(" \t"));
        if (step.text.empty() || step.text[0] == '#') continue;
        const std::string strWhere = "line " + std::to_string(nLine) + " (" + step.text + "): ";
        if (!splitWords(step.text, step.words)) {
            strError = strWhere + "a quote is not closed";
            return false;
        }
        step.frameLimit = kDefaultFrameLimit;
        const size_t n = step.words.size();
        // "wait gone X within 60" has five words: the last two go, leaving three for the check and
        // a limit of 60. At least one word must stand before "within".
        if (n >= 3 && step.words[n - 2] == "within") {
            if (!isWholeNumber(step.words[n - 1]) || step.words[n - 1] == "0") {
                strError = strWhere + "\"within\" takes a number of frames from 1";
                return false;
            }
            step.frameLimit = std::stoi(step.words[n - 1]);
            step.words.resize(n - 2);
        }
        // Once this passes, a "wait" or "world" step has a second word, which the lines below read
        // without asking.
        const std::string strFault = checkStep(step.words);
        if (!strFault.empty()) {
            strError = strWhere + strFault;
            return false;
        }
        // Waiting frames needs at least that many.
        if (step.words[0] == "wait" && step.words[1] == "frames")
            step.frameLimit = std::max(step.frameLimit, std::stoi(step.words[2]));
        // This bars a second "world" too, since the first is among the steps by then.
        if (step.words[0] == "world" && !steps.empty()) {
            strError = strWhere + "\"world\" comes before every other step";
            return false;
        }
        if (step.words[0] == "world" && !testsupport::isStandInWorld(step.words[1])) {
            strError = strWhere + "no world \"" + step.words[1] + "\" (" + testsupport::standInWorldNames() + ")";
            return false;
        }
        steps.push_back(step);
    }
    if (steps.empty()) strError = "the scenario has no steps";
    return !steps.empty();
}

bool readScenarioFile(const std::string& strPath, std::vector<Step>& steps, std::string& strError)
{
    std::ifstream file(strPath);
    if (!file) {
        strError = "cannot read " + strPath;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!parseScenario(text.str(), steps, strError)) {
        strError = strPath + ": " + strError;
        return false;
    }
    return true;
}

}  // namespace scenario
