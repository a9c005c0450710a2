#ifndef PLATFORM_LINUX_STANDINDATAMODE_H
#define PLATFORM_LINUX_STANDINDATAMODE_H

#include <string>

#include "CCObject.h"
#include "GameDataAnalysis/DataAnalysisMode.h"

// The analytics of the desktop build. It passes each event to the two services as the game reports them,
// the game-analytics service ("game") and the publisher's ("publisher"), each standing in as lines of
// the analytics event file. Their ids and keys are read from the settings when the game starts and
// never written out.
class StandInDataMode : public cocos2d::CCObject, public DataAnalysisMode
{
public:
    // Installs this mode in DataAnalysisManager.
    void setStandInDataMode();

    void startGame() override;
    void endGame() override;
    void playerInfo() override;
    void updatePlayerInfo() override;
    void requestRecharge(std::string strOrder, std::string strProduct, double dAmount, double dCurrency) override;
    void successRecharge(std::string strOrder) override;
    void freeCrystal(double dAmount, std::string strReason) override;
    void pointCharge(std::string strItem, int nCount, double dPrice) override;
    void useItem(std::string strItem, int nCount) override;
    void taskBegin(std::string strTask) override;
    void taskCompleted(std::string strTask) override;
    void selectRole(std::string strRoleName) override;
    void enterBackground() override;
    void changeAccount() override;
    void customEvents(std::string strEvent) override;

private:
    // The publisher's part of the player report.
    void playerInfoPub(const std::string& strPlayerId, int nLevel, int nServerId);

    // Both services know the player once playerInfo ran; a level update before that has no account.
    bool m_bHasAccount = false;
};

#endif
