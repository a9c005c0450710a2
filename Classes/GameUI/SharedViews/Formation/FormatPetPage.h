#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATPETPAGE_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATPETPAGE_H

#include <vector>

#include "GameUI/Component/HoldPageBase.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class FormatHeadListHelperMgr;
class FormatPetHead;
class TeamHeadsVo;

// One page of the editor's hero list: a row of heads, the selected one lit. It finds the head under a
// touch and tells its delegate (the editor) with the head and its team record.
class FormatPetPage : public HoldPageBase
{
public:
    FormatPetPage();
    static FormatPetPage* create() { return createKept(new FormatPetPage()); }
    bool init() override;

    // Replaces the heads: a unit's cached head moves here, a new unit gets a new head.
    virtual void setPetList(const std::vector<TeamHeadsVo*>& records);
    // A new head on the page, of the class its head cache makes.
    FormatPetHead* createFormateHead();
    virtual FormatHeadListHelperMgr* getFormatHeadListCache() const { return m_pHeadCache; }
    virtual void setFormatHeadListCache(FormatHeadListHelperMgr* pCache) { m_pHeadCache = pCache; }

    void clearPetList();
    bool isOnHitPetHeadClick(const cocos2d::CCPoint& point);
    bool isOnHitPetHeadHold(const cocos2d::CCPoint& point);
    void isOnHitPetHeadDragBegan(const cocos2d::CCPoint& point, cocos2d::CCPoint& point2);
    void isOnHitPetHeadDrag(const cocos2d::CCPoint& point, cocos2d::CCPoint& point2);
    void isOnHitPetHeadDragEnd(const cocos2d::CCPoint& point, cocos2d::CCPoint& point2);
    void updateSelectPet(long long llTargetId, int nType, int nKingId);
    void unSelectPet(long long llTargetId, int nType);
    void unSelectAllPet();

    const std::vector<FormatPetHead*>& getHeads() const { return m_heads; }

private:
    FormatPetHead* headHit(const cocos2d::CCPoint& point) const;
    FormatPetHead* headOfUnit(long long llTargetId, int nType) const;
    void selectHead(FormatPetHead* pHead);

    std::vector<FormatPetHead*> m_heads;
    FormatPetHead* m_pSelectHead;
    FormatHeadListHelperMgr* m_pHeadCache;
};

#endif
