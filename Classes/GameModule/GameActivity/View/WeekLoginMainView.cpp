/*
 * Runs the seven-day login board: a list of days on the left, the chosen day's main reward in the
 * centre and its reward panel. On entering, and on a task update, updateDefaultTaskConfig reloads
 * the list and selects the current day through tableCellTouched, the same path a tap takes. That
 * leads to setWeekLoginTask, which clears the centre and refills it with goods or with a hero and
 * its skills. Touches on the centre are matched by hand from a stored press point and the release
 * point. The stored hero state is what getReward uses to choose its pop-up.
 */
#include "GameModule/GameActivity/View/WeekLoginMainView.h"

#include <algorithm>
#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameActivity/View/ActivityViewConstants.h"
#include "GameModule/GameActivity/View/WeekLoginRwdPanel.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/SharedViews/MstKingSkill.h"
#include "GameUI/SharedViews/MstKingSkillTipPanel.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/SharedViews/AcquirePetAniBoard.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/Component/BoxTable.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/StarQualityComp.h"
#include "GameUI/Figure/GameUnit.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Activity/WeekLoginMainView.ExportJson";
}  // namespace GAME_UNITY_ID

const int kItemTag = 0;
const int kEquipTag = 1;
// Marks a holder without goods; it must differ from 0, which already means an item.
const int kEmptyTag = -1;
const int kSkillQuality = 5;
const int kSkillPadding = 10;
const int kIdleMovement = 0;

bool hitsIcon(CCNode* pNode, const CCSize& size, const CCPoint& point)
{
    // The node's lower left corner in world space. The size is added as given, so it must already
    // be in world units: a scaled node would need a scaled size.
    const CCPoint origin = pNode->convertToWorldSpace(CCPointZero);
    return CCRect(origin.x, origin.y, size.width, size.height).containsPoint(point);
}

// Whether the node and every ancestor are visible.
bool shownOnScreen(CCNode* pNode)
{
    for (; pNode; pNode = pNode->getParent()) {
        if (!pNode->isVisible()) return false;
    }
    return true;
}

// Icon types left out of the hero's skills shown.
bool shownSkillType(int nIconType)
{
    return nIconType != 0 && nIconType != 2 && nIconType != 4;
}
}  // namespace

WeekLoginMainView::~WeekLoginMainView()
{
    // onExit normally removes the listener; this covers a view destroyed while still registered.
    // The manager is tested for null as it may already be gone.
    if (m_bListening) {
        if (TaskManager* pTask = Singleton<TaskManager>::peekInstance()) pTask->m_taskListeners.removeNotifyInterface(this);
    }
    // The check has this view as its delegate, so it is closed before the view goes.
    if (m_pTouchCheck) m_pTouchCheck->closeCheck();
    if (m_pSkillTip) {
        if (m_pSkillTip->isOpened()) m_pSkillTip->close();
        // A fade still queued on the tip or its parts would hold them.
        m_pSkillTip->cleanup();
    }
    CC_SAFE_RELEASE(m_pSkillTip);
    CC_SAFE_RELEASE(m_pTouchCheck);
    CC_SAFE_RELEASE(m_pRewardSwitch);
    CC_SAFE_RELEASE(m_pStateSwitch);
    CC_SAFE_RELEASE(m_pAcquireBoard);
}

bool WeekLoginMainView::findWidgets()
{
    Widget* pRoot = getRootUIWidget();
    const bool bBound = bindWidgets(pRoot, {{"box_left", m_pBoxTableView},
                                            {"box_res", m_pBoxGameRes},
                                            {"img_title", m_pImgTitleDesc},
                                            {"img_light_bg", m_pImgRotateLight},
                                            {"lb_item_name", m_pLabelItemName},
                                            {"box_soulstone", m_pBoxGoodsIcon},
                                            {"lb_item_desc", m_pLabelItemDesc},
                                            {"box_pet_pos", m_pBoxPetModel},
                                            {"box_skill_list", m_pBoxSkillList},
                                            {"lb_pet_name", m_pLabelPetName},
                                            {"box_pet_star", m_pBoxStarComp},
                                            {"box_reward_list", m_pBoxRewardList},
                                            {"box_rect_touch", m_pBoxRectCheck},
                                            {"box_skill_pos", m_pBoxSkillPos}});
    bool bGroups = true;
    // The lookup stands on the left of the &&, so the later groups are still looked for after one
    // is missing.
    for (const char* pszGroup : {"box_pet", "box_item", "box_drawn", "box_lack_condition", "box_btn_draw"})
        bGroups = bindWidget<Widget>(pRoot, pszGroup) && bGroups;
    return bGroups && bBound;
}

bool WeekLoginMainView::init()
{
    if (!CCNode::init() || !initWidgetLayer(GAME_UNITY_ID::kLayout, nullptr, nullptr) || !findWidgets()) return false;
    // The callback reads m_nSelectIndex when a cell is drawn, so a change of selection shows only
    // once the old and new cells are redrawn. The day starts at 1 for the case where the manager
    // leaves it unset.
    m_dataSource.setup(WeekLoginCell::kCellSize,
                       [this](WeekLoginCell* pCell, TaskConfig* pTask, unsigned int uIndex) {
                           int nDay = 1;
                           Singleton<TaskManager>::instance()->locateWeekLoginDayIndex(nDay);
                           pCell->setSelected(static_cast<int>(uIndex) == m_nSelectIndex);
                           pCell->setTaskData(pTask, nDay);
                       });
    m_pTableView = addBoxTable(m_pBoxTableView, &m_dataSource, this);

    Widget* pRoot = getRootUIWidget();
    m_pRewardSwitch = CCWidgetBoxSwitch::create();
    m_pRewardSwitch->retain();
    m_pRewardSwitch->registerUIWidgetByName("box_pet", pRoot);
    m_pRewardSwitch->registerUIWidgetByName("box_item", pRoot);
    m_pRewardSwitch->switchToWidgetByName("box_item");
    m_pStateSwitch = CCWidgetBoxSwitch::create();
    m_pStateSwitch->retain();
    m_pStateSwitch->registerUIWidgetByName("box_drawn", pRoot);
    m_pStateSwitch->registerUIWidgetByName("box_lack_condition", pRoot);
    m_pStateSwitch->registerUIWidgetByName("box_btn_draw", pRoot);
    m_pStateSwitch->switchToWidgetByName("box_btn_draw");

    m_pRwdPanel = WeekLoginRwdPanel::create();
    m_pRwdPanel->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pRwdPanel->setPosition(ccp(m_pBoxRewardList->getSize().width / 2, m_pBoxRewardList->getSize().height / 2));
    m_pBoxRewardList->addNode(m_pRwdPanel);

    // The resource bar is optional: when it cannot be made the board works without it, so later
    // uses test the pointer.
    m_pResBar = GameResBar::create(ResBarBoxes().gold().crystal());
    if (m_pResBar) m_pBoxGameRes->addNode(m_pResBar);

    m_pTouchCheck = NodeTouchCheck::create(m_pBoxRectCheck);
    // The touch check, like the two switches, is not added to the node tree here, so the view
    // holds its own reference.
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
    m_pTouchCheck->setRestrict(false);

    m_pSkillTip = MstKingSkillTipPanel::create();
    CC_SAFE_RETAIN(m_pSkillTip);

    m_pStarComp = StarQualityComp::create();
    m_pStarComp->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pBoxStarComp->addNode(m_pStarComp);
    return true;
}

void WeekLoginMainView::onEnter()
{
    CCAutoUILayer::onEnter();
    // The flag keeps the view registered once, and it pairs with the removal in onExit.
    if (!m_bListening) {
        Singleton<TaskManager>::instance()->m_taskListeners.addNotifyInterface(this, true);
        m_bListening = true;
    }
    // The first selection runs before the sound is switched on below, so opening the board for the
    // first time makes no click.
    updateDefaultTaskConfig();
    m_bSoundOnSelect = true;
    // Without this stop, each new entry would add another endless rotation and the light would
    // turn faster.
    m_pImgRotateLight->stopAllActions();
    m_pImgRotateLight->runAction(CCRepeatForever::create(CCRotateBy::create(
        ActivityViewConstants::kLightTurnSeconds, ActivityViewConstants::kLightTurnDegrees)));
    m_pTouchCheck->setupCheck();
    // Needed even after the update above: when the list has no task for the current day,
    // clearCentre does not run and an old highlight would remain.
    if (m_pSelectedSkill) m_pSelectedSkill->setSkillSelect(false);
    m_pSelectedSkill = nullptr;
}

void WeekLoginMainView::onExit()
{
    m_pTouchCheck->closeCheck();
    if (m_bListening) {
        if (TaskManager* pTask = Singleton<TaskManager>::peekInstance()) pTask->m_taskListeners.removeNotifyInterface(this);
        m_bListening = false;
    }
    CCAutoUILayer::onExit();
}

void WeekLoginMainView::setWeekLoginMainViewEnabled(bool bEnabled)
{
    setTouchEnable(bEnabled);
    m_pTableView->setTouchEnabled(bEnabled);
    m_pRwdPanel->setTouchEnabled(bEnabled);
    if (m_pResBar) m_pResBar->setTouchEnable(bEnabled);
    // Kept for onTouchEnd, because its hits on the hero, the goods and the skill icons are tested
    // by hand and not through widget touch.
    m_bEnabled = bEnabled;
}

void WeekLoginMainView::updateDefaultTaskConfig()
{
    // The selection below goes through tableCellTouched, which plays a click; the flag is lowered
    // meanwhile and put back at the end to what it was.
    const bool bSound = m_bSoundOnSelect;
    m_bSoundOnSelect = false;
    TaskManager* pTasks = Singleton<TaskManager>::instance();
    int nDay = 1;
    pTasks->locateWeekLoginDayIndex(nDay);
    // Days count from 1 and rows from 0. The index is set before reloadData because the cells
    // compare themselves with it while they are drawn.
    m_nSelectIndex = nDay - 1;
    pTasks->getWeekLoginTaskList(m_dataSource.getItems());
    m_pTableView->reloadData(true);

    const float fView = m_pTableView->getViewSize().height;
    const float fContent = m_pTableView->getContentSize().height;
    // An offset of view minus content shows the top edge of the content, and each earlier day
    // moves it up by one kLineHeight. With a view of 400 and a content of 630, day 1 gives -230.
    float fOffset = (fView - fContent) + kLineHeight * (nDay - 1);
    // The offset may not pass 0, where the bottom edge of a long list is reached. A list shorter
    // than the view stays at view minus content: 400 and 270 give 130 for every day.
    fOffset = std::min(fOffset, fContent < fView ? fView - fContent : 0.0f);
    m_pTableView->setContentOffset(ccp(0, fOffset), false);

    const std::vector<TaskConfig*>& tasks = m_dataSource.getItems();
    // The current day may lie beyond the list, for example when the list is empty; then nothing is
    // selected and the centre stays as it was.
    if (nDay - 1 < static_cast<int>(tasks.size())) {
        // This cell only carries the task into tableCellTouched, which finds the row by the task
        // pointer, so it need not be the cell shown on screen.
        WeekLoginCell* pCell = dynamic_cast<WeekLoginCell*>(m_pTableView->dequeueCell());
        if (!pCell) pCell = WeekLoginCell::create();
        if (pCell) {
            pCell->setTaskData(tasks[nDay - 1], nDay);
            pCell->setSelected(true);
            tableCellTouched(m_pTableView, pCell);
        }
    }
    m_bSoundOnSelect = bSound;
}

void WeekLoginMainView::weekLoginUpdate()
{
    updateDefaultTaskConfig();
}

void WeekLoginMainView::backTaskUpdate(int nKind)
{
    // Updates of other task kinds leave the board and the player's selection alone.
    if (nKind == kTaskWeekLogin) updateDefaultTaskConfig();
}

void WeekLoginMainView::tableCellTouched(CCTableViewEx*, CCTableViewCell* pCell)
{
    WeekLoginCell* pDay = dynamic_cast<WeekLoginCell*>(pCell);
    if (!pDay || !pDay->getTaskData()) return;
    if (m_bSoundOnSelect) Sound::playClick();
    TaskConfig* pTask = pDay->getTaskData();
    setWeekLoginTask(pTask);
    const std::vector<TaskConfig*>& tasks = m_dataSource.getItems();
    auto found = std::find(tasks.begin(), tasks.end(), pTask);
    // A task that is no longer in the list is still shown in the centre, but the selection frame
    // does not move.
    if (found == tasks.end()) return;
    const int nOld = m_nSelectIndex;
    // The index changes before the two redraws because the cell callback reads it. Going from row
    // 2 to row 4, row 2 is drawn without its frame and row 4 with it.
    m_nSelectIndex = static_cast<int>(found - tasks.begin());
    refreshCell(nOld);
    refreshCell(m_nSelectIndex);
}

void WeekLoginMainView::refreshCell(int nIndex)
{
    // The old index may come from a longer list: index 6 with 5 tasks left is skipped and not
    // passed to the table.
    if (nIndex >= 0 && nIndex < static_cast<int>(m_dataSource.getItems().size()))
        m_pTableView->updateCellAtIndex(static_cast<unsigned int>(nIndex));
}

// Empties both centre groups, whichever is showing. The plain pointers to the figure and the skill
// icons are dropped along with the nodes, since removal may destroy those nodes and the touch code
// would otherwise reach them.
void WeekLoginMainView::clearCentre()
{
    m_pBoxGoodsIcon->removeAllNodes();
    m_pBoxGoodsIcon->setUserObject(nullptr);
    m_pBoxGoodsIcon->setTag(kEmptyTag);
    m_pLabelItemName->setText("");
    m_pBoxPetModel->removeAllNodes();
    m_pPetModel = nullptr;
    m_pLabelPetName->setText("");
    m_pStarComp->setStarCount(0);
    // The highlight is taken off while the icon still exists, before the list's nodes are removed.
    if (m_pSelectedSkill) m_pSelectedSkill->setSkillSelect(false);
    m_pSelectedSkill = nullptr;
    m_pBoxSkillList->removeAllNodes();
    m_skills.clear();
}

void WeekLoginMainView::setWeekLoginTask(TaskConfig* pTask)
{
    m_pShownTask = pTask;
    RewardManager* pRewards = Singleton<RewardManager>::instance();
    Utils::StringDeque drops;
    if (pTask) Utils::split(pTask->getRewardId(), "|", drops, true);

    // The new-hero board follows the day's first drop, whoever it applies to.
    CRewardVo first;
    m_bHeroReward = !drops.empty() && pRewards->getTaskDropRewardsById(Utils::converToInt(drops.front()), first) &&
                    first.getKind() == kRewardHero;
    m_nHeroId = m_bHeroReward ? first.getBaseId() : 0;
    // Ownership is read when the day is shown and kept, so getReward reports the state from that
    // moment and does not ask again after the reward has come.
    m_bHeroOwned = m_bHeroReward && Singleton<PetEnlistManager>::instance()->checkHasPet(m_nHeroId);

    clearCentre();
    CRewardVo reward;
    bool bFound = false;
    for (const std::string& strDrop : drops) {
        const int nDropId = Utils::converToInt(strDrop);
        // The centre shows the first drop whose condition holds. With drops "11|12", where 11 does
        // not apply and 12 does, 12 is shown; the loop stops there even if its reward cannot be
        // resolved.
        if (!pRewards->checkTastDropCondition(nDropId)) continue;
        bFound = pRewards->getTaskDropRewardsById(nDropId, reward);
        break;
    }
    // A day none of whose drops applies keeps its holders empty.
    if (bFound) {
        switch (reward.getKind()) {
        case kRewardItem:
            // The group is switched before it is filled, so the holder that receives the reward is
            // the visible one. Other reward kinds leave the group as it was and the centre empty.
            m_pRewardSwitch->switchToWidgetByName("box_item");
            setRewardItemBaseId(reward.getBaseId(), reward.getCount());
            break;
        case kRewardEquip:
            m_pRewardSwitch->switchToWidgetByName("box_item");
            setRewardEquipBaseId(reward.getBaseId(), reward.getExtra());
            break;
        case kRewardHero:
            m_pRewardSwitch->switchToWidgetByName("box_pet");
            setPetModelByBaseId(reward.getBaseId());
            setPetSkillByBaseId(reward.getBaseId());
            break;
        default:
            break;
        }
    }
    // Drawn is tested first, so a task with both marks shows as received and not as ready to draw.
    // With no task, the lacking condition state is shown.
    if (pTask && pTask->isDrawn())
        m_pStateSwitch->switchToWidgetByName("box_drawn");
    else if (pTask && (pTask->getState() & TaskConfig::kStateDone))
        m_pStateSwitch->switchToWidgetByName("box_btn_draw");
    else
        m_pStateSwitch->switchToWidgetByName("box_lack_condition");
    m_pRwdPanel->setRwdPanel(pTask);
}

void WeekLoginMainView::setRewardItemBaseId(int nBaseId, int nCount)
{
    ItemMo* pItem = ItemMo::create(nBaseId);
    // Without an item for the id the holder stays as clearCentre left it, with no goods to tap.
    if (!pItem) return;
    pItem->setCount(nCount);
    showGoods(pItem, kItemTag, nCount);
}

void WeekLoginMainView::setRewardEquipBaseId(int nBaseId, int nStarLevel)
{
    EquipMo* pEquip = EquipMo::create(nBaseId);
    if (!pEquip) return;
    pEquip->setStarLevel(static_cast<signed char>(nStarLevel));
    showGoods(pEquip, kEquipTag, nStarLevel);
}

void WeekLoginMainView::showGoods(Goods* pGoods, int nTag, int nAmount)
{
    m_pBoxGoodsIcon->removeAllNodes();
    if (GoodsIcon* pIcon = GoodsIcon::create(pGoods)) {
        pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
        pIcon->setPosition(ccp(m_pBoxGoodsIcon->getSize().width / 2, m_pBoxGoodsIcon->getSize().height / 2));
        m_pBoxGoodsIcon->addNode(pIcon);
    }
    // The goods object and its tag go with the holder: onTouchEnd reads the object to open a card
    // and the tag to choose which card.
    m_pBoxGoodsIcon->setUserObject(pGoods);
    m_pBoxGoodsIcon->setTag(nTag);
    GoodsVo* pVo = pGoods->getGoodsVo();
    const std::string strName = pVo ? pVo->getName() : std::string();
    // A number below 2 shows the plain name; from 2 on, name and number are put into the
    // "6_itemDropNameLabel" text.
    m_pLabelItemName->setText(nAmount >= 2 ? Singleton<LocalString>::instance()->replaceString(
                                                 "6_itemDropNameLabel", strName, nAmount)
                                           : strName);
    if (pVo) m_pLabelItemName->setColor(ColorUtils::getColor3BByType(pVo->getQuality()));
}

void WeekLoginMainView::setPetModelByBaseId(int nBaseId)
{
    PetBaseAttrVo* pPet = PetBaseAttrTable::indexRecord(nBaseId);
    if (!pPet) {
        CCLog("WeekLoginMainView: hero %d has no PetConfig row; no figure shown", nBaseId);
        return;
    }
    m_pBoxPetModel->removeAllNodes();
    m_pPetModel = GameUnit::create();
    m_pPetModel->loadSkin(monsterSkinPath, pPet->getModel());
    m_pBoxPetModel->addNode(m_pPetModel);
    m_pPetModel->playMovement(kIdleMovement);
    // A skin may come without a body armature, so the callback is set only when there is one. It
    // brings the figure back to idle after an attack.
    if (m_pPetModel->getBodyArmature())
        m_pPetModel->getBodyArmature()->getAnimation()->setMovementEventCallFunc(
            this, movementEvent_selector(WeekLoginMainView::overModelAttack));
    m_pLabelPetName->setText(pPet->getName());
    m_pLabelPetName->setColor(
        ColorUtils::getColor3BByType(QualityUpgradeClientTable::getQuality(pPet->getIdentity())));
    m_pStarComp->setStarCount(pPet->getStarCount());
}

void WeekLoginMainView::setPetSkillByBaseId(int nBaseId)
{
    PetSkillClientVo* pSkills = PetSkillClientTable::indexRecord(nBaseId, kSkillQuality);
    if (!pSkills) {
        CCLog("WeekLoginMainView: hero %d has no PetSkillConfig row of quality %d; no skill shown", nBaseId,
              kSkillQuality);
        return;
    }
    Utils::StringDeque ids;
    Utils::split(pSkills->getClientSkill(), "|", ids, true);
    // The list is cut before the icon types are checked, so a skill left out by its type still
    // uses one of the kMaxSkills places.
    if (ids.size() > static_cast<std::size_t>(kMaxSkills)) {
        CCLog("WeekLoginMainView: hero %d has %d skills at quality %d; the first %d shown", nBaseId,
              static_cast<int>(ids.size()), kSkillQuality, kMaxSkills);
        ids.resize(kMaxSkills);
    }
    CCAlignNode* pRow = CCAlignNode::create();
    pRow->setAnchorPoint(ccp(0.5f, 0.5f));
    for (const std::string& strId : ids) {
        SkillBaseVo* pSkill = Singleton<SkillManager>::instance()->getSkillVoById(Utils::converToInt(strId));
        if (!pSkill || !shownSkillType(pSkill->getSkillIconType())) continue;
        MstKingSkill* pIcon = MstKingSkill::create(pSkill);
        if (!pIcon) continue;
        pRow->addChild(pIcon);
        // m_skills lists only the icons really added, in row order; onTouchEnd walks it to find
        // the one that was tapped.
        m_skills.push_back(pIcon);
    }
    // Comes after the loop because the layout works on the children already added.
    pRow->alignItemsHorizontallyWithPadding(kSkillPadding, true);
    m_pBoxSkillList->addNode(pRow);
}

void WeekLoginMainView::onUIButton(Button* pButton)
{
    Sound::playClick();
    // The reward is asked for the task shown in the centre, and without one the button only
    // clicks.
    if (pButton && std::string(pButton->getName()) == "btn_draw" && m_pShownTask)
        Singleton<TaskManager>::instance()->reqReceiveReward(m_pShownTask->getTaskId());
}

void WeekLoginMainView::getReward(int)
{
    // Chooses the pop-up from what setWeekLoginTask stored for the shown day: a hero as first drop
    // gets the hero board, other rewards get the common list taken from the TaskManager.
    if (m_bHeroReward) {
        // The hero board is made on first need and reused; the view owns it until its destructor.
        if (!m_pAcquireBoard) {
            m_pAcquireBoard = new AcquirePetAniBoard();
            m_pAcquireBoard->initSingleton();
        }
        m_pAcquireBoard->setHasPet(m_bHeroOwned);
        m_pAcquireBoard->setAcquireNewPetId(m_nHeroId);
        m_pAcquireBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
        // The board is closed by a timed action on this view, kHeroBoardSeconds after it was
        // pushed.
        runAction(CCSequence::createWithTwoActions(
            CCDelayTime::create(kHeroBoardSeconds),
            CCCallFunc::create(this, callfunc_selector(WeekLoginMainView::hideAcqPetAniBoard))));
        return;
    }
    GainRewarAct* pAct = GainRewarAct::create();
    pAct->init();
    pAct->setRewardInfo(std::vector<CRewardVo>(Singleton<TaskManager>::instance()->getTaskCRewardVo()));
    pAct->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void WeekLoginMainView::hideAcqPetAniBoard()
{
    // The board may have been closed before the delay ran out, so it is closed only while still
    // open.
    if (m_pAcquireBoard && m_pAcquireBoard->isOpened()) m_pAcquireBoard->close();
}

void WeekLoginMainView::overModelAttack(CCArmature* pArmature, MovementEventType eType, const char*)
{
    // COMPLETE comes when a movement has played to its end without looping, as an attack does;
    // idle is then started again.
    if (eType == COMPLETE && pArmature) pArmature->getAnimation()->playWithIndex(kIdleMovement);
}

bool WeekLoginMainView::hitsSkillTip(const CCPoint& point) const
{
    return hitsIcon(m_pSkillTip, m_pSkillTip->getContentSize(), point);
}

void WeekLoginMainView::onTouchCheck(RectTouchCheck*, bool, const CCPoint& location)
{
    // Only the press point is stored; onTouchEnd compares it with the release point to tell a tap
    // from a drag.
    m_touchDown = location;
}

void WeekLoginMainView::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    const CCSize iconSize(MstKingSkill::kIconSize, MstKingSkill::kIconSize);
    // The icons are hit by position alone, so a hidden list, as on a day with an item reward, must
    // be ruled out first.
    if (shownOnScreen(m_pBoxSkillList) && m_pSkillTip) {
        for (MstKingSkill* pSkill : m_skills) {
            // Press and release must fall on the same icon, so a drag from one icon to another
            // selects neither.
            if (!hitsIcon(pSkill, iconSize, m_touchDown) || !hitsIcon(pSkill, iconSize, location)) continue;
            // An earlier touch may have started the fade and queued the close; without this the
            // tip would shut shortly after being shown again.
            unschedule(schedule_selector(WeekLoginMainView::closeSkillTip));
            pSkill->setSkillSelect(true);
            m_pSkillTip->setSkillBaseVo(pSkill->getSkillBaseVo());
            // An open tip keeps its place and only changes its skill; pushing and placing are done
            // once per opening.
            if (!m_pSkillTip->isOpened()) {
                m_pSkillTip->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip,
                                         Push::kLoadNextFrame);
                // The tip is pushed as a board of its own and not added to this view's box, so the
                // position is taken in world space.
                m_pSkillTip->setPosition(m_pBoxSkillPos->convertToWorldSpace(CCPointZero));
            }
            MstKingSkillTipPanel::fadeTree(m_pSkillTip, true);
            // Tapping the icon already selected keeps its highlight; only a different earlier one
            // loses it.
            if (m_pSelectedSkill && m_pSelectedSkill != pSkill) m_pSelectedSkill->setSkillSelect(false);
            m_pSelectedSkill = pSkill;
            Sound::playClick();
            m_touchDown = CCPointZero;
            return;
        }
    }
    if (!m_bEnabled || !bInside) {
        // A touch that begins or ends on the tip itself leaves it open. Otherwise it fades out
        // first and is closed when kFadeSeconds have passed.
        if (m_pSkillTip && m_pSkillTip->isOpened() && !hitsSkillTip(m_touchDown) && !hitsSkillTip(location)) {
            MstKingSkillTipPanel::fadeTree(m_pSkillTip, false);
            scheduleOnce(schedule_selector(WeekLoginMainView::closeSkillTip), MstKingSkillTipPanel::kFadeSeconds);
        }
    } else {
        // The figure plays its attack only when both points hit it, and overModelAttack then
        // returns it to idle.
        if (m_pPetModel && m_pPetModel->isHit(m_touchDown) && m_pPetModel->isHit(location))
            m_pPetModel->playMovement(kUnitMovementAttack);
        // The cast gives null for a holder emptied by clearCentre, so a tap there opens nothing.
        Goods* pGoods = dynamic_cast<Goods*>(m_pBoxGoodsIcon->getUserObject());
        if (shownOnScreen(m_pBoxGoodsIcon) && pGoods && Utils::isHitUIWidgetTarget(m_pBoxGoodsIcon, m_touchDown) &&
            Utils::isHitUIWidgetTarget(m_pBoxGoodsIcon, location)) {
            Sound::playClick();
            BoardRoutes::open(routes::GoodsCard{m_pBoxGoodsIcon->getTag() == kEquipTag ? GoodsCardPage::kEquipCard : GoodsCardPage::kItemCard, pGoods});
        }
    }
    // Forgets the press so that it is not matched with a later release.
    m_touchDown = CCPointZero;
}

void WeekLoginMainView::closeSkillTip(float)
{
    if (m_pSkillTip && m_pSkillTip->isOpened()) m_pSkillTip->close();
    // The highlight lasts as long as the tip, so it goes here, after the fade, and not when the
    // fade starts.
    if (m_pSelectedSkill) m_pSelectedSkill->setSkillSelect(false);
    m_pSelectedSkill = nullptr;
}
