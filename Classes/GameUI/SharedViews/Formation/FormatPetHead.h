#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATPETHEAD_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATPETHEAD_H

#include "CCNode.h"
#include "cocos-fwd.h"

class HeadCompForTeamPet;
class HeadIconData;
class TeamHeadsVo;

// One selectable head of the editor's hero list: the unit (the king or an owned hero) it shows, its
// team record and its selection light.
class FormatPetHead : public cocos2d::CCNode
{
public:
    FormatPetHead();
    ~FormatPetHead() override;
    CREATE_FUNC(FormatPetHead);
    bool init() override;

    // Retained; the one held before is released.
    virtual void setPetData(TeamHeadsVo* pData);
    virtual TeamHeadsVo* getPetData() const { return m_pPetData; }
    // Draws the head from the team record and takes its unit as the target.
    virtual void updatePetDetail();
    virtual long long getTargetId() const { return m_llTargetId; }
    virtual void setTargetId(long long llTargetId) { m_llTargetId = llTargetId; }
    virtual int getTargetType() const { return m_nTargetType; }
    virtual void setTargetType(int nType) { m_nTargetType = nType; }
    // Draws the head and refills the team record from the roster, for the stored target.
    virtual void updatePetDetailFormatChange();
    virtual void initHeadComp();

    // A head without a target never hits.
    bool isHitOnHead(const cocos2d::CCPoint& worldPoint);
    void setSelect(bool bSelect);
    bool isSelected() const;
    HeadCompForTeamPet* getHeadComp() const { return m_pHeadComp; }

protected:
    // The head's face and marks for the stored target; the defence list marks the guard formation.
    virtual void fillHeadData(HeadIconData* pData);

    long long m_llTargetId;
    int m_nTargetType;
    TeamHeadsVo* m_pPetData;
    HeadCompForTeamPet* m_pHeadComp;
    cocos2d::extension::CCScale9Sprite* m_pLight;
    cocos2d::ui::ImageView* m_pBackground;

private:
    void drawHead();
};

#endif
