/*
 * Turns the command line into a ShellOptions, and answers two questions about the result: which
 * frame is the last, and whether the resource folder is there with its settings file.
 * parseShellOptions walks the arguments once and hands values that need reading to small parsers
 * that report success as a bool, so a bad value is reported in one place. Values of the form
 * FRAME:TEXT go through parseFrameRequest first. Options land in the struct as they are read, so
 * it may be partly filled when parsing ends in help or an error.
 */
#include "ShellOptions.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// The options that take a value, each followed by it.
const char* const kValueOptions[] = {"--resources", "--writable", "--size",   "--frames", "--event",
                                     "--screenshot", "--tap",     "--drag",   "--server", "--setting"};
// The settings file that every resource folder holds.
const char* const kSettingsFile = "data/usr/config.xml";

// A whole number in [nMin, nMax]; false otherwise.
bool parseNumber(const std::string& strText, unsigned long nMin, unsigned long nMax, unsigned long& nValue)
{
    // The digits are checked first because strtoul would skip leading blanks and accept a sign,
    // turning "-1" into a huge number. A number too long for unsigned long sets errno, which is
    // cleared beforehand so that an older error does not count.
    if (strText.empty() || strText.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    nValue = std::strtoul(strText.c_str(), nullptr, 10);
    return errno == 0 && nValue >= nMin && nValue <= nMax;
}

// "WxH", each side 1 to 8192 pixels.
bool parseSize(const std::string& strText, ShellOptions& options)
{
    const size_t x = strText.find('x');
    unsigned long nWidth = 0;
    unsigned long nHeight = 0;
    // A second x stays in the height's text and fails there, as in "960x640x2". The options are
    // set only once both sides are good.
    if (x == std::string::npos || !parseNumber(strText.substr(0, x), 1, 8192, nWidth) ||
        !parseNumber(strText.substr(x + 1), 1, 8192, nHeight))
        return false;
    options.width = static_cast<float>(nWidth);
    options.height = static_cast<float>(nHeight);
    return true;
}

// "HOST:PORT" with a port from 1.
bool parseServer(const std::string& strText, ShellOptions& options)
{
    // The last colon splits, so the host may hold colons itself: "a:b:80" gives the host "a:b" and
    // the port 80.
    const size_t colon = strText.rfind(':');
    unsigned long nPort = 0;
    if (colon == std::string::npos || colon == 0 || !parseNumber(strText.substr(colon + 1), 1, 65535, nPort))
        return false;
    // Both go into the list that --setting fills, in command-line order. The port is written anew
    // from the number, so "0080" is stored as "80".
    options.settings.emplace_back("ip", strText.substr(0, colon));
    options.settings.emplace_back("port", std::to_string(nPort));
    return true;
}

// "KEY=VALUE" with a non-empty key.
bool parseSetting(const std::string& strText, ShellOptions& options)
{
    // The first equals sign splits, so the value may hold more of them or be empty: "a=b=c" sets a
    // to "b=c".
    const size_t equals = strText.find('=');
    if (equals == std::string::npos || equals == 0) return false;
    options.settings.emplace_back(strText.substr(0, equals), strText.substr(equals + 1));
    return true;
}

bool parseFrames(const std::string& strText, ShellOptions& options)
{
    unsigned long nFrames = 0;
    if (!parseNumber(strText, 1, 100000000, nFrames)) return false;
    options.frames = static_cast<unsigned int>(nFrames);
    return true;
}

// nCount pixel coordinates (numbers from 0) separated by commas.
bool parsePixels(const std::string& strText, float* pValues, int nCount)
{
    size_t nAt = 0;
    for (int i = 0; i < nCount; ++i) {
        // The last value takes all the text that is left, so a surplus comma ends up inside it and
        // strtod stops there: "1,2,3" read for two pixels fails at "2,3".
        const size_t nEnd = i + 1 < nCount ? strText.find(',', nAt) : strText.size();
        if (nEnd == std::string::npos) return false;
        const std::string strValue = strText.substr(nAt, nEnd - nAt);
        char* pEnd = nullptr;
        // Not a number and infinity read as doubles too, and no pixel lies there.
        const double dValue = std::strtod(strValue.c_str(), &pEnd);
        if (strValue.empty() || *pEnd != '\0' || !std::isfinite(dValue) || dValue < 0) return false;
        pValues[i] = static_cast<float>(dValue);
        nAt = nEnd + 1;
    }
    return true;
}

bool addFrameRequest(const std::string& strText, std::vector<FrameRequest>& requests)
{
    FrameRequest request;
    if (!parseFrameRequest(strText, request)) return false;
    requests.push_back(request);
    return true;
}

}  // namespace

// Read into a local pair first, so pPoint is left as it was when the text is malformed. With a
// null pPoint the text is only checked.
bool parseTapPoint(const std::string& strText, float* pPoint)
{
    float point[2] = {0, 0};
    if (!parsePixels(strText, point, 2)) return false;
    if (pPoint) std::copy(point, point + 2, pPoint);
    return true;
}

// Everything is gathered in a local drag and copied out at the end, so a malformed text leaves the
// caller's drag as it was. Without a frame count, read.frames keeps the value ShellDrag starts
// with.
bool parseDrag(const std::string& strText, ShellDrag& drag)
{
    FrameRequest request;
    if (!parseFrameRequest(strText, request)) return false;
    ShellDrag read;
    read.frame = request.frame;
    float pixels[4] = {0, 0, 0, 0};
    // The frames, when given, follow the fourth comma.
    size_t nFourth = std::string::npos;
    // In "1,2,3,4,20" the fourth comma is at index 7: the pixels are the text before it and the
    // frame count is the "20" after it. With fewer commas nFourth ends as npos, and substr then
    // takes the whole text as pixels.
    for (int nComma = 0, nAt = 0; nComma < 4; ++nComma) {
        nFourth = request.text.find(',', static_cast<size_t>(nAt));
        if (nFourth == std::string::npos) break;
        nAt = static_cast<int>(nFourth) + 1;
    }
    if (!parsePixels(request.text.substr(0, nFourth), pixels, 4)) return false;
    if (nFourth != std::string::npos) {
        unsigned long nFrames = 0;
        if (!parseNumber(request.text.substr(nFourth + 1), 1, 600, nFrames)) return false;
        read.frames = static_cast<unsigned int>(nFrames);
    }
    std::copy(pixels, pixels + 2, read.from);
    std::copy(pixels + 2, pixels + 4, read.to);
    drag = read;
    return true;
}

void printShellUsage(const char* pszProgram)
{
    // The text is one format string, so a percent sign added to it must be doubled.
    std::fprintf(stderr,
                 "usage: %s [options]\n"
                 "  --resources DIR         resource folder (default: the shipped Resources/)\n"
                 "  --writable DIR          writable folder (user defaults, updates, analytics)\n"
                 "  --size WxH              frame size in pixels (default 960x640)\n"
                 "  --frames N              stop after N frames (default: until interrupted)\n"
                 "  --fast                  virtual time: 1/30 s per frame, no waiting\n"
                 "  --verbose               log the engine's and the client's detail too, not only what\n"
                 "                          the player sees and does\n"
                 "  --window                show the frames in a window of the frame size: the mouse is the\n"
                 "                          player's finger, focus and minimising are lifecycle events\n"
                 "  --event FRAME:NAME      lifecycle event before FRAME (ResignActive, EnterBackground,\n"
                 "                          EnterForeground, BecomeActive); repeatable\n"
                 "  --screenshot FRAME:FILE the screen as PNG after FRAME; repeatable\n"
                 "  --tap FRAME:X,Y         a tap at pixel X,Y (from the top left, as on a screenshot)\n"
                 "                          before FRAME; repeatable\n"
                 "  --drag FRAME:X1,Y1,X2,Y2[,FRAMES]\n"
                 "                          the finger down at X1,Y1 before FRAME, moved over FRAMES frames\n"
                 "                          (default 12) and up at X2,Y2; repeatable, one at a time\n"
                 "  --server HOST:PORT      game server in place of the settings' ip and port\n"
                 "  --setting KEY=VALUE     a setting in place of the settings file's; repeatable\n",
                 pszProgram);
}

ParseResult parseShellOptions(int argc, char** argv, ShellOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string strName = argv[i];
        // Ends the walk at once, so arguments after --help go unread, even wrong ones.
        if (strName == "--help") return ParseResult::kHelp;
        if (strName == "--fast") {
            options.fast = true;
            continue;
        }
        if (strName == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (strName == "--window") {
            options.window = true;
            continue;
        }
        // An option with a value has to be in kValueOptions as well as in the chain below. One
        // that is only in the list would reach the last branch and be read as a --setting.
        if (std::find(std::begin(kValueOptions), std::end(kValueOptions), strName) == std::end(kValueOptions)) {
            std::fprintf(stderr, "client: unknown option %s\n", strName.c_str());
            return ParseResult::kError;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "client: %s needs a value\n", strName.c_str());
            return ParseResult::kError;
        }
        // Taken as it stands, even when it looks like an option: "--writable --fast" makes --fast
        // the folder name.
        const std::string strValue = argv[++i];
        bool bOk = true;
        if (strName == "--resources") {
            options.resources = strValue;
        } else if (strName == "--writable") {
            options.writable = strValue;
        } else if (strName == "--size") {
            bOk = parseSize(strValue, options);
        } else if (strName == "--frames") {
            bOk = parseFrames(strValue, options);
        } else if (strName == "--event") {
            bOk = addFrameRequest(strValue, options.events);
        } else if (strName == "--screenshot") {
            bOk = addFrameRequest(strValue, options.screenshots);
        } else if (strName == "--tap") {
            // The point is only checked here and the request keeps it as text. back() is the tap
            // just added, which holds only because && stops when the request itself was refused.
            bOk = addFrameRequest(strValue, options.taps) && parseTapPoint(options.taps.back().text, nullptr);
        } else if (strName == "--drag") {
            options.drags.emplace_back();
            bOk = parseDrag(strValue, options.drags.back());
        } else if (strName == "--server") {
            bOk = parseServer(strValue, options);
        } else {
            bOk = parseSetting(strValue, options);
        }
        if (!bOk) {
            std::fprintf(stderr, "client: %s does not take %s\n", strName.c_str(), strValue.c_str());
            return ParseResult::kError;
        }
    }
    return ParseResult::kRun;
}

// A --frames count wins even over a later screenshot: with screenshots at 30 and 90 the answer is
// 90, but 50 with --frames 50. Events, taps and drags do not count, and with neither frames nor
// screenshots the result is 0.
unsigned int lastShellFrame(const ShellOptions& options)
{
    if (options.frames > 0) return options.frames;
    unsigned int nLast = 0;
    for (const FrameRequest& request : options.screenshots) nLast = std::max(nLast, request.frame);
    return nLast;
}

bool checkResourceFolder(const ShellOptions& options, std::string& strWhy)
{
    struct stat info;
    // stat follows symbolic links, so a link to a folder passes.
    if (stat(options.resources.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        strWhy = "the resource folder " + options.resources + " does not exist";
        return false;
    }
    const std::string strSettings = options.resources + "/" + kSettingsFile;
    if (stat(strSettings.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        strWhy = "the resource folder " + options.resources + " holds no settings file (" + kSettingsFile + ")";
        return false;
    }
    return true;
}
