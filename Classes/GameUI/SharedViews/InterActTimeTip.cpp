/*
 * Shows how a regenerating value of the player's own role stands: the server's time, the value
 * against its maximum and the wait for the next point. Honour gets only the time and its amount.
 * The attribute key chooses the formula, the role attributes and the labels. init binds the
 * widgets and reads the interval once; from onEnter on, updateCurrentTime reads the role afresh
 * every second. followTouch creates the tip at the first touch and afterwards shows and hides that
 * same one.
 */
#include "GameUI/SharedViews/InterActTimeTip.h"

#include <cstdio>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "GameData/TimeFormat.h"
#include "SharedModule/FormulaNumber.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/Component/ResBarSource.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Monster/InterActTip.ExportJson";
}  // namespace GAME_UNITY_ID

const int kVigourMaxKey = 2018;
const int kStaminaTimeKey = 2024;
const int kVigourTimeKey = 2025;
const int kInteractTimeKey = 2026;
const int kInteractMaxFormula = 1050;

// The seconds between two regenerated points of the value; 0 for a value that does not regenerate.
int intervalFormula(int nKey)
{
    switch (nKey) {
        case RoleKey::kInteractPoints: return 1049;
        case RoleKey::kVigour: return 1046;
        case RoleKey::kStamina:
        case RoleKey::kHonour: return 1032;
        default: return 0;
    }
}

}  // namespace

InterActTimeTip::~InterActTimeTip()
{
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

InterActTimeTip* InterActTimeTip::create(int nAttributeKey)
{
    InterActTimeTip* pTip = new InterActTimeTip();
    pTip->autorelease();
    // The key must be set before init, which picks the maximum and the interval formula by it.
    pTip->m_nAttributeKey = nAttributeKey;
    // The tip is already in the autorelease pool, so after a failed init the pool frees it and the
    // caller just gets null.
    return pTip->init() ? pTip : nullptr;
}

bool InterActTimeTip::init()
{
    // Only this value takes its maximum from a formula; those of vigour and stamina are role
    // attributes, read anew at each update.
    if (m_nAttributeKey == RoleKey::kInteractPoints) m_nMax = FormulaNumber::plainInt(kInteractMaxFormula);
    if (!initWidgetWithFile(GAME_UNITY_ID::kLayout)) return false;
    Widget* pRoot = getRootUIWidget();
    if (!::bindWidgets(pRoot, {{"Label_CurTime", m_pCurTimeLabel},
                               {"Label_NextTime", m_pNextTimeLabel},
                               {"Label_SmCurrentTime", m_pSmCurTimeLabel},
                               {"Label_SmInterval", m_pSmIntervalLabel},
                               {"Label_Zero", m_pZeroLabel},
                               {"Label_Max", m_pMaxLabel},
                               {"Label_VitalityNum", m_pNum},
                               {"Label_4087_2", m_pDescriptionInterAct},
                               {"Label_4087_4", m_pDescriptionVigour},
                               {"Label_4087_3", m_pDescriptionValue},
                               {"Label_4087_1", m_pNameInterAct},
                               {"Label_4087_6", m_pNameVigour},
                               {"Label_4087_5", m_pNameValue},
                               {"Label_PlayerPrestige", m_pPrestige}}))
        return false;
    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    // create returns an autoreleased object, so the tip takes a reference of its own and the
    // destructor releases it.
    m_pBoxSwitch->retain();
    for (const char* pszBox : {"Box_Img_Cd", "Box_Img_Finish", "Box_Img_Prestige"}) {
        if (!bindWidget<Widget>(pRoot, pszBox)) return false;
        m_pBoxSwitch->registerUIWidgetByName(pszBox, pRoot);
    }
    const int nFormula = intervalFormula(m_nAttributeKey);
    m_nInterval = nFormula ? FormulaNumber::plainInt(nFormula) : 0;
    // No countdown without a positive interval: nothing regenerates by it.
    m_pSmIntervalLabel->setText(m_nInterval > 0 ? formatInterval(m_nInterval) : std::string());
    return true;
}

std::string InterActTimeTip::formatInterval(int nSeconds)
{
    char szText[32];
    // 3725 seconds give 01:02:05. Hours are not wrapped into days, so 100 hours read 100:00:00.
    std::snprintf(szText, sizeof(szText), "%02d:%02d:%02d", nSeconds / 3600, nSeconds / 60 % 60, nSeconds % 60);
    return szText;
}

void InterActTimeTip::onEnter()
{
    CCWidgetLayer::onEnter();
    schedule(schedule_selector(InterActTimeTip::updateCurrentTime), 1.0f);
    // The timer first fires after a second; this call fills the labels at once, so the layout's
    // own texts or old values do not show until then.
    updateCurrentTime(0);
}

void InterActTimeTip::onExit()
{
    CCWidgetLayer::onExit();
    unschedule(schedule_selector(InterActTimeTip::updateCurrentTime));
    // The tip follows a finger on its icon: when its screen goes, so does the touch, and the hide that was
    // to follow the release may have gone with the screen's actions.
    setVisible(false);
}

Label* InterActTimeTip::getNameLabel(int nAttributeKey) const
{
    switch (nAttributeKey) {
        case RoleKey::kInteractPoints: return m_pNameInterAct;
        case RoleKey::kVigour: return m_pNameVigour;
        case RoleKey::kStamina: return m_pNameValue;
        default: return nullptr;
    }
}

// Of the three count labels only pShown stays visible, and only it gets the text. It must be one
// of the three and not null.
void InterActTimeTip::showCount(Label* pShown, const std::string& strText)
{
    for (Label* pLabel : {m_pZeroLabel, m_pMaxLabel, m_pNum}) pLabel->setVisible(pLabel == pShown);
    pShown->setText(strText);
}

// Shows the name and description that belong to one value and hides the other four labels, which
// share the same layout.
void InterActTimeTip::showPair(Label* pName, Label* pDescription)
{
    for (Label* pLabel : {m_pNameInterAct, m_pNameVigour, m_pNameValue, m_pDescriptionInterAct, m_pDescriptionVigour,
                          m_pDescriptionValue})
        pLabel->setVisible(pLabel == pName || pLabel == pDescription);
}

// Runs once a second and once on entering. Honour leaves early with its own box; the other values
// choose their maximum, time key and labels first and then share the rest.
void InterActTimeTip::updateCurrentTime(float)
{
    Clock* pClock = Singleton<Clock>::instance();
    m_pCurTimeLabel->setText(getTimeFormate(pClock->getServerZoneTimeNow(), 0));
    RoleDataEntry* pRole = ownRole();
    if (m_nAttributeKey == RoleKey::kHonour) {
        m_pBoxSwitch->switchToWidgetByName("Box_Img_Prestige");
        m_pPrestige->setText(Utils::converFloatToString(static_cast<float>(pRole->getIntAttribute(RoleKey::kHonour))));
        return;
    }
    int nMax = 0;
    int nTimeKey = 0;
    Label* pName = nullptr;
    Label* pDescription = nullptr;
    // False only for interact points: once they are full, the name and description labels are left
    // as they were.
    bool bPairAlways = true;
    switch (m_nAttributeKey) {
        case RoleKey::kVigour:
            nMax = pRole->getIntAttribute(kVigourMaxKey);
            nTimeKey = kVigourTimeKey;
            pName = m_pNameVigour;
            pDescription = m_pDescriptionVigour;
            break;
        case RoleKey::kStamina:
            nMax = pRole->getIntAttribute(RoleKey::kStaminaMax);
            nTimeKey = kStaminaTimeKey;
            pName = m_pNameValue;
            pDescription = m_pDescriptionValue;
            break;
        case RoleKey::kInteractPoints:
            nMax = m_nMax;
            nTimeKey = kInteractTimeKey;
            pName = m_pNameInterAct;
            pDescription = m_pDescriptionInterAct;
            bPairAlways = false;
            break;
        default: return;
    }
    int nValue = pRole->getIntAttribute(m_nAttributeKey);
    if (bPairAlways || nValue < nMax) showPair(pName, pDescription);
    m_pBoxSwitch->switchToWidgetByName("Box_Img_Cd");
    // A value may stand above its maximum and is then shown as it is, such as 130/120. A full
    // value needs no countdown, so the next-point label is not updated.
    if (nValue >= nMax) {
        showCount(m_pMaxLabel, std::to_string(nValue) + "/" + std::to_string(nMax));
        return;
    }
    if (m_nInterval > 0) {
        // The attribute is divided by 1000 to match the server clock and the interval, which count
        // in seconds. It is read before regenerate is called with the same time key, so this tick
        // counts from the stamp as it stood before that call.
        const long long llLast = pRole->getLongAttribute(nTimeKey) / 1000;
        resBarSource().regenerate(m_nAttributeKey, nTimeKey, m_nInterval);
        // With a last point at 1000, an interval of 300 and the clock at 1120, 1000 + 300 - 1120 =
        // 180 seconds are left. An overdue point gives a negative number, shown as zero.
        const long long llLeft = llLast + m_nInterval - pClock->getServerUtcTimeNow();
        m_pNextTimeLabel->setText(getTimeFormate(static_cast<long>(llLeft > 0 ? llLeft : 0), 0));
    }
    showCount(nValue == 0 ? m_pZeroLabel : m_pNum, std::to_string(nValue) + "/" + std::to_string(nMax));
}

// Drives a tip from an icon's touch events. pTip is the caller's own pointer, passed by reference:
// it must be null before the first touch, is filled here and carries a reference that the caller
// has to release.
void InterActTimeTip::followTouch(InterActTimeTip*& pTip, int nAttributeKey, Widget* pContainer, TouchEventType type,
                                  float fHideDelay)
{
    // The hide that follows a release; a new touch cancels it.
    static const int kHideActionTag = 0x7E1;
    // If creation fails, pTip stays null and the next touch event tries again.
    if (!pTip) {
        pTip = InterActTimeTip::create(nAttributeKey);
        if (!pTip) return;
        pTip->retain();
        // Anchored at the middle of its top edge, so the tip hangs down from its position.
        pTip->setAnchorPoint(ccp(0.5f, 1.0f));
        if (pContainer) pContainer->addNode(pTip);
    }
    if (type == TOUCH_EVENT_BEGAN) {
        // Without this, a hide still waiting from the last release would make the tip vanish under
        // the new touch.
        pTip->stopActionByTag(kHideActionTag);
        pTip->setVisible(true);
        ActionFactory::fadeInDiGui(pTip);
    } else if (type == TOUCH_EVENT_ENDED || type == TOUCH_EVENT_CANCELED) {
        ActionFactory::fadeOutDiGui(pTip);
        // The fade alone does not end the showing: CCHide makes the tip invisible after fHideDelay
        // seconds. The tag is what lets the next touch find this sequence and stop it.
        CCAction* pHide = CCSequence::create(CCDelayTime::create(fHideDelay), CCHide::create(), nullptr);
        pHide->setTag(kHideActionTag);
        pTip->runAction(pHide);
    }
}
