#ifndef GAMEMODULE_GAMETEAM_VIEW_ACQUIREPETANIBOARD_H
#define GAMEMODULE_GAMETEAM_VIEW_ACQUIREPETANIBOARD_H

#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-ext.h"

class GameUnit;

// Lets the team window's guide go on when the board closes, if the window is there (the board opened from
// the world map comes before any). Defined by the composition root, which knows the team.
void continueTeamGuideAfterAcquire();

// The board that celebrates a hero just won: a turning halo, the hero's figure growing in and a star
// burst; for a hero already owned, the has-pet text with its soul-stone number. Taps wait for the star
// burst; the first one after it closes the board. Its opener keeps it and reuses it for the next hero.
class AcquirePetAniBoard : public TipPanel
{
public:
    AcquirePetAniBoard();
    ~AcquirePetAniBoard() override;

    void initPanel() override;
    void onOpen() override;
    void onClose() override;
    void doEnable() override;
    void doDisable() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    // A "PetConfig" id.
    virtual void setAcquireNewPetId(int nPetId) { m_nPetId = nPetId; }
    int getAcquireNewPetId() const { return m_nPetId; }
    // Set by the opener of a hero already owned; cleared when the board closes.
    virtual bool getHasPet() const { return m_bHasPet; }
    virtual void setHasPet(bool bHasPet) { m_bHasPet = bHasPet; }

    bool isLocked() const { return m_bLocked; }
    GameUnit* getFigure() const { return m_pFigure; }
    cocos2d::CCLabelTTF* getHasPetLabel() const { return m_pLabel; }
    // "Tap to go on", shown once the board takes the tap that closes it.
    cocos2d::CCLabelTTF* getGoOnLabel() const { return m_pGoOnLabel; }
    cocos2d::CCNode* getContainer() const { return m_pContainer; }
    // The movement events of the star burst: its completion unlocks the taps.
    void overAniStar(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                     const char* pszMovement);

private:
    void initAnimation();
    void updatePetDetail();
    void playAcquireAni();
    void delayPlayAniStar();
    // The board takes its closing tap from now on and says so.
    void unlockTaps();
    void setTouch(bool bOn);

    int m_nPetId = 0;
    bool m_bHasPet = false;
    bool m_bLocked = false;
    bool m_bTouchRegistered = false;
    cocos2d::CCNode* m_pContainer = nullptr;
    GameUnit* m_pFigure = nullptr;
    cocos2d::extension::CCArmature* m_pIcon = nullptr;
    cocos2d::CCSprite* m_pHalo = nullptr;
    cocos2d::extension::CCArmature* m_pStars = nullptr;
    cocos2d::CCLabelTTF* m_pLabel = nullptr;
    cocos2d::CCLabelTTF* m_pGoOnLabel = nullptr;
    cocos2d::CCSprite* m_pLabelBg = nullptr;
};

#endif
