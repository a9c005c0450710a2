#include "GameUI/InputUI/KeyboardKeys.h"

#include <algorithm>
#include <vector>

#include "CCLogDetail.h"
#include "Common/Units/Utf8Text.h"
#include "ccUTF8.h"
#include "cocos2d.h"

USING_NS_CC;

namespace {

// The boards' OKs now alive, each with the field it answers for.
std::vector<EnterKey*>& enterKeys()
{
    static std::vector<EnterKey*> keys;
    return keys;
}

CCIMEDispatcher* keyboard()
{
    return CCIMEDispatcher::sharedDispatcher();
}

// The text's characters with control characters dropped, or (bSpaces) line breaks and tabs made spaces;
// malformed bytes go. At most nMaxChars characters, each as its own piece. Only the text's start is
// decoded (twice the characters kept, for the breaks and controls that go), so a huge clipboard costs
// no more than that.
std::vector<std::string> characters(const std::string& strFullText, bool bSpaces, int nMaxChars)
{
    const std::string strText =
        strFullText.substr(0, Utf8Text::prefixBytes(strFullText.data(), strFullText.size(), 2 * nMaxChars));
    std::vector<std::string> chars;
    size_t nAt = 0;
    bool bAfterReturn = false;
    for (const CCUtf8Char& ch : ccUtf8Decode(strText)) {
        const std::string strChar = strText.substr(nAt, ch.byteLength);
        nAt += ch.byteLength;
        const bool bBreak = ch.codePoint == '\n' || ch.codePoint == '\r' || ch.codePoint == '\t';
        // A "\r\n" is one break.
        const bool bSecondHalf = bAfterReturn && ch.codePoint == '\n';
        bAfterReturn = ch.codePoint == '\r';
        if (static_cast<int>(chars.size()) >= nMaxChars) break;
        if (bBreak) {
            if (bSpaces && !bSecondHalf) chars.push_back(" ");
            continue;
        }
        const bool bControl = ch.codePoint < 0x20 || (ch.codePoint >= 0x7F && ch.codePoint < 0xA0);
        const bool bMalformed = ch.codePoint == kCCReplacementCharacter && strChar != "\xEF\xBF\xBD";
        if (!bControl && !bMalformed) chars.push_back(strChar);
    }
    return chars;
}

}  // namespace

EnterKey::EnterKey()
{
    enterKeys().push_back(this);
}

EnterKey::~EnterKey()
{
    std::vector<EnterKey*>& keys = enterKeys();
    keys.erase(std::remove(keys.begin(), keys.end(), this), keys.end());
}

void EnterKey::bind(CCIMEDelegate* pField, std::function<void()> fnOk)
{
    m_pField = pField;
    m_fnOk = std::move(fnOk);
}

bool KeyboardKeys::isOpen()
{
    return keyboard()->getAttachedDelegate() != nullptr;
}

void KeyboardKeys::type(const std::string& strText)
{
    if (!isOpen()) return;
    std::string strTyped;
    for (const std::string& strChar : characters(strText, false, static_cast<int>(strText.size())))
        strTyped += strChar;
    if (strTyped.empty()) return;
    CCLogDetail("keyboard: %zu bytes typed", strTyped.size());
    keyboard()->dispatchInsertText(strTyped.c_str(), static_cast<int>(strTyped.size()));
}

void KeyboardKeys::paste(const std::string& strText)
{
    if (!isOpen()) return;
    const std::vector<std::string> chars = characters(strText, true, kMaxPastedChars);
    CCLog("keyboard: %zu characters pasted", chars.size());
    for (const std::string& strChar : chars) {
        // A box may give the keyboard up on the way (its board closing).
        if (!isOpen()) break;
        keyboard()->dispatchInsertText(strChar.c_str(), static_cast<int>(strChar.size()));
    }
}

void KeyboardKeys::backspace()
{
    keyboard()->dispatchDeleteBackward();
}

void KeyboardKeys::enter()
{
    CCIMEDelegate* pField = keyboard()->getAttachedDelegate();
    if (!pField) return;
    for (EnterKey* pKey : enterKeys()) {
        if (pKey->m_pField != pField || !pKey->m_fnOk) continue;
        CCLog("keyboard: Enter, the box's OK");
        // A copy: the OK may close the board, and its key with it.
        const std::function<void()> fnOk = pKey->m_fnOk;
        fnOk();
        return;
    }
    CCLog("keyboard: Enter");
    keyboard()->dispatchInsertText("\n", 1);
}

void KeyboardKeys::escape()
{
    CCIMEDelegate* pField = keyboard()->getAttachedDelegate();
    if (!pField) return;
    CCLog("keyboard: Escape");
    pField->detachWithIME();
}
