#ifndef GAMEUI_COMPONENT_HEADCOMPTEAMPET_H
#define GAMEUI_COMPONENT_HEADCOMPTEAMPET_H

#include "GameUI/Component/HeadCompBase.h"
#include "GameUI/Component/HeadCompParts.h"

class GameLoadingBar;

// A head of the hero lists: the on-formation cover and the soul-stone bar towards the next star.
class HeadCompForTeamPet : public HeadCompBase
{
public:
    HeadCompForTeamPet() : m_pCover(nullptr), m_pBarPlate(nullptr), m_pLoadingBar(nullptr) {}
    CREATE_FUNC(HeadCompForTeamPet);
    bool init() override;
    void setHeadDetail(HeadIconData* pData) override;

    virtual void createExtendsComps();
    virtual void updateLoadingBarDetail(HeadIconData* pData);
    // Shows or hides the soul-stone bar with its plate.
    void showProgress(bool bShow);

    cocos2d::CCSprite* getCover() const { return m_pCover; }
    cocos2d::CCNode* getBarPlate() const;
    GameLoadingBar* getLoadingBar() const { return m_pLoadingBar; }

protected:
    void createSoulStoneParts(const char* pszCoverIcon);

    cocos2d::CCSprite* m_pCover;
    cocos2d::extension::CCScale9Sprite* m_pBarPlate;
    GameLoadingBar* m_pLoadingBar;
};

// The arena defence's head: the cover tells the defence formation.
class HeadCompDefentPet : public HeadCompForTeamPet
{
public:
    CREATE_FUNC(HeadCompDefentPet);
    void createExtendsComps() override;
};

// The equipment tower's hero list: hit points in place of the soul-stone bar, and a dead cover.
class HeadCompForTeamPetWithHp : public HeadCompForTeamPet
{
public:
    CREATE_FUNC(HeadCompForTeamPetWithHp);
    void setHeadDetail(HeadIconData* pData) override;
    void createExtendsComps() override;
    void updateLoadingBarDetail(HeadIconData* pData) override;

    const HeadCompParts::HpBar& getHpBar() const { return m_hpBar; }

private:
    HeadCompParts::HpBar m_hpBar;
};

#endif
