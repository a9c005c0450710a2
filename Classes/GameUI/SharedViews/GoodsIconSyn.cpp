/*
 * Draws one material as a stack of background, item picture and quality frame, with a count over
 * them. init builds the stack and takes the icon's size from the background; setNum places its
 * label by that size and its shortage mark on the picture, so it has to come after init. Each
 * setNum call replaces the label and mark of the one before.
 */
#include "GameUI/SharedViews/GoodsIconSyn.h"

#include <string>

#include "Common/Common.h"
#include "Common/Units/RetainInto.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/Component/CommonWidgetFrames.h"
#include "cocos2d.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// The background and the picture are added at the default order 0, so the quality frame covers
// them and the digits cover the frame. kShortMarkZ counts among the picture's children when there
// is a picture.
const int kFrameZ = 3;
const int kLabelZ = 4;
const int kShortMarkZ = 10;
const unsigned int kDigitWidth = 12;
const unsigned int kDigitHeight = 15;
// The mark of a short count lives in the equipment sheets, which not every board that shows the icon loads.
const char* const kShortMarkSheet = "Equip/EquipSynthesis0";
const char* const kShortMarkFrame = "grid_item.png";

const char* qualityFrame(int nQuality)
{
    static const char* const kFrames[] = {"quality_1.png", "quality_1.png", "quality_2.png",
                                          "quality_3.png", "quality_4.png", "quality_5.png"};
    // Qualities 0 and 1 share a frame, and a value outside 0 to 5 gets that frame too, so the
    // table is never read past its ends.
    return nQuality >= 0 && nQuality <= 5 ? kFrames[nQuality] : kFrames[0];
}

}  // namespace

GoodsIconSyn::GoodsIconSyn() = default;

GoodsIconSyn::~GoodsIconSyn()
{
    CC_SAFE_RELEASE(m_pGoodsVo);
}

GoodsIconSyn* GoodsIconSyn::create(GoodsVo* pGoodsVo)
{
    GoodsIconSyn* pIcon = new GoodsIconSyn();
    pIcon->init(pGoodsVo);
    pIcon->autorelease();
    return pIcon;
}

bool GoodsIconSyn::init(GoodsVo* pGoodsVo)
{
    // The icon keeps its own reference to the goods, given up in the destructor; getGoodsVo can
    // return them as long as the icon lives.
    retainInto(m_pGoodsVo, pGoodsVo);
    m_pFrameBg = CCSprite::createWithSpriteFrameName("grid_equip.png");
    if (m_pFrameBg) {
        m_pFrameBg->setAnchorPoint(CCPointZero);
        addChild(m_pFrameBg);
        setContentSize(m_pFrameBg->getContentSize());
    }
    const CCPoint centre(getContentSize().width / 2, getContentSize().height / 2);
    // Without goods the icon still gets its background and the lowest quality frame, and
    // m_pSynImage stays null, which setNum allows for.
    if (pGoodsVo) {
        m_pSynImage = CCSprite::create((goodsPath + "item/" + pGoodsVo->getImage() + pngExtension).c_str());
        if (m_pSynImage) {
            m_pSynImage->setPosition(centre);
            addChild(m_pSynImage);
        }
    }
    CCSprite* pQuality = CCSprite::createWithSpriteFrameName(qualityFrame(pGoodsVo ? pGoodsVo->getQuality() : 0));
    if (pQuality) {
        pQuality->setPosition(centre);
        addChild(pQuality, kFrameZ);
    }
    return true;
}

void GoodsIconSyn::setNum(int nHave, int nNeed, bool)
{
    if (m_pNumLabel) m_pNumLabel->removeFromParent();
    if (m_pShortMark) m_pShortMark->removeFromParent();
    // Cleared at once, because either node may not be created again below and the getters must not
    // return a removed one.
    m_pNumLabel = nullptr;
    m_pShortMark = nullptr;
    m_nNeed = nNeed;
    // Holding exactly the needed number is enough: 3/3 is white without a mark, 2/3 is red with
    // one.
    const bool bEnough = nHave >= nNeed;
    const std::string strDigits = uiPath + "Common/" + (bEnough ? "white_nums.png" : "red_nums.png");
    if (!bEnough) {
        // The sheet has to be loaded first, since the sprite is looked up by frame name in the
        // shared frame cache.
        loadSheetForFrame(kShortMarkSheet, kShortMarkFrame);
        m_pShortMark = CCSprite::createWithSpriteFrameName(kShortMarkFrame);
        if (m_pShortMark) {
            m_pShortMark->setPosition(
                m_pSynImage ? CCPoint(m_pSynImage->getContentSize().width / 2, m_pSynImage->getContentSize().height / 2)
                            : CCPointZero);
            if (m_pSynImage) {
                m_pSynImage->addChild(m_pShortMark, kShortMarkZ);
            } else {
                addChild(m_pShortMark, kShortMarkZ);
            }
        }
    }
    const std::string strText = std::to_string(nHave) + "/" + std::to_string(nNeed);
    // The atlas starts at '/', the character just before '0' in ASCII, so the slash is tile 0 and
    // the digit 2 is tile 3.
    m_pNumLabel = CCLabelAtlas::create(strText.c_str(), strDigits.c_str(), kDigitWidth, kDigitHeight, '/');
    if (!m_pNumLabel) return;
    // Anchored at its lower right corner, so longer counts grow to the left and the right end
    // stays at 84% of the icon's width.
    m_pNumLabel->setAnchorPoint(CCPoint(1, 0));
    m_pNumLabel->setPosition(CCPoint(getContentSize().width * 0.84f, getContentSize().height * 0.16f));
    addChild(m_pNumLabel, kLabelZ);
}

void GoodsIconSyn::showFrameBg(bool bShow)
{
    if (m_pFrameBg) m_pFrameBg->setVisible(bShow);
}
