/*
 * Counts the sound engine's log lines by prefix and substring, then empties the whole log, so
 * calls that did not match go too.
 */
#include "support/AudioCalls.h"

#include "SimpleAudioEngine.h"

int takeAudioCalls(const std::string& strCall, const std::string& strFile)
{
    CocosDenshion::SimpleAudioEngine* pEngine = CocosDenshion::SimpleAudioEngine::sharedEngine();
    int nCount = 0;
    for (const std::string& strLine : pEngine->getCallLog()) {
        if (strLine.compare(0, strCall.size(), strCall) == 0 && strLine.find(strFile) != std::string::npos) ++nCount;
    }
    pEngine->clearCallLog();
    return nCount;
}
