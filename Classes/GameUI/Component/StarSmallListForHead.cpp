/*
 * Fills a row with small stars whose cells are recycled through one static pool. setStarCount
 * parks the present cells through removeStar, fetches the needed ones through createSmallStar,
 * then lays out the row and fits this node to it. m_pStars lists the cells in use and m_pStarRow
 * is their parent, so both have to change together. The pool has no lock, so rows must be used
 * from one thread.
 */
#include "GameUI/Component/StarSmallListForHead.h"

#include "GameUI/Component/IconParts.h"
#include "ccCreateHelpers.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const float kStarSpacing = -8.0f;
}  // namespace GAME_UNITY_ID

}  // namespace

StarSmallCell* StarSmallCell::create()
{
    StarSmallCell* pCell = new StarSmallCell();
    return ccAutoreleaseOrDelete(pCell, pCell->init());
}

bool StarSmallCell::init()
{
    if (!CCNode::init()) return false;
    CCSprite* pStar = IconParts::frameSprite("icon_star_small.png");
    addChild(pStar);
    // A plain node has no size of its own; the cell takes the star's so that a row can be laid out
    // from it.
    setContentSize(pStar->getContentSize());
    return true;
}

StarSmallListForHead::StarSmallListForHead() : m_pStarRow(nullptr), m_pStars(nullptr)
{
}

StarSmallListForHead::~StarSmallListForHead()
{
    // The list is null when init failed early, and then there is nothing to park. Otherwise the
    // cells go to the pool before the list is released. A removeStar overridden in a subclass is
    // not reached from this destructor.
    if (m_pStars) {
        removeAllStars();
        m_pStars->release();
    }
}

CCArray* StarSmallListForHead::sharedPool()
{
    // Kept for the life of the process, as the cells in it are.
    static CCArray* s_pStarPool = nullptr;
    if (!s_pStarPool) {
        s_pStarPool = CCArray::create();
        // create returns an autoreleased array, which would be freed without this reference.
        s_pStarPool->retain();
    }
    return s_pStarPool;
}

unsigned int StarSmallListForHead::getPoolCount()
{
    return sharedPool()->count();
}

bool StarSmallListForHead::init()
{
    if (!CCAlignNode::init()) return false;
    m_pStarRow = CCAlignNode::create();
    m_pStarRow->setAlignMode(kNodeAlignTop);
    addChild(m_pStarRow, 2);
    m_pStars = CCArray::create();
    m_pStars->retain();
    return true;
}

StarSmallCell* StarSmallListForHead::createSmallStar()
{
    CCArray* pPool = sharedPool();
    StarSmallCell* pCell = nullptr;
    if (pPool->count() > 0) {
        pCell = static_cast<StarSmallCell*>(pPool->objectAtIndex(0));
        // The row takes its reference before the pool drops its own; the other way round the cell
        // could be freed in between.
        m_pStarRow->addChild(pCell);
        pPool->removeObjectAtIndex(0);
    } else {
        pCell = StarSmallCell::create();
        m_pStarRow->addChild(pCell);
    }
    pCell->setAnchorPoint(CCPointZero);
    m_pStars->addObject(pCell);
    return pCell;
}

void StarSmallListForHead::removeStar(StarSmallCell* pCell)
{
    if (!pCell) return;
    // The pool takes its reference before the row lets go of the cell.
    sharedPool()->addObject(pCell);
    m_pStars->removeObject(pCell);
    // Cleanup stops the actions of the cell, so the next row gets it idle.
    m_pStarRow->removeChild(pCell, true);
}

void StarSmallListForHead::removeAllStars()
{
    while (m_pStars->count() > 0) {
        // Index 0 is read each time because removeStar takes the cell out of the list and the rest
        // move up.
        StarSmallCell* pStarCell = dynamic_cast<StarSmallCell*>(m_pStars->objectAtIndex(0));
        CCAssert(pStarCell, "pStarCell");
        if (!pStarCell) {
            m_pStars->removeObjectAtIndex(0);
            continue;
        }
        removeStar(pStarCell);
    }
    m_pStars->removeAllObjects();
}

void StarSmallListForHead::setStarCount(int nCount)
{
    // Parking comes first so that the same cells can be used again: going from 5 stars to 3 with
    // an empty pool parks five, takes three back and leaves two spare.
    removeAllStars();
    for (int i = 0; i < nCount; ++i) createSmallStar();
    m_pStarRow->alignItemsHorizontallyWithPadding(GAME_UNITY_ID::kStarSpacing, true);
    autoAdjustStarBg();
}

void StarSmallListForHead::autoAdjustStarBg()
{
    setContentSize(m_pStarRow->getContentSize());
    m_pStarRow->setAnchorPoint(CCPointZero);
    m_pStarRow->setPosition(CCPoint(0, getContentSize().height / 2));
}

unsigned int StarSmallListForHead::getStarCount() const
{
    return m_pStars ? m_pStars->count() : 0;
}
