/*
 * Feeds the equipment lists of the enhancement tabs: it collects the pieces, orders them and
 * builds the marked rows. updateSelectSource gathers enhanceable pieces from two packages, sorts
 * them and hands them to an EquipPieceList, which holds a reference to each piece it shows. When
 * the table asks for a row, cellAt reuses or creates a cell of the right class and draws the
 * piece, then the data source sets the marks. Upgrade and refine rows take the selected mark from
 * the stored index, while transfer and smelt rows ask EquipManager.
 */
#include "GameModule/GameEquip/View/EquipCtrlDataSource.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/View/EquipCtrlCompCell.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

template <class Cell>
Cell* newCell()
{
    Cell* pCell = new Cell();
    return createDeletedOnFailure(pCell, pCell->init());
}

// A recycled or new cell of the class showing the row's piece.
template <class Cell>
Cell* cellAt(CCTableViewEx* pTable, const EquipPieceList& list, unsigned int uIndex)
{
    // An empty queue and a queued cell of another class both give null here, and either way a new
    // cell is made.
    Cell* pCell = dynamic_cast<Cell*>(pTable->dequeueCell());
    if (!pCell) pCell = newCell<Cell>();
    if (!pCell) return nullptr;
    pCell->setTargetEquipMo(list.at(static_cast<int>(uIndex)));
    pCell->updateEquipDetail();
    return pCell;
}

void setMarks(EquipCtrlCompCell* pCell, bool bSelected, bool bForbidden)
{
    if (!pCell) return;
    pCell->getSelectImage()->setVisible(bSelected);
    pCell->getForbidImage()->setVisible(bForbidden);
}

}  // namespace

// Wearing decides first, then the lower unit type among worn pieces, then the higher fight
// capacity. A worn piece of capacity 50 thus precedes an unworn one of 900. Equal pieces compare
// false both ways, as std::sort requires, so the comparisons must stay strict.
bool equipMoSortForCtrl(const EquipMo* pFirst, const EquipMo* pSecond)
{
    const bool bFirstWorn = pFirst->getDeressingId() != 0;
    const bool bSecondWorn = pSecond->getDeressingId() != 0;
    if (bFirstWorn != bSecondWorn) return bFirstWorn;
    if (bFirstWorn && pFirst->getUnitType() != pSecond->getUnitType())
        return pFirst->getUnitType() < pSecond->getUnitType();
    return pFirst->getFightCapacity() > pSecond->getFightCapacity();
}

// The new pieces are retained before the old ones are released; otherwise a piece in both lists
// could be freed in between. Entries must not be null. An empty vector just releases what was
// held, which is how the destructor uses it.
void EquipPieceList::assign(const std::vector<EquipMo*>& pieces)
{
    for (EquipMo* pPiece : pieces) pPiece->retain();
    std::vector<EquipMo*> old;
    old.swap(m_pieces);
    m_pieces = pieces;
    for (EquipMo* pPiece : old) pPiece->release();
}

EquipMo* EquipPieceList::at(int nIndex) const
{
    return nIndex >= 0 && nIndex < size() ? m_pieces[nIndex] : nullptr;
}

// Matching by id as well as by pointer finds a piece again when another object now stands for the
// same goods.
int EquipPieceList::indexOf(const EquipMo* pPiece) const
{
    if (!pPiece) return -1;
    for (int i = 0; i < size(); ++i)
        if (m_pieces[i] == pPiece || m_pieces[i]->getId() == pPiece->getId()) return i;
    return -1;
}

CCSize EquipPieceDataSource::cellSizeForTable(CCTableViewEx*)
{
    return CCSize(kCellWidth, kCellHeight);
}

unsigned int EquipPieceDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return static_cast<unsigned int>(m_list.size());
}

CCTableViewCell* EquipCtrlUpgradeDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int uIndex)
{
    EquipCtrlCompCell* pCell = cellAt<EquipCtrlCompCell>(pTable, list(), uIndex);
    // The mark is worked out only when a row is drawn, so a changed index shows once the row is
    // redrawn. The initial index of -1 matches no row.
    setMarks(pCell, static_cast<int>(uIndex) == m_nSelectIndex, false);
    return pCell;
}

void EquipCtrlUpgradeDataSource::updateSelectSource()
{
    std::vector<EquipMo*> pieces;
    BackpackManager* pBackpacks = Singleton<BackpackManager>::instance();
    for (int nPackage : {kPackageMain, kPackageDressed}) {
        GridBackpack* pPackage = pBackpacks->getPackage(nPackage);
        if (!pPackage) continue;
        std::vector<Goods*> goods;
        pPackage->getGoodsByType(kGoodsTypeEquip, goods);
        getTargetEquipMoList(goods, pieces);
    }
    // The sort covers both packages together, so the order in which they were read does not decide
    // the rows.
    std::sort(pieces.begin(), pieces.end(), equipMoSortForCtrl);
    list().assign(pieces);
}

void EquipCtrlUpgradeDataSource::getTargetEquipMoList(const std::vector<Goods*>& goods, std::vector<EquipMo*>& out)
{
    for (Goods* pGoods : goods) {
        EquipMo* pPiece = dynamic_cast<EquipMo*>(pGoods);
        if (!pPiece) {
            CCLog("EquipCtrlUpgradeDataSource: an equipment entry of the package is no piece; left out");
            continue;
        }
        EquipVo* pVo = dynamic_cast<EquipVo*>(pPiece->getGoodsVo());
        if (pVo && pVo->getStrengthen()) out.push_back(pPiece);
    }
}

CCTableViewCell* EquipCtrlTransferDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int uIndex)
{
    EquipCtrlCompCellTransfer* pCell = cellAt<EquipCtrlCompCellTransfer>(pTable, list(), uIndex);
    EquipMo* pPiece = list().at(static_cast<int>(uIndex));
    // Several tests live in EquipManager rather than in the index, because this mark follows the
    // transfer choice, not a single chosen row.
    setMarks(pCell, Singleton<EquipManager>::instance()->checkEquipMoTransferSelected(pPiece),
             !Singleton<EquipManager>::instance()->checkEquipMoTransferSelectable(pPiece));
    return pCell;
}

CCTableViewCell* EquipCtrlRefineDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int uIndex)
{
    EquipCtrlCompCellRefine* pCell = cellAt<EquipCtrlCompCellRefine>(pTable, list(), uIndex);
    setMarks(pCell, static_cast<int>(uIndex) == getSelectIndex(), false);
    return pCell;
}

CCTableViewCell* EquipCtrlSmeltDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int uIndex)
{
    EquipCtrlCompCell* pCell = cellAt<EquipCtrlCompCell>(pTable, list(), uIndex);
    EquipMo* pPiece = list().at(static_cast<int>(uIndex));
    // The null test keeps a row without a piece from being dimmed.
    setMarks(pCell, Singleton<EquipManager>::instance()->checkEquipMoInSmeltList(pPiece),
             pPiece && !Singleton<EquipManager>::instance()->checkEquipMoSameLevelAndQualityWithSelectList(pPiece));
    return pCell;
}
