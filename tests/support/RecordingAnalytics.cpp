#include "support/RecordingAnalytics.h"

void RecordingAnalytics::pointCharge(std::string strItem, int nCount, double dPrice)
{
    add("pointCharge:" + strItem + ":" + std::to_string(nCount) + ":" +
        std::to_string(static_cast<int>(dPrice)));
}
