/*
 * Shows a countdown as text or digit images, with an optional progress bar. Once star has
 * scheduled the tick, updateTime calls the virtual setDeparteTime each second, which either
 * completes through completeIfOver or redraws. The base class counts ticks in m_lDeparteTime,
 * while UICoolDownEx measures from its begin time on the server clock. Set the total before
 * starting: with the default of 0 the first base tick already completes.
 */
#include "GameUI/Component/UICoolDown.h"

#include <deque>
#include <string>

#include "CCLogDetail.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "GameData/TimeFormat.h"
#include "Common/Units/Utils.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kBarWidth = 104;
const float kBarHeight = 14;

// T decides which initWithSkin runs. A failed init yields null; otherwise the object is
// autoreleased, so the caller must add or retain it to keep it.
template <class T>
T* createCoolDown(const char* pszSkin, float fWidth, float fHeight)
{
    T* pCoolDown = new T();
    if (!pCoolDown->initWithSkin(pszSkin, fWidth, fHeight)) {
        delete pCoolDown;
        return nullptr;
    }
    pCoolDown->autorelease();
    return pCoolDown;
}

}  // namespace

UICoolDown* UICoolDown::create(const char* pszSkin, float fWidth, float fHeight)
{
    return createCoolDown<UICoolDown>(pszSkin, fWidth, fHeight);
}

bool UICoolDown::initDisplay(float fWidth, float fHeight)
{
    if (!CCNode::init()) return false;
    setAnchorPoint(CCPointZero);
    m_fWidth = fWidth;
    m_fHeight = fHeight;
    setContentSize(CCSizeMake(fWidth, fHeight));
    return true;
}

bool UICoolDown::initWithSkin(const char* pszSkin, float fWidth, float fHeight)
{
    if (!initDisplay(fWidth, fHeight)) return false;
    // A null skin counts as empty. The bar pointer then stays null, which setDeparteTime tests
    // before drawing.
    if (pszSkin && *pszSkin) {
        m_pProgressBar = GameLoadingBar::create(pszSkin, kBarWidth, kBarHeight);
        if (m_pProgressBar) addChild(m_pProgressBar);
    }
    m_pTimeLabel = ComponentFactory::createLabelTTF(
        "", ccp(fWidth / 2, fHeight / 2), ColorUtils::getColor3BByType(1), 16, kCCTextAlignmentLeft);
    addChild(m_pTimeLabel);
    return true;
}

// 10 elapsed of a total of 40 gives 0.25; the test avoids dividing by zero.
float UICoolDown::elapsedFraction(long lElapsed) const
{
    return m_fTotalTime > 0 ? static_cast<float>(lElapsed) / m_fTotalTime : 1.0f;
}

bool UICoolDown::completeIfOver(long lElapsed)
{
    // Strictly greater: with a total of 5, an elapsed 5 still draws 0 left and 6 completes.
    if (!(static_cast<float>(lElapsed) > m_fTotalTime)) return false;
    // Done before the listeners run, so one that calls star for a next countdown keeps its new
    // tick.
    unschedule(schedule_selector(UICoolDown::updateTime));
    // A listener may remove the display; keep it alive through the walk.
    retain();
    m_coolDownEvent.notifyInterface([](ITimeComplete* pListener) { pListener->completeCooldownHanler(); });
    release();
    return true;
}

void UICoolDown::setDeparteTime(long lDeparteTime)
{
    // Once a second for as long as a countdown runs: a line for whoever debugs it.
    cocos2d::CCLogDetail("m_deparetTime is : %d", static_cast<int>(lDeparteTime));
    // Later ticks count on from here: 30 set on a total of 100 shows 70 left, and the next tick
    // stores 31.
    m_lDeparteTime = static_cast<int>(lDeparteTime);
    if (completeIfOver(m_lDeparteTime)) return;
    const long lLeft = static_cast<long>(m_fTotalTime - static_cast<float>(m_lDeparteTime));
    m_pTimeLabel->setString(getTimeFormate(lLeft, m_nTimeType).c_str());
    if (m_pProgressBar) m_pProgressBar->setPercent(elapsedFraction(m_lDeparteTime));
}

void UICoolDown::star()
{
    // Dropping the old tick first makes a restart wait a full second.
    unschedule(schedule_selector(UICoolDown::updateTime));
    schedule(schedule_selector(UICoolDown::updateTime), 1.0f);
}

// The elapsed count is kept and no listener is told, so star resumes the base countdown where it
// stood.
void UICoolDown::stop()
{
    unschedule(schedule_selector(UICoolDown::updateTime));
}

void UICoolDown::updateTime(float)
{
    // One second per tick, whatever the real time since the last one.
    setDeparteTime(m_lDeparteTime + 1);
}

UICoolDownEx* UICoolDownEx::create(const char* pszSkin, float fWidth, float fHeight)
{
    return createCoolDown<UICoolDownEx>(pszSkin, fWidth, fHeight);
}

// Makes no text label: m_pTimeLabel stays null here, and the overriding setDeparteTime draws on
// m_pTimeAtlas instead.
bool UICoolDownEx::initWithSkin(const char* pszSkin, float fWidth, float fHeight)
{
    if (!initDisplay(fWidth, fHeight)) return false;
    m_pProgressBar = GameLoadingBar::create(pszSkin, kBarWidth, kBarHeight);
    m_pTimeAtlas = ui::LabelAtlas::create();
    m_pTimeAtlas->setAnchorPoint(ccp(-0.05f, 0));
    // Cells are 12 by 15 and start at "/", the character just before "0", so one sheet serves
    // separator and digits.
    m_pTimeAtlas->setProperty("", (uiPath + "Common/time_num.png").c_str(), 12, 15, "/");
    if (m_pProgressBar) {
        addChild(m_pProgressBar);
        m_pProgressBar->addChild(m_pTimeAtlas);
    } else {
        addChild(m_pTimeAtlas);
    }
    return true;
}

void UICoolDownEx::setDeparteTime(long)
{
    // With begin time 1000, clock 1030 and total 100, 30 have elapsed and 70 are left, however
    // many ticks were missed.
    const long lElapsed = Singleton<Clock>::instance()->getServerUtcTimeNow() - m_lBeginTime;
    if (completeIfOver(lElapsed)) return;
    // The digit sheet has "/" where the text has ":".
    std::deque<std::string> parts;
    // A text such as 01:05 is split at the colon and joined again as 01/05; the first part gets no
    // slash before it.
    Utils::split(getTimeFormate(static_cast<long>(m_fTotalTime - static_cast<float>(lElapsed)), 0), ":",
                 parts, true);
    std::string strDigits;
    for (const std::string& strPart : parts) strDigits += (strDigits.empty() ? "" : "/") + strPart;
    m_pTimeAtlas->setStringValue(strDigits);
    if (m_pProgressBar) m_pProgressBar->setPercent(elapsedFraction(lElapsed));
}
