#ifndef GAMEDATAANALYSIS_DATAANALYSISMANAGER_H
#define GAMEDATAANALYSIS_DATAANALYSISMANAGER_H

#include <string>

class DataAnalysisMode;

// The only entry for game code to the analytics services: one call per event, passed to the
// installed mode. Also keeps how long the launch took.
class DataAnalysisManager
{
public:
    virtual ~DataAnalysisManager() = default;

    virtual int getLoadFinishOffset() const { return m_nLoadFinishOffset; }
    virtual void setLoadFinishOffset(int nMilliseconds) { m_nLoadFinishOffset = nMilliseconds; }

    void setDataAnalysisMode(DataAnalysisMode* pMode) { m_pMode = pMode; }
    DataAnalysisMode* getDataAnalysisMode() const { return m_pMode; }

    void trackStartGame();
    void trackEndGame();
    void trackPlayerInfo();
    void trackUpdatePlayerInfo();
    void trackFreeCrystal(double dAmount, std::string strReason);
    void trackPointCharge(std::string strItem, int nCount, double dPrice);
    void trackUseItem(std::string strItem, int nCount);
    void trackTaskBegin(std::string strTask);
    void trackTaskCompleted(std::string strTask);
    void trackSelectRole(std::string strRoleName);
    void trackChangeAccount();
    void trackCustomEvents(std::string strEvent);

private:
    int m_nLoadFinishOffset = 0;
    // Events before a mode is installed go nowhere.
    DataAnalysisMode* m_pMode = nullptr;
};

#endif
