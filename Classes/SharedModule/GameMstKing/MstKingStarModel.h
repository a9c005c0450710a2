#ifndef SHAREDMODULE_GAMEMSTKING_MSTKINGSTARMODEL_H
#define SHAREDMODULE_GAMEMSTKING_MSTKINGSTARMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/PairKeyIndex.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordTable.h"

// A row of "MstKingStarConfig": one star level of one king, which is also one of its skins.
class MstKingStarVo : public cocos2d::CCObject
{
public:
    explicit MstKingStarVo(const RecordRow& row) { readFields(row); }

    // Also the skin id.
    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nHeroId, HeroId, "heroId"),
                  (int, m_nStar, Star, "star"),
                  // Goods of the rise to the next star; empty on the top star.
                  (TableText, m_strCostItems, CostItems, "costItems"),
                  // Money type and amount entries: 2 gold, 3 crystal.
                  (TableText, m_strCostMoneys, CostMoneys, "costMoneys"),
                  (int, m_nAddAttribute, AddAttribute, "addAttribute"),
                  (TableText, m_strSkinPaint, SkinPaint, "skinPaint"),
                  (TableText, m_strModel, Model, "model"),
                  // A head-icon number as text.
                  (TableText, m_strHeadIcon, HeadIcon, "head"),
                  (TableText, m_strEyes, Eyes, "eyes"))
    virtual void setStar(int nStar) { m_nStar = nStar; }

    int getConStoneId() const;
    int getConStoneNum() const;
};

// The table of "MstKingStarConfig", also by king and star.
class MstKingStarTable : public RecordTable<MstKingStarTable, MstKingStarVo>
{
public:
    using RecordTable::RecordTable;
    static MstKingStarTable* sharedTable();

    void indexFurther(MstKingStarVo* pRow, int nId) override;
    // Null when no row has the key text.
    MstKingStarVo* indexRecordForKey(const std::string& strKey);
    // Null, logged with the table and id, when no row has the skin id.
    MstKingStarVo* indexMstKingSkinVoByBaseId(int nSkinId);
    // Null when the king has no row of that star.
    MstKingStarVo* indexRecord(int nKingId, int nStar) const { return m_byKingAndStar.find(nKingId, nStar); }

private:
    PairKeyIndex<MstKingStarVo> m_byKingAndStar;
};

#endif
