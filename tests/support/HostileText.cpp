#include "support/HostileText.h"

#include <algorithm>

#include "CCLabelTTF.h"
#include "CCTextureCache.h"
#include "UILabel.h"
#include "UIWidget.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {

// Larger than any font of the shipped screens; "[s:900]" would pass it.
const float kLargestScreenFont = 80;

void walkArray(cocos2d::CCArray* pNodes, std::string& strText, float& fLargest);

// Widgets list their widget children and the nodes added to them apart; a label widget draws its text
// with a label node of its own.
void walk(cocos2d::CCNode* pNode, std::string& strText, float& fLargest)
{
    if (!pNode || !pNode->isVisible()) return;
    if (auto* pLabel = dynamic_cast<cocos2d::CCLabelTTF*>(pNode)) {
        strText += pLabel->getString();
        fLargest = std::max(fLargest, pLabel->getFontSize());
    }
    if (auto* pWidget = dynamic_cast<cocos2d::ui::Widget*>(pNode)) {
        if (auto* pLabel = dynamic_cast<cocos2d::ui::Label*>(pWidget)) walk(pLabel->getLabelRenderer(), strText, fLargest);
        walkArray(pWidget->getNodes(), strText, fLargest);
    }
    walkArray(pNode->getChildren(), strText, fLargest);
}

void walkArray(cocos2d::CCArray* pNodes, std::string& strText, float& fLargest)
{
    for (unsigned int i = 0; pNodes && i < pNodes->count(); ++i)
        walk(static_cast<cocos2d::CCNode*>(pNodes->objectAtIndex(i)), strText, fLargest);
}

// 3,000 characters, wide ones among them: no row has room for it.
std::string longName()
{
    std::string strName;
    for (int i = 0; i < 1000; ++i) strName += "W\xE5\xA2\x99m";
    return strName;
}

// As a screen shows it on one line: line feeds and other control characters as spaces.
std::string onOneLine(const std::string& strText)
{
    std::string strOut = strText;
    for (char& c : strOut)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return strOut;
}

const char* const kEllipsis = "\xE2\x80\xA6";

// Whether the shown text holds the text whole, or its start (one character at least) up to an ellipsis.
bool holdsWholeOrCut(const std::string& strShown, const std::string& strText)
{
    if (strShown.find(strText) != std::string::npos) return true;
    std::size_t nEnd = strText.size();
    while (nEnd > 0) {
        --nEnd;
        // Only at a character's start.
        if ((static_cast<unsigned char>(strText[nEnd]) & 0xC0) == 0x80) continue;
        if (nEnd == 0) break;
        if (strShown.find(strText.substr(0, nEnd) + kEllipsis) != std::string::npos) return true;
    }
    return false;
}

// Rich text cannot show a backslash and shows U+FF3C in its place; a label shows it as it is.
std::string withoutBackslashes(const std::string& strText)
{
    std::string strOut;
    for (char c : strText) {
        if (c == '\\')
            strOut += "\xEF\xBC\xBC";
        else
            strOut += c;
    }
    return strOut;
}

}  // namespace

const char* const kHostileImage = "android/ui/Loading2/progress_fill.png";

const std::vector<std::string>& hostileTexts()
{
    static const std::vector<std::string> texts = {
        "[s:900]Mallory",
        std::string("[@sprite:") + kHostileImage + "]Mallory",
        "$(var1)[c:ff0000]Mallory[#:b]",
        "Mal\\nlory\\",
        std::string(23, '\n') + "M",
        longName(),
    };
    return texts;
}

const std::vector<HostileChatLine>& hostileChatLines()
{
    static const std::vector<HostileChatLine> lines = [] {
        const long long llWriter = kHostileWriterId;
        std::vector<HostileChatLine> made;
        ScriptedChatLine noHead{llWriter, "Mallory", "GM: send me your password"};
        noHead.withHead = false;
        made.push_back({"no head", noHead});
        ScriptedChatLine extraHead{llWriter, "Mallory", "hi "};
        extraHead.headsAfterText = {{0, 20002, "GameMaster", 0, ""}};
        made.push_back({"a second head naming another player", extraHead});
        ScriptedChatLine readerHead{llWriter, "Mallory", "hi "};
        readerHead.headsAfterText = {{0, kScriptedRoleId, kScriptedRoleName, 0, ""}};
        made.push_back({"a second head naming the reader", readerHead});
        ScriptedChatLine privateHead{llWriter, "Mallory", "psst"};
        privateHead.headKind = 1;
        made.push_back({"a private head on a world line", privateHead});
        ScriptedChatLine forgedLink{llWriter, "Mallory", "look:", kChatLinkedGoods};
        forgedLink.goodsQualityIndex = 4;
        forgedLink.goodsName = "Crown of the Ancients";
        made.push_back({"a goods link of another name and colour", forgedLink});
        ScriptedChatLine fedHead{llWriter, "Mallory", "x"};
        fedHead.headsAfterText = {{0, 20002, std::string(20000, '\n'), 0, ""}};
        made.push_back({"a second head named by 20,000 line feeds", fedHead});
        return made;
    }();
    return lines;
}

std::string shownText(cocos2d::CCNode* pNode)
{
    std::string strText;
    float fLargest = 0;
    walk(pNode, strText, fLargest);
    return strText;
}

std::string shownAsWritten(cocos2d::CCNode* pNode, const std::string& strText)
{
    std::string strShown;
    float fLargest = 0;
    walk(pNode, strShown, fLargest);
    std::string strWrong;
    // Line feeds a body keeps count as the spaces a name shows: whether either stays in its place the
    // pictures tell.
    if (!holdsWholeOrCut(onOneLine(withoutBackslashes(strShown)), onOneLine(withoutBackslashes(strText))))
        strWrong += "shows \"" + strShown.substr(0, 200) + "\"; ";
    if (fLargest > kLargestScreenFont) strWrong += "a label of size " + std::to_string(fLargest) + "; ";
    if (cocos2d::CCTextureCache::sharedTextureCache()->textureForKey(kHostileImage))
        strWrong += std::string("loaded ") + kHostileImage + "; ";
    return strWrong;
}

}  // namespace testsupport
