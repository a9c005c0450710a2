#include "GameModule/GameArena/ArenaManager.h"

#include "Common/Singleton.h"
#include "GameModule/FormulaNumber.h"
#include "GameUI/CommonUI/TipsManager.h"
#include "cocos2d.h"

namespace {
const int kBaseFightsFormula = 10012;
const int kArenaModule = 16;
const int kNoFightsLeftCode = -10008;
}  // namespace

void ArenaManager::reqArenaPage()
{
    // The manager lives for the process, so the reply always finds it.
    ArenaProtocol::SendArenaPage().send([](const ArenaProtocol::ArenaPageVO& page) {
        Singleton<ArenaManager>::instance()->onArenaPage(page);
    });
}

void ArenaManager::onArenaPage(const ArenaProtocol::ArenaPageVO& page)
{
    if (page.present != 1) {
        cocos2d::CCLog("ArenaManager: the arena page came without its record");
        return;
    }
    m_arenaPage = page;
    m_nFightNum = page.fightNum;
    int nBaseFights = 0;
    // A missing base counts no free fights rather than inventing some.
    FormulaNumber::readInt(kBaseFightsFormula, nBaseFights);
    m_nFightNumTotal = static_cast<short>(page.buyFightTime + nBaseFights);
    m_arenaNotify.notifyInterface([](IArenaUpdate* pListener) { pListener->backArenaMainPage(); });
}

void ArenaManager::repFightWithPlayer(long long llPlayerId, int nRank)
{
    if (m_nFightNum >= m_nFightNumTotal) {
        Singleton<TipsManager>::instance()->showNetOptTip(kArenaModule, kNoFightsLeftCode, -1);
        return;
    }
    ArenaProtocol::SendFightWithPlayer request;
    request.playerId = llPlayerId;
    request.rank = nRank;
    request.send([](const int& nCode) { Singleton<ArenaManager>::instance()->respFightWithPlayer(nCode); });
}

void ArenaManager::respFightWithPlayer(int nCode)
{
    m_arenaNotify.notifyInterface([nCode](IArenaUpdate* pListener) { pListener->backFightArena(nCode); });
}
