/*
 * Formats the analytics events that need more than a name, one colon-separated line per call.
 */
#include "support/RecordingAnalytics.h"

#include <sstream>

void RecordingAnalytics::pointCharge(std::string strItem, int nCount, double dPrice)
{
    // The cast drops the fraction: a price of 9.99 is recorded as 9.
    add("pointCharge:" + strItem + ":" + std::to_string(nCount) + ":" +
        std::to_string(static_cast<int>(dPrice)));
}

void RecordingAnalytics::freeCrystal(double dAmount, std::string strReason)
{
    // A stream writes 2.5 as "2.5", where std::to_string would give "2.500000".
    std::ostringstream amount;
    amount << dAmount;
    add("freeCrystal:" + amount.str() + ":" + strReason);
}
