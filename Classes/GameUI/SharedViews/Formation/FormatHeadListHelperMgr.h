#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATHEADLISTHELPERMGR_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATHEADLISTHELPERMGR_H

#include <map>
#include <string>

#include "GameUI/SharedViews/Formation/FormationSource.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "cocos2d.h"

class FormatPetHead;

// The head nodes of one hero list by unit, kept across the list's rebuilds, with the units whose data
// changed since the list was last refreshed (one record per unit).
class FormatHeadListHelperMgr : public cocos2d::CCObject, public IPetChangeRecordEvent
{
public:
    FormatHeadListHelperMgr();
    ~FormatHeadListHelperMgr() override;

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
    // A new head of the list's class; autoreleased.
    virtual FormatPetHead* createHead();

protected:

    std::map<std::string, FormatPetHead*> m_heads;
    cocos2d::CCArray* m_pChangeRecords;
};

// The cache of a list whose heads are of the given class.
template <class Head>
class FormatHeadListOf : public FormatHeadListHelperMgr
{
public:
    FormatPetHead* createHead() override { return Head::create(); }
};

#endif
