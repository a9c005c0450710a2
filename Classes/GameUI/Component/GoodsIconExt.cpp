/*
 * Adds a second count label, a name line and a level in white digits to the plain goods icon. They
 * are placed by the icon's size, so they are called after create().
 */
#include "GameUI/Component/GoodsIconExt.h"

#include "Common/Common.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/IconParts.h"
#include "ccCreateHelpers.h"

#include <string>
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

std::string whiteDigits()
{
    return uiPath + "Common/white_nums.png";
}

}  // namespace

GoodsIconExt* GoodsIconExt::create(Goods* pGoods)
{
    GoodsIconExt* pIcon = new GoodsIconExt();
    // The base init calls the virtual setLv, so the level already comes out through the override
    // below.
    return ccAutoreleaseOrDelete(pIcon, pIcon->GoodsIcon::init(pGoods));
}

void GoodsIconExt::setCount(int nCount)
{
    setCascadeOpacityEnabled(true);
    m_pExtCountLabel = IconParts::digitLabel(nCount == 1 ? "" : std::to_string(nCount), whiteDigits(), 12, 15, '/');
    m_pExtCountLabel->setAnchorPoint(CCPoint(1, 0));
    m_pExtCountLabel->setPosition(IconParts::fractionOf(this, 0.92f, 0.09f));
    // Order 0 puts the count under the quality frame, which stands at 3.
    addChild(m_pExtCountLabel, 0);
}

void GoodsIconExt::setGoodsName(const char* pszName)
{
    // The negative fraction lies below the icon: at 80 high the text's bottom edge is at -32.
    CCLabelTTF* pName = ComponentFactory::createLabelTTF(pszName ? pszName : "", IconParts::fractionOf(this, 0.5f, -0.4f),
                                                        ccc3(204, 184, 143), 17, kCCTextAlignmentLeft);
    pName->setAnchorPoint(CCPoint(0.5f, 0));
    addChild(pName);
}

void GoodsIconExt::setLv(const char* pszLevel)
{
    addLevelLabel(pszLevel, whiteDigits(), 12, 15, CCPoint(1.0f, 0.15f), CCPoint(0.92f, 0.11f), 2);
}
