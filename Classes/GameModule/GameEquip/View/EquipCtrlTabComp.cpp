/*
 * Builds the touch check, table, box switches and armatures a tab asks for during its set-up, and
 * gives back the retained ones in the destructor. The static helpers fill boxes and labels with
 * attribute rows, costs, counts and icons, and keep no state. A tap is judged from the start point
 * that noteTouchBegan stores, which tapHits reads until clearTouch wipes it. For tabs with an
 * upgrade data source, rebuildList and chooseRow keep the chosen index in step with the list.
 */
#include "GameModule/GameEquip/View/EquipCtrlTabComp.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/View/EquipCtrlDataSource.h"
#include "GameModule/GameEquip/View/RoleEquipAttrComponent.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

// Before C++17 a static constexpr array that is indexed needs this definition outside the class to
// link; the values stay in the class.
constexpr float EquipCtrlTabComp::kAttrOffsets[5];

// The box may still hold the table as a child, so release alone need not destroy it. Cutting the
// delegate, node and data source first keeps the survivors from calling into a tab that is gone.
EquipCtrlTabComp::~EquipCtrlTabComp()
{
    if (m_pTouchCheck) {
        m_pTouchCheck->closeCheck();
        m_pTouchCheck->setDelegate(nullptr);
        m_pTouchCheck->setNode(nullptr);
    }
    CC_SAFE_RELEASE(m_pTouchCheck);
    if (m_pTableView) {
        m_pTableView->setDataSource(nullptr);
        m_pTableView->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_pTableView);
    for (CCWidgetBoxSwitch* pSwitch : m_switches) pSwitch->release();
}

void EquipCtrlTabComp::setTabEnabled(bool bEnabled)
{
    m_bTabEnabled = bEnabled;
    setTouchesEnabled(bEnabled);
}

// Leaves isTabEnabled as it was, so touches can be switched apart from the tab's state. The null
// checks allow for tabs without a touch check or table.
void EquipCtrlTabComp::setTouchesEnabled(bool bEnabled)
{
    setTouchEnable(bEnabled);
    if (m_pTouchCheck) m_pTouchCheck->setTouchEnable(bEnabled);
    if (m_pTableView) m_pTableView->setTouchEnabled(bEnabled);
}

// Call it once per tab: the retained pointer is overwritten, and the destructor releases a single
// table. The source and delegate are handed over as plain pointers and are cut again in the
// destructor.
void EquipCtrlTabComp::createTableView(Widget* pBox, CCTableViewDataSourceEx* pSource, CCTableViewDelegateEx* pDelegate)
{
    m_pTableView = CCTableViewEx::create(pSource, pBox->getSize());
    m_pTableView->retain();
    m_pTableView->setDelegate(pDelegate);
    m_pTableView->setPosition(CCPointZero);
    m_pTableView->setVerticalFillOrder(kCCTableViewFillTopDown);
    pBox->addNode(m_pTableView);
}

void EquipCtrlTabComp::createTouchCheck(Widget* pBox, IRectTouchCheckEvent* pDelegate)
{
    m_pTouchCheck = NodeTouchCheck::create(pBox);
    m_pTouchCheck->retain();
    m_pTouchCheck->setRestrict(false);
    m_pTouchCheck->setDelegate(pDelegate);
}

// The reference taken here belongs to m_switches and is released in the destructor, so callers
// keep the returned pointer without releasing it.
CCWidgetBoxSwitch* EquipCtrlTabComp::createSwitch(const char* pszFirst, const char* pszSecond, bool bFirstShown)
{
    CCWidgetBoxSwitch* pSwitch = CCWidgetBoxSwitch::create();
    pSwitch->retain();
    pSwitch->registerUIWidgetByName(pszFirst, getRootUIWidget());
    pSwitch->registerUIWidgetByName(pszSecond, getRootUIWidget());
    pSwitch->switchToWidgetByName(bFirstShown ? pszFirst : pszSecond);
    m_switches.push_back(pSwitch);
    return pSwitch;
}

// Null for an armature that cannot be created; playArmature and stopArmature accept that null, so
// callers may store the result unchecked.
CCArmature* EquipCtrlTabComp::addArmature(Widget* pBox, const char* pszName, SEL_MovementEventCallFunc selector)
{
    CCArmature* pArmature = CCArmature::create(pszName);
    if (!pArmature) {
        CCLog("EquipCtrlTabComp: armature \"%s\" is not loaded; its animation is left out", pszName);
        return nullptr;
    }
    const CCSize box = pBox->getSize();
    pArmature->setPosition(ccp(box.width / 2, box.height / 2));
    pArmature->setVisible(false);
    if (selector) pArmature->getAnimation()->setMovementEventCallFunc(this, selector);
    pBox->addNode(pArmature);
    return pArmature;
}

void EquipCtrlTabComp::playArmature(CCArmature* pArmature)
{
    if (!pArmature) return;
    pArmature->setVisible(true);
    pArmature->getAnimation()->playByIndex(0);
}

void EquipCtrlTabComp::stopArmature(CCArmature* pArmature)
{
    if (!pArmature) return;
    pArmature->getAnimation()->stop();
    pArmature->setVisible(false);
}

// The rows are emptied before the piece is checked, so a null piece, or one whose record is no
// EquipVo, leaves them blank rather than showing the last piece. The value shown comes from the
// piece, the gain from the record's base value.
void EquipCtrlTabComp::fillAttrBars(Widget* const (&bars)[kAttrBars], EquipMo* pPiece,
                                    const std::function<int(int nBase)>& gain)
{
    for (Widget* pBar : bars) pBar->removeAllNodes();
    EquipVo* pVo = pPiece ? dynamic_cast<EquipVo*>(pPiece->getGoodsVo()) : nullptr;
    if (!pVo) return;
    int nRow = 0;
    for (const auto& attribute : pVo->getAttributes()) {
        // With six attributes, rows 0 to 3 are filled and the loop stops at the fifth.
        if (nRow >= kAttrBars) break;
        RoleEquipAttrComponent* pRow = RoleEquipAttrComponent::create();
        pRow->setAttrContent(attribute.first, pPiece->getAttrvalueByKey(attribute.first), gain(attribute.second));
        pRow->setOffsetAlign(kAttrOffsets[0], kAttrOffsets[1], kAttrOffsets[2], kAttrOffsets[3], kAttrOffsets[4]);
        bars[nRow++]->addNode(pRow);
    }
}

// Adds to the box without emptying it, so the caller must clear it before showing a new cost.
void EquipCtrlTabComp::showResourceCost(Widget* pBox, int nRewardType, int nNeed, long long llHeld)
{
    ResourcesIcon* pIcon = ResourcesIcon::create(nRewardType);
    if (!pIcon) return;
    // Holding exactly the need is enough: 500 held for 500 is white, 499 is red.
    pIcon->setCorlorRightLabelContent(Utils::convertToString(nNeed).c_str(),
                                      llHeld >= nNeed ? ccc3(255, 255, 255) : gRedColor);
    pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
    const CCSize box = pBox->getSize();
    pIcon->setPosition(ccp(box.width / 2, box.height / 2));
    pBox->addNode(pIcon);
}

// With a limit of 1, no piece chosen gives a red "0/1" and one piece a green "1/1".
void EquipCtrlTabComp::showSelectCount(Label* pLabel, int nCount, int nLimit)
{
    pLabel->setText(Utils::convertToString(nCount) + "/" + Utils::convertToString(nLimit));
    pLabel->setColor(nCount < nLimit ? gRedColor : gQualityGreen);
}

void EquipCtrlTabComp::placeAtCentre(Widget* pBox, CCNode* pNode)
{
    // Emptied before the null test, so passing no node simply clears the box.
    pBox->removeAllNodes();
    if (!pNode) return;
    const CCSize box = pBox->getSize();
    pNode->setAnchorPoint(ccp(0.5f, 0.5f));
    pNode->setPosition(ccp(box.width / 2, box.height / 2));
    pBox->addNode(pNode);
}

// The board is a shared instance, so its delegate, titles and text are set anew at each opening.
void EquipCtrlTabComp::openConfirmAlert(IAlertBoard* pDelegate, const char* pszTextKey)
{
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    pAlert->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    pAlert->setDelegate(pDelegate);
    pAlert->setBtnCancelTitle(text("0_AlertCancel"));
    pAlert->setBtnOKTitle(text("0_AlertConfirm"));
    pAlert->setContentText(text(pszTextKey));
}

long long EquipCtrlTabComp::roleValue(int nKey)
{
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    return pRole ? pRole->getLongAttribute(nKey) : 0;
}

const char* EquipCtrlTabComp::text(const char* pszKey)
{
    return Singleton<LocalString>::instance()->getStringByKey(pszKey);
}

std::string EquipCtrlTabComp::textWith(const char* pszKey, int nValue)
{
    return Singleton<LocalString>::instance()->replaceString(pszKey, nValue);
}

// A touch that began outside leaves the old start point in place; the flag alone makes tapHits
// refuse it.
void EquipCtrlTabComp::noteTouchBegan(bool bInside, const CCPoint& location)
{
    m_bTouchBeganInside = bInside;
    if (bInside) m_touchStart = location;
}

void EquipCtrlTabComp::clearTouch()
{
    m_bTouchBeganInside = false;
    m_touchStart = CCPointZero;
}

// Pressing on one widget and releasing on another hits neither. A null widget counts as a miss.
bool EquipCtrlTabComp::tapHits(Widget* pWidget, const CCPoint& end) const
{
    return m_bTouchBeganInside && pWidget && Utils::isHitUIWidgetTarget(pWidget, m_touchStart) &&
           Utils::isHitUIWidgetTarget(pWidget, end);
}

// Does not reload the table; that stays with the caller. An index other than -1 is kept as
// updateSelectSource leaves it.
bool EquipCtrlTabComp::rebuildList(EquipCtrlUpgradeDataSource& source, CCWidgetBoxSwitch* pTableSwitch)
{
    source.updateSelectSource();
    if (source.list().size() == 0) {
        pTableSwitch->switchToWidgetByName("box_equip_table_empty");
        source.setSelectIndex(-1);
        return false;
    }
    pTableSwitch->switchToWidgetByName("box_equip_table");
    if (source.getSelectIndex() == -1) source.setSelectIndex(0);
    return true;
}

// The new index is stored before the redraws, so the cells are updated against the new choice.
// Going from row 2 to row 5 redraws 2, then 5; choosing row 5 again redraws it once.
void EquipCtrlTabComp::chooseRow(EquipCtrlUpgradeDataSource& source, EquipMo* pPiece)
{
    const int nOld = source.getSelectIndex();
    const int nNew = source.list().indexOf(pPiece);
    source.setSelectIndex(nNew);
    // The list may have become shorter since the old row was chosen, so its index is checked
    // against the present size.
    if (nOld >= 0 && nOld != nNew && nOld < source.list().size())
        m_pTableView->updateCellAtIndex(static_cast<unsigned int>(nOld));
    if (nNew >= 0) m_pTableView->updateCellAtIndex(static_cast<unsigned int>(nNew));
}

// Call it in pairs with the same listener, on entering and on leaving. A package that does not
// exist yet is skipped.
void EquipCtrlTabComp::listenToPackages(IBackPackEvent* pListener, bool bListen)
{
    BackpackManager* pBackpacks = Singleton<BackpackManager>::instance();
    for (int nPackage : {kPackageMain, kPackageDressed}) {
        GridBackpack* pPackage = pBackpacks->getPackage(nPackage);
        if (!pPackage) continue;
        if (bListen)
            pPackage->m_backPackEvents.addNotifyInterface(pListener);
        else
            pPackage->m_backPackEvents.removeNotifyInterface(pListener);
    }
}

// The new piece is retained before the old one is released, in case the old one held the last
// reference to it. Passing null empties the slot.
void EquipCtrlTabComp::holdPiece(EquipMo*& pSlot, EquipMo* pPiece)
{
    if (pSlot == pPiece) return;
    CC_SAFE_RETAIN(pPiece);
    CC_SAFE_RELEASE(pSlot);
    pSlot = pPiece;
}
