/*
 * Forwards each tracked game event to the installed analytics mode, one call for one call and with
 * the arguments unchanged. Nothing is queued or replayed: with a null mode the call simply
 * returns, so a mode has to be set before the first event that should count. The recharge and
 * background events of DataAnalysisMode have no forwarder here; callers reach them through
 * getDataAnalysisMode.
 */
#include "GameDataAnalysis/DataAnalysisManager.h"

#include "GameDataAnalysis/DataAnalysisMode.h"

void DataAnalysisManager::trackStartGame()
{
    if (m_pMode) m_pMode->startGame();
}

void DataAnalysisManager::trackEndGame()
{
    if (m_pMode) m_pMode->endGame();
}

void DataAnalysisManager::trackPlayerInfo()
{
    if (m_pMode) m_pMode->playerInfo();
}

void DataAnalysisManager::trackUpdatePlayerInfo()
{
    if (m_pMode) m_pMode->updatePlayerInfo();
}

void DataAnalysisManager::trackFreeCrystal(double dAmount, std::string strReason)
{
    if (m_pMode) m_pMode->freeCrystal(dAmount, strReason);
}

void DataAnalysisManager::trackPointCharge(std::string strItem, int nCount, double dPrice)
{
    if (m_pMode) m_pMode->pointCharge(strItem, nCount, dPrice);
}

void DataAnalysisManager::trackUseItem(std::string strItem, int nCount)
{
    if (m_pMode) m_pMode->useItem(strItem, nCount);
}

void DataAnalysisManager::trackTaskBegin(std::string strTask)
{
    if (m_pMode) m_pMode->taskBegin(strTask);
}

void DataAnalysisManager::trackTaskCompleted(std::string strTask)
{
    if (m_pMode) m_pMode->taskCompleted(strTask);
}

void DataAnalysisManager::trackSelectRole(std::string strRoleName)
{
    if (m_pMode) m_pMode->selectRole(strRoleName);
}

void DataAnalysisManager::trackChangeAccount()
{
    if (m_pMode) m_pMode->changeAccount();
}

void DataAnalysisManager::trackCustomEvents(std::string strEvent)
{
    if (m_pMode) m_pMode->customEvents(strEvent);
}
