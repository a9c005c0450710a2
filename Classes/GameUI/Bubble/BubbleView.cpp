#include "GameUI/Bubble/BubbleView.h"

#include "Common/Singleton.h"
#include "Common/Units/RowText.h"
#include "GameData/BubbleVo.h"
#include "GameUI/Bubble/BubbleManager.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const float kTextWidth = 148;
}  // namespace GAME_UNITY_ID

const ccColor3B gLightColor = {204, 184, 143};
const float kBgWidth = 160;
const float kBgMinHeight = 100;
// Texts lower than this fit the least background; higher ones get this margin around them.
const float kTallTextHeight = 60;
const float kBgMargin = 40;
// A text of the caller's may be another player's (an arena slogan): at most this many lines of the
// text's width, and this many characters before any layout, ending with an ellipsis when cut. Three
// lines grow the background but a little, clear of the captions above a figure.
const int kMostLines = 3;
const int kMostChars = 80;
}  // namespace

BubbleView::BubbleView() : m_nCurId(0), m_nMstId(0), m_pLabel(NULL), m_pBg(NULL), m_eType(0) {}

BubbleView::~BubbleView()
{
    CC_SAFE_RELEASE(m_pLabel);
}

BubbleView* BubbleView::create(float fUnused)
{
    BubbleView* pView = new BubbleView();
    pView->init(fUnused);
    pView->autorelease();
    return pView;
}

bool BubbleView::init(float)
{
    if (!CCNode::init()) return false;
    m_pLabel = ComponentFactory::createLabelTTF("", ccp(72, 59), gLightColor, 18, kCCTextAlignmentCenter);
    m_pLabel->setVerticalAlignment(kCCVerticalTextAlignmentCenter);
    m_pLabel->setDimensions(CCSizeMake(GAME_UNITY_ID::kTextWidth, 0));
    m_pLabel->setAnchorPoint(ccp(0.5f, 1.0f));
    m_pLabel->retain();
    return true;
}

void BubbleView::showBubble(int nId)
{
    setVisible(nId != 0);
    if (nId == m_nCurId) return;
    m_nCurId = nId;
    if (nId == 0) return;
    BubbleVo* pVo = Singleton<BubbleManager>::instance()->getBubbleVoById(nId);
    CCAssert(pVo, "pVo");
    if (!pVo) return;
    m_pLabel->setString(pVo->getContent().c_str());
    autoAdjustBg();
}

void BubbleView::showBubble(const std::string& strText)
{
    m_pLabel->setString("A");
    const float fLine = m_pLabel->getContentSize().height;
    RowText::fitBody(m_pLabel, strText, kMostChars, CCSize(GAME_UNITY_ID::kTextWidth, fLine * kMostLines + 0.5f));
    autoAdjustBg();
}

void BubbleView::autoAdjustBg()
{
    m_pLabel->removeFromParentAndCleanup(false);
    if (m_pBg) m_pBg->removeFromParent();
    m_pBg = NULL;
    const float fTextHeight = m_pLabel->getContentSize().height;
    const float fHeight = fTextHeight < kTallTextHeight ? kBgMinHeight : fTextHeight + kBgMargin;
    m_pBg = ComponentFactory::createImage("bg_bubble.png", kBgWidth, fHeight);
    if (!m_pBg) {
        // Without its picture the text still shows, where the background would have held it.
        CCLog("BubbleView: sprite frame bg_bubble.png is not loaded");
        m_pLabel->setPosition(ccp(0, fHeight * 0.9f));
        addChild(m_pLabel);
        return;
    }
    m_pBg->setAnchorPoint(ccp(0.5f, 0));
    m_pBg->setPosition(ccp(m_pBg->getContentSize().width / 2, 0));
    addChild(m_pBg);
    m_pBg->addChild(m_pLabel);
    m_pLabel->setPosition(ccp(m_pBg->getContentSize().width / 2, m_pBg->getContentSize().height * 0.9f));
}
