/*
 * Gathers the network timings from the SystemConfig singleton into one NetSettings value; each
 * call reads them afresh, with no range check here.
 */
#include "CoreNetwork/NetSettings.h"

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"

NetSettings loadNetSettings()
{
    const SystemConfig* pConfig = Singleton<SystemConfig>::instance();
    NetSettings settings;
    settings.transTimeout = pConfig->getNetTransTimeout();
    settings.tipTime = pConfig->getNetTipTime();
    settings.heartBeat = pConfig->getHeartBeat();
    settings.sendRecvTimeout = pConfig->getNetSendRecvTimeout();
    return settings;
}
