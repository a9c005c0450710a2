#ifndef GAMEMODULE_GAMETEAM_PETELEMENTVO_H
#define GAMEMODULE_GAMETEAM_PETELEMENTVO_H

#include <string>

#include "CoreNetwork/Protocol/PetProtocol.h"
#include "SharedModule/GameRole/RoleDataModel.h"

class PetBaseAttrVo;

// The server part of a hero entry. A hero is owned once recruited with a server id other than 0.
struct PetServerData
{
    bool m_bRecruited = false;
    // The table's friendliness limit once recruited.
    int m_nFriendlyLimit = 0;
    // -1 until recruited here, then 0; kept as the server's tools set it.
    int m_nRecruitMark = -1;
    std::string m_strMark;
    long long m_llServerId = 0;
    // The record's second id, kept whole.
    long long m_llOwnerId = 0;
    int m_nModel = 0;
    // The grade of the quality identity.
    int m_nQuality = 0;
    int m_nStar = 0;
    int m_nQualityIdentity = 0;
    std::string m_strTalents;
};

// One hero of the roster, owned or not: its "PetConfig" row, its server part and its attributes by key.
class PetElementVo : public RoleDataEntry
{
public:
    explicit PetElementVo(PetBaseAttrVo* pClientData);
    ~PetElementVo() override;
    PetElementVo(const PetElementVo&) = delete;
    PetElementVo& operator=(const PetElementVo&) = delete;

    virtual int getFightCapacity() const { return m_nFightCapacity; }
    virtual bool getIsOnFormat() const { return m_bOnFormation; }
    // The ranking key of the hero lists: the table's starting star and quality, the fight capacity, and
    // 1,000,000 more on the user formation.
    virtual int getSortFlag() const;
    // The copy of the sort flag that the tower views overwrite; the sort flag until they do.
    virtual int getSortFlagTower() const { return m_bTowerSortSet ? m_nSortFlagTower : getSortFlag(); }
    virtual void setSortFlagTower(int nFlag)
    {
        m_nSortFlagTower = nFlag;
        m_bTowerSortSet = true;
    }

    bool isOwned() const { return pPetServerData->m_bRecruited && pPetServerData->m_llServerId != 0; }
    // Fight capacity by the power formula over the hero's attributes; 0, logged, without the formula.
    void calcFightCapacity();
    // Reads again whether the user formation holds the hero.
    void updatePetFormatState();
    // No attributes and no fight capacity, for an entry about to be filled again.
    void resetFightAttrs();
    // Fills the server part of another player's hero and marks it recruited.
    void setPetOwnerAndPlayer(long long llServerId, long long llOwnerId, int nModel, int nQuality, int nStar,
                              int nQualityIdentity, const std::string& strTalents);
    // A hero record from the server: its server part, its values in place of the old ones, and the fight
    // capacity they give.
    void applyServerRecord(const PetProtocol::PetVO& pet);

    // Not owned; null only for a hero the tables lack.
    PetBaseAttrVo* pPetClientData;
    PetServerData* pPetServerData;

private:
    int m_nFightCapacity;
    bool m_bOnFormation;
    int m_nSortFlagTower = 0;
    bool m_bTowerSortSet = false;
};

#endif
