#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_CHALLENGESITEBOARD_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_CHALLENGESITEBOARD_H

#include "GameModule/GameWorldMap/View/SiteInfoComponent.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-ext.h"

class CCAutoUILayer;
class EvilMonster;
class EvilMonsterAppearance;
class GameResBar;
class PositionElementVo;
class SiteFormatComponent;

// The board of a stage picked on the map: its number, the resource bar and, one at a time, the stage's
// info panel or the formation editor. The return button goes back from the editor to the info panel. When
// a stage fight has woken an evil monster, the board stages its appearance once on the next enable.
class ChallengeSiteBoard : public TipPanel, public IChallengeSiteEvent
{
public:
    ChallengeSiteBoard() = default;
    ~ChallengeSiteBoard() override;

    void initSingleton() override;
    void initPanel() override;
    void initShowStyle() override;
    void onCloseButton(cocos2d::CCObject* pSender) override;
    void onOpen() override;
    void onClose() override;
    void doEnable() override;
    void doDisable() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);
    void onOpenSiteInfo() override;
    void onOpenSiteFormat() override;

    void setPositionEleVo(PositionElementVo* pElement);

    void monsterAppear(int nModelId, int nHp, int nHpMax);

    SiteInfoComponent* getSiteInfo() const { return m_pSiteInfo; }
    SiteFormatComponent* getSiteFormat() const { return m_pSiteFormat; }
    cocos2d::ui::Widget* getContentParent() const { return m_pBoxContentParent; }
    cocos2d::ui::LabelAtlas* getChapterLabel() const { return m_pLabelNumChapter; }
    cocos2d::ui::LabelAtlas* getSiteLabel() const { return m_pLabelNumSite; }
    cocos2d::ui::ImageView* getNumStick() const { return m_pImgNumStick; }
    cocos2d::CCLayerColor* getMonsterCurtain() const;
    EvilMonster* getEvilMonster() const;

private:
    void showComponent(cocos2d::CCNode* pComponent);
    void makeSiteFormat();

    EvilMonsterAppearance* m_pMonsterShow = nullptr;
    CCAutoUILayer* m_pLayer = nullptr;
    cocos2d::ui::ImageView* m_pImgNumStick = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelNumChapter = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelNumSite = nullptr;
    cocos2d::ui::Widget* m_pBoxResPanel = nullptr;
    GameResBar* m_pResBar = nullptr;
    cocos2d::ui::Widget* m_pBoxContentParent = nullptr;
    SiteInfoComponent* m_pSiteInfo = nullptr;
    SiteFormatComponent* m_pSiteFormat = nullptr;
};

#endif
