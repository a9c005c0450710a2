#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATHEADLISTHELPERMGR_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATHEADLISTHELPERMGR_H

#include <map>
#include <string>

#include "GameModule/GameTeam/PetEnlistManager.h"
#include "cocos2d.h"

class FormatPetHead;

// The head nodes of one hero list by unit, kept across the list's rebuilds, with the units whose data
// changed since the list was last refreshed (one record per unit).
class FormatHeadListHelperMgr : public cocos2d::CCObject, public IPetChangeRecordEvent
{
public:
    // Which head class the list builds: the tower's and the defence editor's lists build their own.
    enum FormatHeadListEnum
    {
        kFormatHeadListWorldMap = 1,
        kFormatHeadListTower = 2,
        kFormatHeadListDefence = 3,
    };

    FormatHeadListHelperMgr();
    ~FormatHeadListHelperMgr() override;

    virtual void setHeadListHelperEnum(int nListEnum) { m_nListEnum = nListEnum; }
    virtual bool init();
    void recordPetChangeData(long long llTargetId, UnitType type) override;

    FormatPetHead* getFormatPetHead(long long llTargetId, int nType) const;
    // Keeps the head under the unit unless one is kept already.
    void addFormatPetHead(long long llTargetId, int nType, FormatPetHead* pHead);
    // Redraws the unit's head from the roster, making it when there is none.
    void changeFormatPetHead(long long llTargetId, int nType);
    bool checkHeadListEmpty() const { return m_heads.empty(); }
    // Applies the waiting records in order and forgets them.
    void updatePetHeadList();
    void clearFormatHeadMap();
    cocos2d::CCArray* getChangeRecords() const { return m_pChangeRecords; }

    // "type_id", the key of a unit.
    static std::string headKey(long long llTargetId, int nType);

protected:
    // A new head of the list's class; autoreleased.
    virtual FormatPetHead* createHead();

    int m_nListEnum;
    std::map<std::string, FormatPetHead*> m_heads;
    cocos2d::CCArray* m_pChangeRecords;
};

#endif
