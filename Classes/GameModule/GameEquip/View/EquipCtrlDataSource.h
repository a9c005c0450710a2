#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLDATASOURCE_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLDATASOURCE_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"

class EquipMo;
class Goods;

// The enhancement lists' order: worn pieces first, the role's before the pets', else the stronger first.
// A strict weak ordering.
bool equipMoSortForCtrl(const EquipMo* pFirst, const EquipMo* pSecond);

// The pieces a list shows, retained: a backpack push may free a piece while a list still shows it.
class EquipPieceList
{
public:
    EquipPieceList() = default;
    EquipPieceList(const EquipPieceList&) = delete;
    EquipPieceList& operator=(const EquipPieceList&) = delete;
    ~EquipPieceList() { assign({}); }

    void assign(const std::vector<EquipMo*>& pieces);
    const std::vector<EquipMo*>& pieces() const { return m_pieces; }
    int size() const { return static_cast<int>(m_pieces.size()); }
    // Null out of range.
    EquipMo* at(int nIndex) const;
    // By goods id; -1 when absent.
    int indexOf(const EquipMo* pPiece) const;

private:
    std::vector<EquipMo*> m_pieces;
};

// A list of pieces, a row of one enhancement cell each; the lists differ in how a row is marked.
class EquipPieceDataSource : public cocos2d::extension::CCTableViewDataSourceEx
{
public:
    static constexpr float kCellWidth = 314.0f;
    static constexpr float kCellHeight = 100.0f;

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx* pTable) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;

    EquipPieceList& list() { return m_list; }
    const EquipPieceList& list() const { return m_list; }

private:
    EquipPieceList m_list;
};

// The rows of the upgrade list: the backpack's and then the worn pieces that can be enhanced, in the
// enhancement order, with the chosen row.
class EquipCtrlUpgradeDataSource : public EquipPieceDataSource
{
public:
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int uIndex) override;
    virtual int getSelectIndex() const { return m_nSelectIndex; }
    virtual void setSelectIndex(int nIndex) { m_nSelectIndex = nIndex; }

    // Rebuilds the list from the packages.
    void updateSelectSource();
    // Appends the enhanceable pieces among the goods; anything else is left out.
    static void getTargetEquipMoList(const std::vector<Goods*>& goods, std::vector<EquipMo*>& out);

private:
    int m_nSelectIndex = -1;
};

// The transfer list: the rows say which piece fills the active side and which may not.
class EquipCtrlTransferDataSource : public EquipCtrlUpgradeDataSource
{
public:
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int uIndex) override;
};

// The refine list: the upgrade list's pieces with their refine levels.
class EquipCtrlRefineDataSource : public EquipCtrlUpgradeDataSource
{
public:
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int uIndex) override;
};

// The smelt list: the backpack's pieces, the selected marked and, with a full selection, the rest dimmed.
class EquipCtrlSmeltDataSource : public EquipPieceDataSource
{
public:
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int uIndex) override;
};

#endif
