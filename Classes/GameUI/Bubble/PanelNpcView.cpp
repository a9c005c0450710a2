/*
 * Draws the character picture for a panel, with a speech bubble that answers taps. init looks up
 * the panel's row, builds the sprite and hangs the bubble on it. A touch accepted by ccTouchBegan
 * reaches ccTouchEnded, which asks BubbleManager for a line by touch area and starts a timer that
 * ends in closeBubble. As the bubble is the sprite's child, setNpcScale has to undo the sprite's
 * scale on it.
 */
#include "GameUI/Bubble/PanelNpcView.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/BubbleVo.h"
#include "GameData/PanelNpcVo.h"
#include "GameUI/Bubble/BubbleManager.h"
#include "GameUI/Bubble/BubbleView.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const float kBubbleShowSeconds = 4.0f;
// Fractions of the picture's size, from its left-bottom corner: in a 200 x 300 picture the bubble
// sits at (60, 240).
const CCPoint kBubbleAt(0.3f, 0.8f);
// For a negative x scale. The sprite flips about its middle, so 0.8 of the width is drawn 0.2 from
// the left.
const CCPoint kMirroredBubbleAt(0.8f, 0.8f);
}  // namespace

PanelNpcView::PanelNpcView() : m_nPanelId(0), m_pNpcSprite(NULL), m_pBubble(NULL), m_bTouchEnable(true) {}

PanelNpcView* PanelNpcView::create(int nPanelId)
{
    PanelNpcView* pView = new PanelNpcView();
    if (!pView->init(nPanelId)) {
        delete pView;
        return NULL;
    }
    pView->autorelease();
    return pView;
}

PanelNpcView* PanelNpcView::createInBox(int nPanelId, cocos2d::ui::Widget* pBox)
{
    PanelNpcView* pView = create(nPanelId);
    // Without a box the view comes back with no parent; it is autoreleased, so the caller has to
    // add it somewhere to keep it.
    if (!pView || !pBox) return pView;
    const CCSize box = pBox->getSize();
    pView->setPosition(ccp(box.width / 2, box.height / 2));
    pBox->addNode(pView);
    return pView;
}

bool PanelNpcView::init(int nPanelId)
{
    m_nPanelId = nPanelId;
    PanelNpcTable* pTable = PanelNpcTable::sharedTable();
    PanelNpcVo* pVo = pTable ? pTable->indexPncVoByBaseId(nPanelId) : NULL;
    // A panel without its row shows no figure; the panel itself goes on.
    if (!pVo) {
        CCLog("PanelNpcView: panel %d has no PanelNpcConfig row (pVo)", nPanelId);
        return false;
    }
    m_pNpcSprite = CCSprite::create((goodsPath + "npc/" + pVo->getNpcId() + pngExtension).c_str());
    if (!m_pNpcSprite) {
        CCLog("PanelNpcView: panel %d: picture %s is missing", nPanelId, pVo->getNpcId().c_str());
        return false;
    }
    const CCSize size = m_pNpcSprite->getContentSize();
    setContentSize(size);
    setAnchorPoint(ccp(0.5f, 0.5f));
    m_pNpcSprite->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pNpcSprite->setPosition(ccp(size.width / 2, size.height / 2));
    addChild(m_pNpcSprite);

    m_pBubble = BubbleView::create();
    m_pBubble->setType(nPanelId);
    m_pBubble->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pBubble->setPosition(ccp(size.width * kBubbleAt.x, size.height * kBubbleAt.y));
    m_pNpcSprite->addChild(m_pBubble);

    setNpcScale(1, 0);
    m_pBubble->showBubble(0);
    if (!CCNode::init()) return false;
    // Offered touches by the scene's router, as drawn: hidden, or on a board behind another, it takes none.
    setTouchEnabled(true);
    return true;
}

void PanelNpcView::setNpcScale(float fScaleX, float fScaleY)
{
    if (!m_pNpcSprite) return;
    // Done before the zero test: (2, 0) becomes (2, 2), while (0, 2) and (0, 0) are ignored. Past
    // that test neither divisor below can be 0.
    if (fScaleY == 0) fScaleY = fScaleX;
    if (fScaleX == 0) {
        CCLog("PanelNpcView: scale 0 ignored");
        return;
    }
    m_pNpcSprite->setScaleX(fScaleX);
    m_pNpcSprite->setScaleY(fScaleY);
    // The inverse cancels the parent's scale, sign included: a sprite at -0.5 gives the bubble -2,
    // and the product 1 keeps its text readable.
    m_pBubble->setScaleX(1 / fScaleX);
    m_pBubble->setScaleY(1 / fScaleY);
    const CCPoint& at = fScaleX < 0 ? kMirroredBubbleAt : kBubbleAt;
    const CCSize& size = m_pNpcSprite->getContentSize();
    m_pBubble->setPosition(ccp(size.width * at.x, size.height * at.y));
}

void PanelNpcView::onExit()
{
    // The pending close would keep a figure that left alive for 4 seconds.
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(PanelNpcView::closeBubble),
                                                                     this);
    // With the timer gone nothing else would hide the line, and the figure would come back still
    // showing it.
    m_pBubble->showBubble(0);
    CCNode::onExit();
}

bool PanelNpcView::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    return m_bTouchEnable && Utils::isHitCCNodeTarget(m_pNpcSprite, pTouch->getLocation());
}

void PanelNpcView::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    const CCPoint origin = m_pNpcSprite->convertToWorldSpace(CCPointZero);
    const CCSize& size = getContentSize();
    const CCRect upper(origin.x - size.width / 2, origin.y + size.height / 2, size.width, size.height / 2);
    const ClickBubbleArea eArea = upper.containsPoint(pTouch->getLocation()) ? kClickBubbleAreaUpper
                                                                               : kClickBubbleAreaLower;
    BubbleVo* pLine = Singleton<BubbleManager>::instance()->getBubbleByClickArea(m_nPanelId, eArea);
    // Without a matching line the bubble keeps what it shows, yet the timer below still starts
    // over.
    if (pLine) m_pBubble->showBubble(pLine->getId());

    CCScheduler* pScheduler = CCDirector::sharedDirector()->getScheduler();
    // Scheduling a selector that is already scheduled would not reset its elapsed time. Removing
    // it first does: taps at 0 and 3 seconds close the bubble at 7.
    pScheduler->unscheduleSelector(schedule_selector(PanelNpcView::closeBubble), this);
    pScheduler->scheduleSelector(schedule_selector(PanelNpcView::closeBubble), this, kBubbleShowSeconds, false);
}

void PanelNpcView::closeBubble(float)
{
    // The timer was scheduled to repeat, so it has to be removed here to fire just once per tap.
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(PanelNpcView::closeBubble),
                                                                     this);
    m_pBubble->showBubble(0);
}
