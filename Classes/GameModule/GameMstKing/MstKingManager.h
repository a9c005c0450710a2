#ifndef GAMEMODULE_GAMEMSTKING_MSTKINGMANAGER_H
#define GAMEMODULE_GAMEMSTKING_MSTKINGMANAGER_H

#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"

namespace HeroProtocol {
struct HeroEvolutionVO;
}

// Told of the king's growth results.
class IMstKingServerNotify
{
public:
    virtual void backListMstKing() {}
    virtual void backUnLockMstKing(int) {}
    virtual void backAttachHero() {}
    virtual void backAttachSkin() {}
    virtual void backUnLockSkin(int) {}
    // After a successful quality rise.
    // Old quality identity, new quality identity, king id.
    virtual void backUpgradeHero(int, int, int) {}
    // After a successful star rise, with 0.
    virtual void backUpgradeStarHero(const int&) {}

protected:
    ~IMstKingServerNotify() = default;
};

// The monster-king module: the king's rises and the dot they set. Holds no copy of the king's state: the
// current king is role attribute 2020, its star 2021 and its quality identity 1030; every answer is read
// from them, the tables and the backpack at the moment of the call. What the king's tables alone answer
// stands beside them (SharedModule/GameMstKing/MstKingLookup.h).
class MstKingManager : public IModule
{
public:
    std::string getModuleName() override { return "MstKingManager"; }
    // Between the two the king's listener hears module 21.
    void startRun() override;
    void stopRun() override;

    // Enough stones for the next quality (its money is not checked).
    bool checkHeroCanUpgrade(int nKingId);
    bool checkCostItem(const std::string& strCostItems);
    bool checkCostMoneys(const std::string& strCostMoneys);
    // 0 the star rise can be paid, 1 money short, 2 goods short, 3 beyond star 5.
    int checkCanUpgradeMst(int nKingId, int nStar);
    // Sets red-dot hint 3 to whether the current king can rise in star or quality now, and returns it.
    bool checkHeroNeedHandle();

    // Quality and star rise of the current king.
    void reqUpgradeHero();
    void reqSendRiseStar();
    void respUpgradeHero(const HeroProtocol::HeroEvolutionVO& reply);
    void respSendRiseStar(int nResult);

    NotifyContainer<IMstKingServerNotify>& getNotifyContainer() { return m_listeners; }

private:
    NotifyContainer<IMstKingServerNotify> m_listeners;
};

#endif
