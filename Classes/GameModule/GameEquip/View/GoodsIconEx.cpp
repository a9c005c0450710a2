/*
 * Extends the goods icon with two children laid over it: a translucent black layer, hidden at
 * first, and a green count in the lower right corner. Callers reach both through the getters to
 * mark a shortage.
 */
#include "GameModule/GameEquip/View/GoodsIconEx.h"

#include <string>

#include "cocos2d.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const GLubyte kDimOpacity = 180;
const float kNumFontSize = 23;
}  // namespace

GoodsIconEx* GoodsIconEx::create(GoodsVo* pGoodsVo)
{
    GoodsIconEx* pIcon = new GoodsIconEx();
    pIcon->init(pGoodsVo);
    pIcon->autorelease();
    return pIcon;
}

bool GoodsIconEx::init(GoodsVo* pGoodsVo)
{
    // The base init comes first because the layer and the label are sized and placed from the
    // content size read next.
    GoodsIcon::init(pGoodsVo);
    const CCSize size = getContentSize();
    m_pDimLayer = CCLayerColor::create(ccc4(0, 0, 0, kDimOpacity), size.width, size.height);
    // A CCLayer ignores its anchor point by default; with that off, the centre anchor and the
    // half-size position make the layer cover the icon exactly.
    m_pDimLayer->ignoreAnchorPointForPosition(false);
    m_pDimLayer->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pDimLayer->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_pDimLayer->setVisible(false);
    addChild(m_pDimLayer);
    m_pNumLabel = CCLabelTTF::create("1", "微软雅黑", kNumFontSize);
    m_pNumLabel->setAnchorPoint(CCPoint(1, 0));
    // In the corner inside the quality frame, off its border.
    m_pNumLabel->setPosition(CCPoint(size.width * 0.84f, size.height * 0.16f));
    m_pNumLabel->setColor(ccc3(0, 255, 0));
    addChild(m_pNumLabel);
    return true;
}

void GoodsIconEx::setNum(int nCount)
{
    if (m_pNumLabel) m_pNumLabel->setString(std::to_string(nCount).c_str());
}
