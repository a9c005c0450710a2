#ifndef GAMEMODULE_GAMEACHIEVEMENT_VIEW_RACETYPELISTCOMP_H
#define GAMEMODULE_GAMEACHIEVEMENT_VIEW_RACETYPELISTCOMP_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

class PetElementVo;
class PetGainVo;
class PetRaceVo;
class StarSmallListForHead;

// A hero head of the achievement board: the hero's picture and stars, a dark cover while not owned, a
// selection frame, and the "icon_new" marker of a reward to claim, evaluated only with show-enable on.
class RacePetHead : public CCWidgetLayer
{
public:
    static const char* const kLayoutFile;

    // Null when the layout lacks one of the head's widgets.
    CREATE_FUNC(RacePetHead);
    bool init();

    void setShowEnable(bool bShow) { m_bShowEnable = bShow; }
    void setPetDetail(int nPetId);
    void setCoverBlack(bool bCover);
    // The new-reward marker by the module's rules for one hero.
    void setNewState();
    void setSelected(bool bSelected);

    int getPetId() const { return m_nPetId; }
    cocos2d::ui::Widget* getHitArea() const { return m_pPetHitArea; }
    cocos2d::ui::ImageView* getIcon() const { return m_pIcon; }
    StarSmallListForHead* getStars() const { return m_pStars; }

private:
    bool m_bShowEnable = false;
    int m_nPetId = 0;
    long long m_llServerId = 0;
    cocos2d::ui::Widget* m_pPetHitArea = nullptr;
    cocos2d::ui::Widget* m_pPetHeadIcon = nullptr;
    cocos2d::ui::Widget* m_pImgNew = nullptr;
    cocos2d::ui::Widget* m_pImgSelected = nullptr;
    cocos2d::ui::Widget* m_pImgCoverBlack = nullptr;
    cocos2d::ui::ImageView* m_pIcon = nullptr;
    StarSmallListForHead* m_pStars = nullptr;
};

// One race section of the achievement board: a titled band and its heroes' heads, five a row, ordered by
// petOrder. The board routes touches to it: a tap that starts and ends on one head selects that hero.
class RaceTypeListComp : public cocos2d::CCNode
{
public:
    static const int kColumns = 5;
    static const float kWidth;

    RaceTypeListComp();
    ~RaceTypeListComp() override;
    bool init() override;

    void setRaceType(PetRaceVo* pRace, int nIndex);
    void drawSpriteBg(int nUnused);
    void setRacePet();
    bool isOnhitBegan(const cocos2d::CCPoint& point);
    bool isOnhitEnd(const cocos2d::CCPoint& point);
    void refreshCoverState();

    int getRows() const { return m_nRows; }
    cocos2d::CCLabelTTF* getTitleLabel() const { return m_pTitleLabel; }
    const std::vector<RacePetHead*>& getHeads() const { return m_heads; }
    const std::vector<PetGainVo*>& getPets() const { return m_pets; }

private:
    int m_nRows = 0;
    CCAlignNode* m_pTitleNode = nullptr;
    cocos2d::CCLabelTTF* m_pTitleLabel = nullptr;
    cocos2d::CCNode* m_pBand = nullptr;
    std::vector<PetGainVo*> m_pets;
    // Children of the section, which keeps them.
    std::vector<RacePetHead*> m_heads;
    RacePetHead* m_pTouchedHead = nullptr;
};

// The order of heroes in a section: by petOrder ascending.
bool sortRacePet(const PetGainVo* pLeft, const PetGainVo* pRight);

// Whether the player owns a hero of that base id.
bool ownsPet(const std::vector<PetElementVo*>& owned, int nPetId);

#endif
