// The clock's daily moments: the 05:00 turn of the game's day and the receive hours of the daily tasks,
// both in the server's UTC time.

#include <ctime>

#include "CCDictionary.h"
#include "Common/Units/Utils.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameTask/TaskConfigModel.h"

USING_NS_CC;

namespace {
const int kDailyTurnHour = 5;
// The clock ticks every 1.1 s, so each moment is seen on five or six ticks of its first seconds.
const int kMomentSeconds = 5;

bool isMomentOfHour(const struct tm& date, int nHour)
{
    return date.tm_hour == nHour && date.tm_min == 0 && date.tm_sec <= kMomentSeconds;
}
}  // namespace

void LoginManager::updateTimer()
{
    const struct tm date = *Singleton<Clock>::instance()->getServerUtcDateNow();
    checkDailyTurn(date);
    checkReceiveHours(date);
}

void LoginManager::checkDailyTurn(const struct tm& date)
{
    if (!isMomentOfHour(date, kDailyTurnHour)) return;
    m_loginEvents.notifyInterface([](ILoginEvent* pListener) { pListener->onTimeToUpdate(); });
    if (m_llPlayerId > 0) reqSendAttributes(m_llPlayerId, {RoleKey::kSignInGroup, RoleKey::kSignInCount, RoleKey::kSignedToday});
}

void LoginManager::checkReceiveHours(const struct tm& date)
{
    if (date.tm_min != 0 || date.tm_sec > kMomentSeconds) return;
    CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(DailyTask);
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        const TaskConfig* pTask = dynamic_cast<const TaskConfig*>(pElement->getObject());
        if (!pTask) continue;
        Utils::StringDeque pieces;
        Utils::split(pTask->getOpenLevel(), "_", pieces, true);
        if (pieces.size() != 3) continue;
        if (isMomentOfHour(date, Utils::converToInt(pieces[1])) || isMomentOfHour(date, Utils::converToInt(pieces[2]))) {
            m_loginEvents.notifyInterface([](ILoginEvent* pListener) { pListener->onTimeToReceive(); });
            return;
        }
    }
}
