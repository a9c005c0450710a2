#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_CHALLENGESITEBOARD_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_CHALLENGESITEBOARD_H

#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameModule/GameWorldMap/View/SiteInfoComponent.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/EditorHostPanel.h"
#include "cocos-ext.h"

class EvilMonster;
class EvilMonsterAppearance;
class PositionElementVo;

// The board of a stage picked on the map: its number, the resource bar and, one at a time, the stage's
// info panel or the formation editor. The return button goes back from the editor to the info panel. When
// a stage fight has woken an evil monster, the board stages its appearance once on the next enable.
class ChallengeSiteBoard : public EditorHostPanel<SiteFormatComponent>, public IChallengeSiteEvent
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
    void setViewsTouchEnabled(bool bEnabled) override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);
    void onOpenSiteInfo() override;
    void onOpenSiteFormat() override;

    void setPositionEleVo(PositionElementVo* pElement);

    void monsterAppear(int nModelId, int nHp, int nHpMax);

    SiteInfoComponent* getSiteInfo() const { return m_pSiteInfo; }
    SiteFormatComponent* getSiteFormat() const { return m_pEditor; }
    cocos2d::CCLayerColor* getMonsterCurtain() const;
    EvilMonster* getEvilMonster() const;

private:
    void showComponent(cocos2d::CCNode* pComponent);
    void makeSiteFormat();

    EvilMonsterAppearance* m_pMonsterShow = nullptr;
    WIDGET_TABLE((ImageView, m_pImgNumStick, "img_num_stick"),
                 (LabelAtlas, m_pLabelNumChapter, "lb_num_chapter"),
                 (LabelAtlas, m_pLabelNumSite, "lb_num_site"),
                 (Widget, m_pBoxResPanel, "box_res_challenge"),
                 (Widget, m_pBoxContentParent, "box_content_parent"))

private:
    SiteInfoComponent* m_pSiteInfo = nullptr;
};

#endif
