#include "TextPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "CCTextMetrics.h"
#include "ScreenPixels.h"
#include "ScreenQuery.h"
#include "ccUTF8.h"
#include "cocos2d.h"

USING_NS_CC;

namespace scenario {
namespace {

// A text may reach this many pixels past the screen's edge (a letter's side bearing).
const float kScreenMargin = 2;
// Letters of one line of ink are told from the accents over them by a gap of this share of the font's size.
const double kLineGapShare = 0.2;
// Two letters of a line stand in cells of half the font's size, each letter about its cell's middle: the
// gap between them is at most a cell less half of each letter's width (two narrow marks, "!!", stand far
// apart), and a gap more than this share of the font's size wider is a space's. A gap under the second
// share never is.
const double kCellShare = 0.5;
const double kGapSlackShare = 0.12;
const double kNarrowGapShare = 0.25;
// A letter standing alone is at most this share of the font's size wide; this many of them in a row,
// each a space apart, are a word laid out letter by letter.
const double kLetterWidthShare = 0.7;
const int kLettersApart = 4;
// A pixel of the label drawn alone is ink from this share of its most opaque pixel.
const double kInkShare = 0.4;

// Characters a line may leave a wide gap at: spaces.
bool leavesGap(unsigned int codePoint)
{
    return codePoint == ' ' || codePoint == '\t' || codePoint == 0xA0 || codePoint == 0x3000 ||
           (codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x202F || codePoint == 0x205F;
}

// The wide punctuation of CJK text ("【", "，"): a mark at one side of a whole cell, a wide gap beside it.
bool isWidePunctuation(unsigned int codePoint)
{
    return (codePoint >= 0x3001 && codePoint <= 0x303F) || (codePoint >= 0xFF01 && codePoint <= 0xFF0F) ||
           (codePoint >= 0xFF1A && codePoint <= 0xFF20);
}

// The places inside a line where it may leave a wide gap: runs of spaces between other characters, and
// beside each wide punctuation mark.
int gapsAllowed(const std::string& strLine)
{
    int nGaps = 0;
    bool bInk = false, bGap = false;
    for (const CCUtf8Char& ch : ccUtf8Decode(strLine)) {
        if (isWidePunctuation(ch.codePoint)) ++nGaps;
        if (leavesGap(ch.codePoint)) {
            bGap = bInk;
            continue;
        }
        if (bGap) ++nGaps;
        bGap = false;
        bInk = true;
    }
    return nGaps;
}

bool isBlank(const std::string& strLine)
{
    return strLine.find_first_not_of(" \t") == std::string::npos;
}

std::vector<std::string> shownLines(CCLabelTTF* pLabel)
{
    std::vector<std::string> lines = pLabel->getLines();
    while (!lines.empty() && isBlank(lines.back())) lines.pop_back();
    return lines;
}

// Frame pixels per point of the node along its width.
float pixelsPerPoint(CCNode* pNode)
{
    const CCPoint a = framePixelOf(pNode->convertToWorldSpace(CCPoint(0, 0)));
    const CCPoint b = framePixelOf(pNode->convertToWorldSpace(CCPoint(1, 0)));
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The part of the label's box its letters take, in its own points: a font's lines aligned in the box
// they were laid out in, which cuts them.
CCRect inkRectOf(CCNode* pLabel)
{
    const CCSize& size = pLabel->getContentSize();
    CCRect ink(0, 0, size.width, size.height);
    CCLabelTTF* pFont = dynamic_cast<CCLabelTTF*>(pLabel);
    if (!pFont) return ink;
    const std::vector<std::string> lines = shownLines(pFont);
    float fWidest = 0;
    for (const std::string& strLine : lines) fWidest = std::max(fWidest, ccTextWidth(strLine, pFont->getFontSize()));
    const float fHeight =
        std::min(size.height, static_cast<float>(lines.size()) * getTextMetrics()->lineHeight(pFont->getFontSize()));
    if (fWidest < size.width) {
        ink.size.width = fWidest;
        if (pFont->getHorizontalAlignment() == kCCTextAlignmentCenter) ink.origin.x = (size.width - fWidest) / 2;
        if (pFont->getHorizontalAlignment() == kCCTextAlignmentRight) ink.origin.x = size.width - fWidest;
    }
    ink.size.height = fHeight;
    if (pFont->getVerticalAlignment() == kCCVerticalTextAlignmentTop) ink.origin.y = size.height - fHeight;
    if (pFont->getVerticalAlignment() == kCCVerticalTextAlignmentCenter) ink.origin.y = (size.height - fHeight) / 2;
    return ink;
}

// Runs of true values: [start, end) of each.
std::vector<std::pair<int, int>> runsOf(const std::vector<bool>& marks)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < static_cast<int>(marks.size()); ++i) {
        if (!marks[i]) continue;
        if (!runs.empty() && runs.back().second == i)
            ++runs.back().second;
        else
            runs.emplace_back(i, i + 1);
    }
    return runs;
}

// One line of ink: the gaps a space wide in it and the longest row of letters standing alone.
struct InkLine
{
    int nWideGaps = 0;
    int nLoneLetters = 0;
};

// Whether the gap between two runs of ink is as wide as a space: wider than their letters' cells leave.
bool isSpaceWide(const std::pair<int, int>& left, const std::pair<int, int>& right, double dFontPixels)
{
    const double dCell = kCellShare * dFontPixels;
    const double dLeft = std::min<double>(left.second - left.first, dCell);
    const double dRight = std::min<double>(right.second - right.first, dCell);
    const double dWidest = std::max(kNarrowGapShare * dFontPixels, dCell - (dLeft + dRight) / 2 + kGapSlackShare * dFontPixels);
    return right.first - left.second > dWidest;
}

InkLine readInkLine(const CCRenderImage& alone, int nTop, int nBottom, int nInk, double dFontPixels)
{
    std::vector<bool> columns(alone.getWidth(), false);
    for (int x = 0; x < alone.getWidth(); ++x)
        for (int y = nTop; y < nBottom && !columns[x]; ++y) columns[x] = alone.pixelAtTopLeft(x, y).a >= nInk;
    const std::vector<std::pair<int, int>> runs = runsOf(columns);
    InkLine line;
    // Words: runs of ink told apart by wide gaps; a word of one narrow run is a letter standing alone.
    int nLone = 0;
    size_t nWordStart = 0;
    for (size_t i = 0; i <= runs.size(); ++i) {
        const bool bWordEnds = i == runs.size() || (i > 0 && isSpaceWide(runs[i - 1], runs[i], dFontPixels));
        if (i > 0 && i < runs.size() && bWordEnds) ++line.nWideGaps;
        if (i == 0 || !bWordEnds) continue;
        const bool bLone = i - nWordStart == 1 && runs[i - 1].second - runs[i - 1].first <= kLetterWidthShare * dFontPixels;
        nLone = bLone ? nLone + 1 : 0;
        line.nLoneLetters = std::max(line.nLoneLetters, nLone);
        nWordStart = i;
    }
    return line;
}

}  // namespace

std::string cutByOwnBox(CCNode* pLabel)
{
    CCLabelTTF* pFont = dynamic_cast<CCLabelTTF*>(pLabel);
    if (!pFont) return "";
    const CCSize& box = pFont->getDimensions();
    if (box.width <= 0 || box.height <= 0) return "";
    const std::vector<std::string> lines = shownLines(pFont);
    const float fLineHeight = getTextMetrics()->lineHeight(pFont->getFontSize());
    char text[160];
    for (const std::string& strLine : lines) {
        const float fWidth = ccTextWidth(strLine, pFont->getFontSize());
        if (fWidth > box.width + 1) {
            std::snprintf(text, sizeof text, "its line of %.0f points is cut by its box of %.0fx%.0f", fWidth,
                          box.width, box.height);
            return text;
        }
    }
    if (lines.size() < 2 || lines.size() * fLineHeight <= box.height + 1) return "";
    const size_t nHeld = std::max<size_t>(1, static_cast<size_t>(std::floor((box.height + 1) / fLineHeight)));
    std::snprintf(text, sizeof text, "its box of %.0fx%.0f holds %zu of its %zu lines, the rest is cut (\"%s\" ...)",
                  box.width, box.height, std::min(nHeld, lines.size()), lines.size(), lines[nHeld < lines.size() ? nHeld : 0].c_str());
    return text;
}

std::string pastTheScreen(CCNode* pLabel, const CCRenderImage& screen)
{
    for (CCNode* pUp = pLabel->getParent(); pUp; pUp = pUp->getParent()) {
        PixelBox clip;
        if (clipBoxOf(pUp, screen, clip)) return "";
    }
    const CCRect ink = inkRectOf(pLabel);
    if (ink.size.width <= 0 || ink.size.height <= 0) return "";
    float fLeft = 1e9f, fTop = 1e9f, fRight = -1e9f, fBottom = -1e9f;
    for (const CCPoint& corner : {CCPoint(ink.getMinX(), ink.getMinY()), CCPoint(ink.getMaxX(), ink.getMinY()),
                                  CCPoint(ink.getMinX(), ink.getMaxY()), CCPoint(ink.getMaxX(), ink.getMaxY())}) {
        const CCPoint pixel = framePixelOf(pLabel->convertToWorldSpace(corner));
        fLeft = std::min(fLeft, pixel.x);
        fRight = std::max(fRight, pixel.x);
        fTop = std::min(fTop, pixel.y);
        fBottom = std::max(fBottom, pixel.y);
    }
    const float fWidth = static_cast<float>(screen.getWidth());
    const float fHeight = static_cast<float>(screen.getHeight());
    // A text wholly off the screen is put away, not shown.
    if (fRight <= 0 || fBottom <= 0 || fLeft >= fWidth || fTop >= fHeight) return "";
    const struct
    {
        float fReach;
        const char* pszEdge;
    } edges[] = {{-fLeft, "left"}, {fRight - fWidth, "right"}, {-fTop, "top"}, {fBottom - fHeight, "bottom"}};
    std::string strFault;
    for (const auto& edge : edges) {
        if (edge.fReach <= kScreenMargin) continue;
        char text[64];
        std::snprintf(text, sizeof text, "%.0f px past the screen's %s edge", edge.fReach, edge.pszEdge);
        strFault += (strFault.empty() ? "its letters reach " : " and ") + std::string(text);
    }
    return strFault;
}

std::string lettersApart(CCNode* pLabel, const CCRenderImage& alone)
{
    CCLabelTTF* pFont = dynamic_cast<CCLabelTTF*>(pLabel);
    if (!pFont || alone.isEmpty()) return "";
    const double dFontPixels = pFont->getFontSize() * pixelsPerPoint(pLabel);
    // Letters this small are not told apart by their gaps.
    if (dFontPixels < 8) return "";
    int nMostInk = 0;
    for (int y = 0; y < alone.getHeight(); ++y)
        for (int x = 0; x < alone.getWidth(); ++x) nMostInk = std::max<int>(nMostInk, alone.pixelAtTopLeft(x, y).a);
    if (nMostInk == 0) return "";
    const int nInk = std::max(1, static_cast<int>(nMostInk * kInkShare));
    std::vector<bool> rows(alone.getHeight(), false);
    for (int y = 0; y < alone.getHeight(); ++y)
        for (int x = 0; x < alone.getWidth() && !rows[y]; ++x) rows[y] = alone.pixelAtTopLeft(x, y).a >= nInk;
    // Lines of ink: rows of ink with the accents over them.
    std::vector<std::pair<int, int>> bands = runsOf(rows);
    for (size_t i = 1; i < bands.size();) {
        if (bands[i].first - bands[i - 1].second < kLineGapShare * dFontPixels) {
            bands[i - 1].second = bands[i].second;
            bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // A label its holder shows in part (a list, a scrolled body) has lines cut at the box's edges: their
    // ink is a sliver of their letters, whose gaps tell nothing.
    const double dFullHeight = pFont->getContentSize().height * pixelsPerPoint(pLabel);
    if (alone.getHeight() + 1 < dFullHeight)
        bands.erase(std::remove_if(bands.begin(), bands.end(),
                                   [&alone](const std::pair<int, int>& band) {
                                       return band.first == 0 || band.second == alone.getHeight();
                                   }),
                    bands.end());
    std::vector<std::string> lines;
    for (const std::string& strLine : shownLines(pFont))
        if (!isBlank(strLine)) lines.push_back(strLine);
    // Each line of ink is matched with its line of text when their counts agree; else the whole text's gaps
    // are weighed together.
    const bool bMatched = bands.size() == lines.size();
    int nWideGaps = 0, nAllowed = 0;
    for (size_t i = 0; i < bands.size(); ++i) {
        const InkLine line = readInkLine(alone, bands[i].first, bands[i].second, nInk, dFontPixels);
        if (line.nLoneLetters >= kLettersApart)
            return std::to_string(line.nLoneLetters) + " letters in a row stand apart, each a space from the next";
        const int nLineAllowed = bMatched ? gapsAllowed(lines[i]) : 0;
        if (bMatched && line.nWideGaps > nLineAllowed)
            return "its letters stand apart: " + std::to_string(line.nWideGaps) + " gaps as wide as a space where \"" +
                   lines[i] + "\" has " + std::to_string(nLineAllowed);
        nWideGaps += line.nWideGaps;
    }
    if (bMatched) return "";
    for (const std::string& strLine : lines) nAllowed += gapsAllowed(strLine);
    if (nWideGaps <= nAllowed) return "";
    return "its letters stand apart: " + std::to_string(nWideGaps) + " gaps as wide as a space where its text has " +
           std::to_string(nAllowed);
}

}  // namespace scenario
