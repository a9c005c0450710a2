/*
 * Lets DataAnalysisManager report events without knowing which service receives them. Every event
 * is pure virtual, so a concrete back end has to implement them all, if only with an empty body.
 */
#ifndef GAMEDATAANALYSIS_DATAANALYSISMODE_H
#define GAMEDATAANALYSIS_DATAANALYSISMODE_H

#include <string>

// One analytics back end: the game's events as it reports them.
class DataAnalysisMode
{
public:
    virtual void startGame() = 0;
    virtual void endGame() = 0;
    virtual void playerInfo() = 0;
    virtual void updatePlayerInfo() = 0;
    virtual void requestRecharge(std::string strOrder, std::string strProduct, double dAmount, double dCurrency) = 0;
    // Carries the order id alone; a back end that needs the product or the amount here has to keep
    // them from requestRecharge under the same id.
    virtual void successRecharge(std::string strOrder) = 0;
    virtual void freeCrystal(double dAmount, std::string strReason) = 0;
    virtual void pointCharge(std::string strItem, int nCount, double dPrice) = 0;
    virtual void useItem(std::string strItem, int nCount) = 0;
    virtual void taskBegin(std::string strTask) = 0;
    virtual void taskCompleted(std::string strTask) = 0;
    virtual void selectRole(std::string strRoleName) = 0;
    virtual void enterBackground() = 0;
    virtual void changeAccount() = 0;
    virtual void customEvents(std::string strEvent) = 0;

protected:
    // Modes are process-wide and never deleted through this interface.
    ~DataAnalysisMode() = default;
};

#endif
