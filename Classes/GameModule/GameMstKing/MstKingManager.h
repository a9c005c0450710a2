#ifndef GAMEMODULE_GAMEMSTKING_MSTKINGMANAGER_H
#define GAMEMODULE_GAMEMSTKING_MSTKINGMANAGER_H

#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"

class MstKingVo;
class MstKingStarVo;
class MstKingGrowConfigVo;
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

// The monster-king module. Holds no copy of the king's state: the current king is role attribute 2020,
// its star 2021 and its quality identity 1030; every answer is read from them, the tables and the
// backpack at the moment of the call.
class MstKingManager : public IModule
{
public:
    std::string getModuleName() override { return "MstKingManager"; }
    // Between the two the king's listener hears module 21.
    void startRun() override;
    void stopRun() override;

    // The "MstKingConfig" record of a king; null (logged with table and id) when there is none.
    MstKingVo* getMstKingVoByKingId(int nKingId);
    // The star row of a king and star; null when there is none.
    MstKingStarVo* getMstStarVoByIdAndStar(int nKingId, int nStar);
    // The star row of the player's current king at its current star; null when there is none.
    MstKingStarVo* getCurrentMstKingStarVo();
    // The model of a skin (a star row id); "" (logged) for an unknown skin.
    std::string getMstKingModelBySkinId(int nSkinId);
    // The head-icon number of that star row; 0 when there is no row.
    int getMstKingIconByHeroIdAndStar(int nKingId, int nStar);
    // Empties the list, then every star row of the king in file order.
    void getMstKingStarListByHeroId(int nKingId, std::vector<MstKingStarVo*>& stars);
    // The star of the king's first row without cost items; 0 when none.
    int getMaxStarByHeroId(int nKingId);
    // The current star row is the king's top star.
    bool checkHeroRiseStarMax();
    // The stone and count of the current star row's rise; 0 and 0 without a row.
    void getHeroRiseStarStoneNum(int nUnused, int& nStoneId, int& nStoneCount);
    // Grade and step of the current quality identity; 1 and 0 for an unknown king.
    void getTargetHeroCurQuality(int nKingId, int& nQuality, int& nUpgradeCount);
    // The shown skills of the king at a grade (0: the current one); "" without a row.
    void getMstKingSkillStr(std::string& strSkills, int nKingId, int nQuality);
    // The king's next quality identity after the given one; 0 at the top quality or when none follows.
    int getHeroNextQualityIdentity(int nKingId, int nQualityIdentity);

    // The grow row of that king and identity has no cost: its top quality. False (logged) without a row.
    bool checkHeroUpgradeMaxBaseId(int nKingId, int nQualityIdentity);
    // The same at the current quality identity.
    bool checkHeroUpgradeMax(int nKingId);
    // Enough stones for the next quality (its money is not checked).
    bool checkHeroCanUpgrade(int nKingId);
    // The stones the next quality of the king costs from the current quality identity ("itemId_count"
    // joined by "|"); "" (logged) without a grow row.
    std::string getHeroUpgradeCostItems(int nKingId);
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

    // One value per asked key at that level, quality identity and star; 0s (logged) without the rows.
    void getBaseAttrMap(std::vector<int>& values, const std::vector<int>& keys, int nKingId, int nLevel,
                        int nQualityIdentity, int nStar);

    NotifyContainer<IMstKingServerNotify>& getNotifyContainer() { return m_listeners; }

private:
    MstKingGrowConfigVo* findGrowRow(int nKingId, int nQualityIdentity);

    NotifyContainer<IMstKingServerNotify> m_listeners;
};

#endif
