/*
 * Builds a row of a resource icon and an amount. The public factories reduce their arguments to a
 * sprite-frame name and meet in createWithIcon, which runs initWithNum to make the children and
 * lay them out. A later amount goes through setNumber, which keeps the label and lays the row out
 * again.
 */
#include "GameUI/Component/MoneyBar.h"

#include "Common/Common.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const int kFontSize = 22;
}  // namespace GAME_UNITY_ID

const float kPadding = 8;
}  // namespace

const char* MoneyBar::iconOfType(int nType)
{
    // A type without a case of its own, such as 1 or a negative number, gets the gold icon, so the
    // result is never null.
    switch (nType) {
    case 0: return "icon_sweep_ticket.png";
    case 3: return "icon_res_crystal_small.png";
    case 4: return "icon_exp.png";
    case 6: return "icon_res_honor_small.png";
    case 8: return "icon_gold_small.png";
    case 9: return "icon_res_tili_small.png";
    case 11: return "icon_res_zhyi_small.png";
    case 15: return "icon_res_soul_small.png";
    case 16: return "icon_res_iron_small.png";
    default: return "icon_res_gold_small.png";
    }
}

MoneyBar* MoneyBar::createWithIcon(const char* pszIconFrame, int nAmount, const ccColor3B& color)
{
    // A bar that fails is deleted before it reaches the autorelease pool. One that succeeds
    // belongs to the pool, so the caller has to add it to a parent or retain it to keep it.
    MoneyBar* pBar = new MoneyBar();
    if (!pBar->initWithNum(pszIconFrame, nAmount, color)) {
        delete pBar;
        return NULL;
    }
    pBar->autorelease();
    return pBar;
}

MoneyBar* MoneyBar::create(int nType, int nAmount, const ccColor3B& color)
{
    return createWithIcon(iconOfType(nType), nAmount, color);
}

MoneyBar* MoneyBar::createWithBaesdID(int nBaseId, int nKind, int nAmount, const ccColor3B& color)
{
    // Other kinds are no main road; their resource type's icon serves.
    if (nKind != 0) return create(nKind, nAmount, color);
    const char* pszIcon = nBaseId == GOODSTYPE_JADE ? "icon_res_jade_small.png"
                          : nBaseId == 10010 ? "key_icon.png"
                                             : "icon_sweep_ticket.png";
    return createWithIcon(pszIcon, nAmount, color);
}

bool MoneyBar::initWithNum(const std::string& strIconFrame, int nAmount, const ccColor3B& color)
{
    if (!CCAlignNode::init()) return false;
    m_pIcon = CCSprite::createWithSpriteFrameName(strIconFrame.c_str());
    // Without its icon frame the amount still shows.
    if (m_pIcon) addChild(m_pIcon);
    else CCLog("MoneyBar: sprite frame %s is not loaded", strIconFrame.c_str());
    m_pLabel = ComponentFactory::createLabelTTF(std::to_string(nAmount).c_str(), CCPointZero, color, GAME_UNITY_ID::kFontSize,
                                                kCCTextAlignmentLeft);
    addChild(m_pLabel);
    // Comes after the children are added, since the row is laid out from them.
    alignItemsHorizontallyWithPadding(kPadding, true);
    setAnchorPoint(ccp(0.5f, 0.5f));
    return true;
}

void MoneyBar::setNumber(int nAmount)
{
    m_pLabel->setString(std::to_string(nAmount).c_str());
    // The label's width changes with its text: going from 99 to 100 would otherwise leave the row
    // laid out for two digits.
    alignItemsHorizontallyWithPadding(kPadding, true);
}
