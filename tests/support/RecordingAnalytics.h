/*
 * Stands in for the game's analytics and keeps a log instead: each overridden hook turns its call
 * into one line of text and hands it to add, which appends it to a single list. The list keeps the
 * order of the calls, so a test can compare events and sequence together.
 */
#pragma once

#include <string>
#include <vector>

#include "GameDataAnalysis/DataAnalysisMode.h"

// Writes every analytics event as "name" or "name:detail".
class RecordingAnalytics : public DataAnalysisMode
{
public:
    void startGame() override { add("startGame"); }
    void endGame() override { add("endGame"); }
    void playerInfo() override { add("playerInfo"); }
    void updatePlayerInfo() override { add("updatePlayerInfo"); }
    // Only the name is kept; the four arguments are dropped, so two different recharges give the
    // same line.
    void requestRecharge(std::string, std::string, double, double) override { add("requestRecharge"); }
    void successRecharge(std::string) override { add("successRecharge"); }
    // "freeCrystal:<amount>:<reason>".
    void freeCrystal(double dAmount, std::string strReason) override;
    void pointCharge(std::string strItem, int nCount, double dPrice) override;
    void useItem(std::string strItem, int nCount) override
    {
        add("useItem:" + strItem + ":" + std::to_string(nCount));
    }
    void taskBegin(std::string strTask) override { add("taskBegin:" + strTask); }
    void taskCompleted(std::string strTask) override { add("taskCompleted:" + strTask); }
    void selectRole(std::string strRole) override { add("selectRole:" + strRole); }
    void enterBackground() override { add("enterBackground"); }
    void changeAccount() override { add("changeAccount"); }
    void customEvents(std::string strEvent) override { add("customEvents:" + strEvent); }

    // Repeated events stay as separate entries. Nothing in the class empties the list.
    std::vector<std::string> m_events;

private:
    void add(const std::string& strEvent) { m_events.push_back(strEvent); }
};
