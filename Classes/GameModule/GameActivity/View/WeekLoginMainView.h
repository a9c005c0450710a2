#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_WEEKLOGINMAINVIEW_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_WEEKLOGINMAINVIEW_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameModule/GameActivity/View/WeekLoginCell.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/Component/ListTableSource.h"
#include "cocos-ext.h"

class AcquirePetAniBoard;
class CCWidgetBoxSwitch;
class GameResBar;
class GameUnit;
class Goods;
class MstKingSkill;
class MstKingSkillTipPanel;
class StarQualityComp;
class TaskConfig;
class WeekLoginRwdPanel;

// The seven-day list's days.
using WeekLoginSource = ListTableSource<WeekLoginCell, TaskConfig*>;

// The seven-day login: the days on the left, the selected day's big reward in the centre (a goods with
// its name, or a hero's figure with its name, stars and skills), whether it can be received, was received
// or is still locked, and the grid of all its rewards. It opens on the first day not yet received and
// moves on to it after every update of the seven-day tasks.
class WeekLoginMainView : public CCAutoUILayer,
                          public cocos2d::extension::CCTableViewDelegateEx,
                          public IRectTouchCheckEvent,
                          public IUpdateTaskServeData
{
public:
    // How long the new-hero board stays.
    static constexpr float kHeroBoardSeconds = 3.0f;
    static const int kLineHeight = 90;
    static const int kMaxSkills = 4;

    WeekLoginMainView() = default;
    ~WeekLoginMainView() override;
    CREATE_FUNC(WeekLoginMainView);
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    void tableCellTouched(cocos2d::extension::CCTableViewEx* pTable,
                          cocos2d::extension::CCTableViewCell* pCell) override;
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void weekLoginUpdate() override;
    void backTaskUpdate(int nKind) override;
    void getReward(int nResult) override;

    // The layer's, the list's and the grid's touch, and whether the centre follows touches.
    void setWeekLoginMainViewEnabled(bool bEnabled);
    // Shows a day in the centre and its rewards in the grid.
    void setWeekLoginTask(TaskConfig* pTask);
    // Selects the current day without a sound and scrolls its line to the top as far as the list allows.
    void updateDefaultTaskConfig();
    void hideAcqPetAniBoard();

    TaskConfig* getShownTask() const { return m_pShownTask; }
    WeekLoginSource& getDataSource() { return m_dataSource; }
    int getSelectIndex() const { return m_nSelectIndex; }
    cocos2d::extension::CCTableViewEx* getTable() const { return m_pTableView; }
    WeekLoginRwdPanel* getRewardGrid() const { return m_pRwdPanel; }
    GameUnit* getHeroModel() const { return m_pPetModel; }
    const std::vector<MstKingSkill*>& getSkillIcons() const { return m_skills; }
    StarQualityComp* getStarRow() const { return m_pStarComp; }
    AcquirePetAniBoard* getHeroBoard() const { return m_pAcquireBoard; }
    MstKingSkillTipPanel* getSkillTip() const { return m_pSkillTip; }
    bool getHeroReward() const { return m_bHeroReward; }
    bool getHeroOwned() const { return m_bHeroOwned; }

private:
    bool findWidgets();
    void clearCentre();
    void setRewardItemBaseId(int nBaseId, int nCount);
    void setRewardEquipBaseId(int nBaseId, int nStarLevel);
    void showGoods(Goods* pGoods, int nTag, int nAmount);
    void setPetModelByBaseId(int nBaseId);
    void setPetSkillByBaseId(int nBaseId);
    void refreshCell(int nIndex);
    void overModelAttack(cocos2d::extension::CCArmature* pArmature,
                         cocos2d::extension::MovementEventType eType, const char* pszMovement);
    void closeSkillTip(float dt);
    bool hitsSkillTip(const cocos2d::CCPoint& point) const;

    TaskConfig* m_pShownTask = nullptr;
    cocos2d::ui::Widget* m_pBoxTableView = nullptr;
    cocos2d::extension::CCTableViewEx* m_pTableView = nullptr;
    WeekLoginSource m_dataSource;
    int m_nSelectIndex = 0;
    CCWidgetBoxSwitch* m_pRewardSwitch = nullptr;
    CCWidgetBoxSwitch* m_pStateSwitch = nullptr;
    cocos2d::ui::Widget* m_pBoxGameRes = nullptr;
    GameResBar* m_pResBar = nullptr;
    cocos2d::ui::Widget* m_pImgTitleDesc = nullptr;
    cocos2d::ui::Widget* m_pImgRotateLight = nullptr;
    cocos2d::ui::Label* m_pLabelItemName = nullptr;
    cocos2d::ui::Widget* m_pBoxGoodsIcon = nullptr;
    cocos2d::ui::Label* m_pLabelItemDesc = nullptr;
    cocos2d::ui::Widget* m_pBoxPetModel = nullptr;
    GameUnit* m_pPetModel = nullptr;
    cocos2d::ui::Widget* m_pBoxSkillList = nullptr;
    cocos2d::ui::Label* m_pLabelPetName = nullptr;
    cocos2d::ui::Widget* m_pBoxStarComp = nullptr;
    StarQualityComp* m_pStarComp = nullptr;
    cocos2d::ui::Widget* m_pBoxRewardList = nullptr;
    WeekLoginRwdPanel* m_pRwdPanel = nullptr;
    std::vector<MstKingSkill*> m_skills;
    cocos2d::ui::Widget* m_pBoxRectCheck = nullptr;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    cocos2d::CCPoint m_touchDown;
    MstKingSkillTipPanel* m_pSkillTip = nullptr;
    MstKingSkill* m_pSelectedSkill = nullptr;
    cocos2d::ui::Widget* m_pBoxSkillPos = nullptr;
    bool m_bEnabled = true;
    bool m_bSoundOnSelect = false;
    AcquirePetAniBoard* m_pAcquireBoard = nullptr;
    bool m_bHeroOwned = false;
    bool m_bHeroReward = false;
    int m_nHeroId = 0;
    bool m_bListening = false;
};

#endif
