/*
 * Tells whether a known player opens the home screen for the first time on a given day, by walking
 * numbered slots in the user defaults from 0 up. The walk ends at the player's own slot or at the
 * first one without a name, so the slots must stay free of gaps.
 */
#include "GameModule/GameMainUI/DailyOpenSlots.h"

#include "CCUserDefault.h"
#include "Common/Units/Utils.h"

USING_NS_CC;

namespace {

std::string slotKey(const char* pszName, int nSlot)
{
    return Utils::jointString(pszName, nSlot);
}

// The fields are stored raw as struct tm counts them: the year 2000 is 100 and January is 0.
void writeSlot(CCUserDefault* pDefaults, int nSlot, const std::string& strPlayerId, const struct tm& today)
{
    pDefaults->setStringForKey(slotKey("name", nSlot).c_str(), strPlayerId);
    pDefaults->setIntegerForKey(slotKey("year", nSlot).c_str(), today.tm_year);
    pDefaults->setIntegerForKey(slotKey("month", nSlot).c_str(), today.tm_mon);
    pDefaults->setIntegerForKey(slotKey("day", nSlot).c_str(), today.tm_mday);
    pDefaults->flush();
}

}  // namespace

bool DailyOpenSlots::markOpenToday(const std::string& strPlayerId, const struct tm& today)
{
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    for (int nSlot = 0;; ++nSlot) {
        const std::string strName = pDefaults->getStringForKey(slotKey("name", nSlot).c_str());
        if (strName.empty()) {
            // A player new to this device: the first day does not count as a return.
            writeSlot(pDefaults, nSlot, strPlayerId, today);
            return false;
        }
        if (strName != strPlayerId) continue;
        const int nYear = pDefaults->getIntegerForKey(slotKey("year", nSlot).c_str());
        // An integer missing from the defaults reads as 0, so a slot without a date counts as
        // another day.
        if (nYear != 0 && nYear == today.tm_year &&
            pDefaults->getIntegerForKey(slotKey("month", nSlot).c_str()) == today.tm_mon &&
            pDefaults->getIntegerForKey(slotKey("day", nSlot).c_str()) == today.tm_mday)
            return false;
        writeSlot(pDefaults, nSlot, strPlayerId, today);
        return true;
    }
}
