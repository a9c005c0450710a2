/*
 * Turns one evil-monster record into a row: name, level, owner, hp, head, state text and the new
 * and reward boxes. setEvilMstVo does the work and can be called again with another record, so it
 * replaces what the last one left on show. It sets m_nItemState and, through setFightLeftTime,
 * m_nLeftTime; touchItem later reads both to decide whether the row opens, shows a tip or does
 * nothing. The countdown lowers m_nLeftTime while it runs.
 */
#include "GameModule/GameGoldMonster/View/MonsterItem.h"

#include <ctime>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameGoldMonster/View/GoldMonsterViewConstants.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/Head.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"
#include "GameModule/GameGoldMonster/View/GoldMonsterViewShared.h"

namespace {
// The beaten monster's colour is the second quality's.
const int kBeatenColourType = 2;
const ccColor3B kGoneTipColour = {169, 255, 0};
// The list is the view the monster's screen steps back to.
const int kFromList = 1;

}  // namespace

MonsterItem::MonsterItem()
    : m_countdown(this, schedule_selector(MonsterItem::updateTime), GoldMonsterViewConstants::kTickSeconds)
{
}

MonsterItem::~MonsterItem()
{
    // The countdown targets this object, so it stops before anything is released. The switches
    // were retained in init and may be null if that failed early.
    m_countdown.stop();
    CC_SAFE_RELEASE(m_pRewardSwitch);
    CC_SAFE_RELEASE(m_pNewSwitch);
    CC_SAFE_RELEASE(m_pStateSwitch);
}

bool MonsterItem::init()
{
    if (!initWidgetLayer(("Monster/MonsterItem" + ejExtension).c_str(), this,
                         initbuttoneventselector(MonsterItem::initButtonEvents)))
        return false;
    Widget* pRoot = getRootUIWidget();
    // Each group of boxes that exclude one another has its own switch, so a reward, a new and a
    // state box can be shown at the same time.
    m_pRewardSwitch = CCWidgetBoxSwitch::create();
    m_pRewardSwitch->retain();
    m_pRewardSwitch->registerUIWidgetByName("box_rewardAble", pRoot);
    m_pRewardSwitch->registerUIWidgetByName("box_hasGet", pRoot);
    m_pRewardSwitch->hideAllWidget();
    m_pNewSwitch = CCWidgetBoxSwitch::create();
    m_pNewSwitch->retain();
    m_pNewSwitch->registerUIWidgetByName("box_new", pRoot);
    m_pNewSwitch->hideAllWidget();
    m_pStateSwitch = CCWidgetBoxSwitch::create();
    m_pStateSwitch->retain();
    m_pStateSwitch->registerUIWidgetByName("Box_Img_History", pRoot);
    m_pStateSwitch->registerUIWidgetByName("Box_Img_Fight", pRoot);
    m_pStateSwitch->switchToWidgetByName("Box_Img_Fight");
    // Not used after the binding; listing it makes the binding look for Panel_time as well.
    Widget* pTime = nullptr;
    return bindWidgets(pRoot, {{"labMonsterName", m_pMonsterNameLabel},
                               {"LabOwnerName", m_pOnwerNameLabel},
                               {"labMonsterLevel", m_pLevelLabel},
                               {"LabHp", m_pHpLabel},
                               {"Label_leftTime", m_pTimeLabel},
                               {"headLayer", m_pHeadLayer},
                               {"Label_State", m_pStateLabel},
                               {"Panel_time", pTime}});
}

void MonsterItem::setEvilMstVo(const GoldMstProtocol::EvilMstVO& record)
{
    m_pRewardSwitch->hideAllWidget();
    m_record = record;
    // endTime is in milliseconds and is compared with a clock in seconds: 90500 becomes 90.
    const long lEnd = static_cast<long>(record.endTime / 1000);
    const long lNow = Singleton<Clock>::instance()->getServerUtcTimeNow();
    MonsterVo* pMonster = Singleton<MonsterManager>::instance()->getMonsterVoVoById(record.monsterId);
    if (!pMonster) CCLog("MonsterItem: monster %d is not in MonsterConfig; the row shows no name or head", record.monsterId);
    m_pMonsterNameLabel->setText(pMonster ? pMonster->getName() : "");
    m_pLevelLabel->setText(std::to_string(record.level));
    RowLabel::showName(m_pOnwerNameLabel, record.ownerName);

    // Hit points decide first: a beaten monster is waiting or over by its reward alone, and the
    // end time matters only while it is still alive.
    const bool bBeaten = record.hp < 1;
    if (bBeaten)
        m_nItemState = record.rewardReceived != 0 ? kStateOver : kStateRewardWaiting;
    else
        m_nItemState = lEnd > lNow ? kStateRunning : kStateOver;

    m_pNewSwitch->hideAllWidget();
    // The new mark needs all three: not seen yet, not beaten, and not past its end.
    if (record.seen == 0 && !bBeaten && lEnd >= lNow) m_pNewSwitch->switchToWidgetByName("box_new");

    if (bBeaten) {
        m_pStateSwitch->switchToWidgetByName("Box_Img_History");
        m_pStateLabel->setColor(ColorUtils::getColor3BByType(kBeatenColourType));
        m_pStateLabel->setText(GoldMonsterViewShared::text("12_fightVictory"));
        // Only a beaten monster shows a reward box; in the other cases both stay hidden from the
        // start of this method.
        setReceivable(record.rewardReceived != 0);
    } else if (lEnd >= lNow) {
        m_pStateSwitch->switchToWidgetByName("Box_Img_Fight");
        m_pStateLabel->setColor(gLightColor);
        m_pStateLabel->setText(GoldMonsterViewShared::text("12_fightState"));
    } else {
        m_pStateSwitch->switchToWidgetByName("Box_Img_History");
        m_pStateLabel->setColor(gRedColor);
        m_pStateLabel->setText(GoldMonsterViewShared::text("12_fightFailed"));
    }

    m_pHeadLayer->removeAllNodes();
    if (pMonster) {
        if (Head* pHead = Head::create()) {
            pHead->setHeadId(Utils::converToInt(pMonster->getHeadIcon()));
            pHead->setQuality(pMonster->getQuality());
            const CCSize box = m_pHeadLayer->getSize();
            pHead->setPosition(ccp(box.width / 2, box.height / 2));
            m_pHeadLayer->addNode(pHead);
        }
    }
    // A moment, not a duration: the label shows endTime less stayTime as a date and time. With
    // 7200000 and 3600000 it gets 3600 seconds.
    setFightLeftTime(static_cast<long>((record.endTime - record.stayTime) / 1000));
    m_pHpLabel->setText(Singleton<LocalString>::instance()->replaceString("12_monsterHp", record.hp, record.maxHp));
}

void MonsterItem::setReceivable(bool bReceived)
{
    m_pRewardSwitch->switchToWidgetByName(bReceived ? "box_hasGet" : "box_rewardAble");
}

std::string MonsterItem::formatMonthDayTime(long lSeconds)
{
    const time_t moment = static_cast<time_t>(lSeconds);
    struct tm local = {};
    localtime_r(&moment, &local);
    char szText[32];
    // tm_mon counts from 0, hence the 1 added. The hour and minute are padded to two digits and
    // the month and day are not, as in "3/7 09:05", in the device's own time zone.
    snprintf(szText, sizeof(szText), "%d/%d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    return szText;
}

void MonsterItem::setFightLeftTime(long lSeconds)
{
    m_pTimeLabel->setText(formatMonthDayTime(lSeconds));
    m_nLeftTime = static_cast<int>(lSeconds);
    // Below 1 there is nothing to count, so no timer is started.
    if (lSeconds >= 1) m_countdown.start();
}

void MonsterItem::onEnter()
{
    CCWidgetLayer::onEnter();
    if (m_countdown.takeDueOnEnter()) m_countdown.start();
}

void MonsterItem::onExit()
{
    m_countdown.onExit();
    CCWidgetLayer::onExit();
}

void MonsterItem::updateTime(float)
{
    --m_nLeftTime;
    // One is taken off per tick, whatever time has passed: from 3 the timer stops at the third.
    if (m_nLeftTime <= 0) m_countdown.stop();
}

void MonsterItem::touchItem()
{
    // Rows that are over or waiting for a reward ignore the touch.
    if (m_nItemState != kStateRunning) return;
    if (m_nLeftTime <= 0) {
        Singleton<TipsManager>::instance()->showTipsFromClientByContent(GoldMonsterViewShared::text("12_evilMstDead").c_str(), kGoneTipColour);
        return;
    }
    // The record's evilMstId goes out here, not the monsterId that looks up the name and head.
    Singleton<GoldMonst>::instanceInit()->openVariation(m_record.evilMstId, kFromList);
}
