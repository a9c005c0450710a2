#include "support/HostileText.h"

#include <algorithm>

#include "CCLabelTTF.h"
#include "CCTextureCache.h"
#include "UILabel.h"
#include "UIWidget.h"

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
    };
    return texts;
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
    if (withoutBackslashes(strShown).find(withoutBackslashes(strText)) == std::string::npos)
        strWrong += "shows \"" + strShown + "\"; ";
    if (fLargest > kLargestScreenFont) strWrong += "a label of size " + std::to_string(fLargest) + "; ";
    if (cocos2d::CCTextureCache::sharedTextureCache()->textureForKey(kHostileImage))
        strWrong += std::string("loaded ") + kHostileImage + "; ";
    return strWrong;
}

}  // namespace testsupport
