/*
 * Shows a reward as a picture with an optional count in its lower right corner. Both factories go
 * through setIcon, which picks the file by reward kind, swaps the picture and takes over its size;
 * the one given a reward then sets the count. The picture has to come first, because the label's
 * place and its shrinking are worked out from sizes that setIcon sets.
 */
#include "GameUI/Component/ResourcesIcon.h"

#include "Common/Common.h"
#include "GameUI/Component/IconParts.h"
#include "ccCreateHelpers.h"

#include <string>
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* ResourcesIcon::imageOfKind(int nRewardType)
{
    switch (nRewardType) {
    case 2: return "goods/item/golden.png";
    case 3: return "goods/item/crystal.png";
    case 4: return "goods/item/exp.png";
    case 6: return "goods/item/honour.png";
    case 8: return "goods/item/costvalue.png";
    case 9: return "goods/item/cons.png";
    case 16: return "goods/item/fc.png";
    default: return "";
    }
}

ResourcesIcon* ResourcesIcon::create(int nRewardType)
{
    ResourcesIcon* pIcon = new ResourcesIcon();
    // The base class is named because the init that takes a reward hides the one without
    // arguments.
    const bool bMade = pIcon->CCNode::init();
    if (bMade) pIcon->setIcon(nRewardType);
    return ccAutoreleaseOrDelete(pIcon, bMade);
}

ResourcesIcon* ResourcesIcon::create(FightProtocol::RewardVO* pReward)
{
    ResourcesIcon* pIcon = new ResourcesIcon();
    return ccAutoreleaseOrDelete(pIcon, pIcon->CCNode::init() && pIcon->init(pReward));
}

bool ResourcesIcon::init(FightProtocol::RewardVO* pReward)
{
    setCascadeOpacityEnabled(true);
    // A null reward fails the init, so no icon is made for it.
    if (!pReward) return false;
    setIcon(pReward->rewardType);
    setCorlorRightLabelContent(std::to_string(pReward->count).c_str(), ccc3(255, 255, 255));
    return true;
}

void ResourcesIcon::setIcon(int nRewardType)
{
    const std::string strImage = imageOfKind(nRewardType);
    if (strImage.empty()) CCLOG("ResourcesIcon: reward kind %d has no picture", nRewardType);
    CCSprite* pImage = strImage.empty() ? CCSprite::create() : IconParts::fileSprite(platform + strImage);
    IconParts::replaceChild(this, m_pImage, pImage, 0);
    // The size is set before the picture is placed, since its centre is taken as a fraction of
    // this node.
    setContentSize(pImage->getContentSize());
    pImage->setPosition(IconParts::fractionOf(this, 0.5f, 0.5f));
}

void ResourcesIcon::setCorlorRightLabelContent(const char* pszText, ccColor3B color)
{
    // The label is made on the first call; later calls change its text, colour and scale. Its
    // anchor is the lower right corner, so longer counts grow to the left.
    if (!m_pCountLabel) {
        m_pCountLabel = IconParts::digitLabel("", uiPath + "Common/commonNumber.png", 14, 16, '/');
        m_pCountLabel->setAnchorPoint(CCPoint(1, 0));
        m_pCountLabel->setPosition(IconParts::fractionOf(this, 0.93f, 0.09f));
        addChild(m_pCountLabel, 0);
    }
    m_pCountLabel->setString(pszText ? pszText : "");
    m_pCountLabel->setColor(color);
    // A label 100 wide on a picture 80 wide gets 1 - 20 / 80 - 0.1 = 0.65 and so shows 65 wide.
    const float fLabelWidth = m_pCountLabel->getContentSize().width;
    const float fImageWidth = m_pImage ? m_pImage->getContentSize().width : 0;
    // A count wider than the picture shrinks to fit, a tenth smaller still.
    if (fImageWidth > 0 && fLabelWidth > fImageWidth)
        m_pCountLabel->setScale(1 - (fLabelWidth - fImageWidth) / fImageWidth - 0.1f);
}
