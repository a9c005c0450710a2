#ifndef GAMEMODULE_GAMEMSTKING_MSTKINGSTARMODEL_H
#define GAMEMODULE_GAMEMSTKING_MSTKINGSTARMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/PairKeyIndex.h"
#include "GameData/RecordTable.h"

// A row of "MstKingStarConfig": one star level of one king, which is also one of its skins.
class MstKingStarVo : public cocos2d::CCObject
{
public:
    explicit MstKingStarVo(const RecordRow& row);

    // Also the skin id.
    virtual int getId() const { return m_nId; }
    virtual int getHeroId() const { return m_nHeroId; }
    virtual int getStar() const { return m_nStar; }
    virtual void setStar(int nStar) { m_nStar = nStar; }
    // Goods of the rise to the next star; empty on the top star.
    virtual std::string getCostItems() const { return m_strCostItems; }
    // Money type and amount entries: 2 gold, 3 crystal.
    virtual std::string getCostMoneys() const { return m_strCostMoneys; }
    virtual int getAddAttribute() const { return m_nAddAttribute; }
    virtual std::string getSkinPaint() const { return m_strSkinPaint; }
    virtual std::string getModel() const { return m_strModel; }
    // A head-icon number as text.
    virtual std::string getHeadIcon() const { return m_strHeadIcon; }
    virtual std::string getEyes() const { return m_strEyes; }

    int getConStoneId() const;
    int getConStoneNum() const;

private:
    int m_nId;
    int m_nHeroId;
    int m_nStar;
    TableText m_strCostItems;
    TableText m_strCostMoneys;
    int m_nAddAttribute;
    TableText m_strSkinPaint;
    TableText m_strModel;
    TableText m_strHeadIcon;
    TableText m_strEyes;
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
