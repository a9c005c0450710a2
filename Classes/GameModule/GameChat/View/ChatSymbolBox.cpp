/*
 * Builds the two scrolling grids of the chat window, one of emoticons and one of backpack goods,
 * and reports the touched cell to a delegate. The shared base makes a background with a cell view
 * on it and sizes both to the rows there are. Each box owns a data source that says how many rows
 * there are and builds the cell for an index. Setup must give the source its cell size and attach
 * it to the view before the first reload, because the layout reads both.
 */
#include "GameModule/GameChat/View/ChatSymbolBox.h"

#include <cmath>
#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameChat/View/ChatOptionBoxes.h"
#include "GameUI/Component/GoodsIcon.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// The products are 78 by 71.5 for an emoticon cell and 102 by 102 for a goods cell.
const CCSize kPhizCell(60 * 1.3f, 55 * 1.3f);
const CCSize kGoodsCell(85 * 1.2f, 85 * 1.2f);
const ccColor3B kEmptyColour = {255, 200, 130};
const int kEmptyFontSize = 23;

// A cell of the size, empty, with its index.
template <class Self>
Self* makeCell(int nIndex, const CCSize& size)
{
    Self* pCell = Self::create();
    pCell->setContentSize(size);
    pCell->setCellIndex(nIndex);
    return pCell;
}

class PhizIconCell : public Cell
{
public:
    CREATE_FUNC(PhizIconCell);
};

class GoodsIconCell : public Cell
{
public:
    // The cell only points at the goods and does not own them; null marks a cell with nothing to
    // pick.
    CREATE_FUNC(GoodsIconCell);
    Goods* m_pGoods = nullptr;
};
}  // namespace

bool ChatSymbolBox::initChatSymbolBox(const CCSize& size)
{
    if (!CCNode::init()) return false;
    m_boxSize = size;
    setContentSize(size);
    m_pBg = chatFrameImage("bg_chat_default.png", size.width, size.height);
    m_pCellView = CellView::create(size);
    m_pCellView->setDelegate(this);
    // With its anchor honoured, the grid is positioned by its centre, so reloadData can centre it
    // on a background whose size changes.
    m_pCellView->ignoreAnchorPointForPosition(false);
    m_pCellView->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pCellView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pBg->addChild(m_pCellView);
    addChild(m_pBg);
    return true;
}

void ChatSymbolBox::setPageTouchEnable(bool bEnable)
{
    m_pCellView->setTouchEnabled(bEnable);
}

// Takes the columns from the box width, then the height from the rows, capped at the box height.
// With goods cells of 102 in a box of 450 by 220, 450 / 102 gives 4 columns; 3 rows would need
// 306, so the view is 450 by 220 and the background 458 by 240.
void ChatSymbolBox::reloadData()
{
    CellViewDataSource* pSource = m_pCellView->getCellViewDataSource();
    const float fCellWidth = pSource->getCellSize().width;
    // A box narrower than one cell still gets one column. This is set before the rows are asked
    // for.
    pSource->setCellNumOfLine(std::max(1, static_cast<int>(std::floor(m_boxSize.width / fCellWidth))));
    const unsigned int nRows = pSource->numberOfCellsInTableView(m_pCellView);
    const CCSize view(m_boxSize.width, std::min(fCellWidth * static_cast<float>(nRows), m_boxSize.height));
    // With no rows the background keeps half the box height, which leaves room for a message.
    const CCSize content = nRows == 0 ? CCSize(m_boxSize.width, m_boxSize.height * 0.5f)
                                      : CCSize(view.width + 8, view.height + 20);
    m_pBg->setContentSize(content);
    m_pBg->setAnchorPoint(ccp(0.5f, 0));
    m_pBg->setPosition(ccp(content.width * 0.5f, -8));
    m_pCellView->setViewSize(view);
    m_pCellView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pCellView->setPosition(ccp(content.width * 0.5f, content.height * 0.5f));
    m_pCellView->reloadData(true);
}

ChatPhizBox* ChatPhizBox::create(const CCSize& size)
{
    // The box is returned autoreleased, so the caller must add it to a parent or retain it to keep
    // it.
    ChatPhizBox* pBox = new ChatPhizBox();
    pBox->initChatPhizBox(size);
    pBox->autorelease();
    return pBox;
}

bool ChatPhizBox::initChatPhizBox(const CCSize& size)
{
    if (!initChatSymbolBox(CCSize(size.width, size.height * 0.5f + 20))) return false;
    m_dataSource.setCellSize(kPhizCell);
    m_pCellView->setDataSource(&m_dataSource);
    reloadData();
    return true;
}

unsigned int ChatPhizBox::DataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return lineCountFor(kPhizCount);
}

Cell* ChatPhizBox::DataSource::cellForIndex(CellView*, int nIndex)
{
    // Indexes past the last emoticon fill up the last row with blank cells, whose index of -1 is
    // what the delegate receives when they are touched.
    if (nIndex >= kPhizCount) return makeCell<PhizIconCell>(-1, getCellSize());
    PhizIconCell* pCell = makeCell<PhizIconCell>(nIndex, getCellSize());
    // Picture names count from 1 and cells from 0, so cell 0 loads phiz_1. If the picture can't be
    // loaded, the cell stays blank but keeps its index.
    CCSprite* pImage = CCSprite::create((uiPath + "Chat/phiz/phiz_" + std::to_string(nIndex + 1) + pngExtension).c_str());
    if (pImage) {
        pImage->setPosition(ccp(getCellSize().width * 0.5f, getCellSize().height * 0.5f));
        pCell->addChild(pImage);
    }
    return pCell;
}

void ChatPhizBox::itemCellTouched(CellView*, Cell* pCell)
{
    Sound::playClick();
    if (m_pDelegate) m_pDelegate->onPhizIconIndex(pCell->getCellIndex());
}

ChatGoodsBox* ChatGoodsBox::create(const CCSize& size)
{
    ChatGoodsBox* pBox = new ChatGoodsBox();
    pBox->initChatGoodsBox(size);
    pBox->autorelease();
    return pBox;
}

bool ChatGoodsBox::initChatGoodsBox(const CCSize& size)
{
    if (!initChatSymbolBox(CCSize(size.width, size.height * 0.5f + 20))) return false;
    m_dataSource.setCellSize(kGoodsCell);
    m_pCellView->setDataSource(&m_dataSource);
    // The label must exist before the reload below, which shows or hides it.
    m_pEmptyLabel = CCLabelTTF::create("", szFontName, kEmptyFontSize);
    m_pEmptyLabel->setColor(kEmptyColour);
    // Nearly the middle of the empty background: for a box height of 220 that spans -8 to 102, and
    // the label sits at 45.
    m_pEmptyLabel->setPosition(ccp(m_boxSize.width * 0.5f, m_boxSize.height * 0.25f - 10));
    addChild(m_pEmptyLabel);
    reloadData();
    return true;
}

// The box picks its empty text by the type and the source picks its goods by it, so both copies
// change together. The grid shows the new type only after reloadData.
void ChatGoodsBox::setGoodsType(int nGoodsType)
{
    m_nGoodsType = nGoodsType;
    m_dataSource.m_nGoodsType = nGoodsType;
}

void ChatGoodsBox::reloadData()
{
    // The list is refilled first, since both the empty message and the row count in the base
    // layout depend on it.
    m_dataSource.refill();
    const bool bEmpty = m_dataSource.m_gridIndexes.empty();
    m_pEmptyLabel->setVisible(bEmpty);
    if (bEmpty)
        m_pEmptyLabel->setString(
            Singleton<LocalString>::instance()->getStringByKey(m_nGoodsType == 0 ? "19_NoItems" : "19_NoEquips"));
    ChatSymbolBox::reloadData();
}

void ChatGoodsBox::DataSource::refill()
{
    // Clearing first means that an unknown type or a missing backpack gives an empty grid, not the
    // previous goods.
    m_gridIndexes.clear();
    if (m_nGoodsType != 0 && m_nGoodsType != 1) return;
    GridBackpack* pPackage = Singleton<BackpackManager>::instance()->getCurrentPackage();
    if (pPackage) pPackage->getGridIndexOfGoodsByType(m_nGoodsType, m_gridIndexes);
}

unsigned int ChatGoodsBox::DataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return lineCountFor(static_cast<unsigned int>(m_gridIndexes.size()));
}

Cell* ChatGoodsBox::DataSource::cellForIndex(CellView*, int nIndex)
{
    GoodsIconCell* pCell = makeCell<GoodsIconCell>(nIndex, getCellSize());
    // The rest of the last row gets cells without goods.
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_gridIndexes.size()) return pCell;
    // The indexes and the goods come from the same package.
    GridBackpack* pPackage = Singleton<BackpackManager>::instance()->getCurrentPackage();
    pCell->m_pGoods = pPackage ? pPackage->getGoodsByGridIndex(m_gridIndexes[static_cast<size_t>(nIndex)]) : nullptr;
    // With no backpack, or no goods at that grid index, the cell stays in place without an icon
    // and ignores touches.
    if (!pCell->m_pGoods) return pCell;
    GoodsIcon* pIcon = GoodsIcon::create(pCell->m_pGoods);
    pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
    pIcon->setPosition(ccp(getCellSize().width * 0.5f, getCellSize().height * 0.5f));
    pCell->addChild(pIcon);
    return pCell;
}

void ChatGoodsBox::itemCellTouched(CellView*, Cell* pCell)
{
    // An empty cell holds no goods: nothing to link.
    GoodsIconCell* pGoodsCell = dynamic_cast<GoodsIconCell*>(pCell);
    // The check comes before the sound, so an empty cell stays silent.
    if (!pGoodsCell || !pGoodsCell->m_pGoods) return;
    Sound::playClick();
    if (m_pDelegate) m_pDelegate->onGoodsIcon(pGoodsCell->m_pGoods);
}
