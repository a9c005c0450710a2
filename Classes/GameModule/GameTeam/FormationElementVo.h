#ifndef GAMEMODULE_GAMETEAM_FORMATIONELEMENTVO_H
#define GAMEMODULE_GAMETEAM_FORMATIONELEMENTVO_H

#include <map>
#include <string>
#include <vector>

#include "CoreData/DataStore.h"
#include "CoreNetwork/Protocol/FormationProtocol.h"

class FormatPetDataVo;
class FormationBaseVo;
class FormationUpgradeVo;

// The nine sites of the grid in reading order: tens the row, units the column.
extern const char* const kFormationSites[9];
// The place of a site in reading order, 1 for 11 to 9 for 33.
int getFormationSiteIndex(int nSite);

// One formation: which unit stands on which site, the combinations it activates and a display record
// per occupied site. The site entry maps a site text ("11") to the unit's id in decimal, full 64 bits,
// and "targetType" + site to its unit type ("-1" for none); a site missing from it reads as empty.
class FormationElementVo
{
public:
    FormationElementVo();
    virtual ~FormationElementVo();
    FormationElementVo(const FormationElementVo&) = delete;
    FormationElementVo& operator=(const FormationElementVo&) = delete;

    virtual int getId() const { return m_nId; }
    virtual void setId(int nId) { m_nId = nId; }
    virtual int getLevel() const { return m_nLevel; }
    virtual void setLevel(int nLevel) { m_nLevel = nLevel; }

    FormationBaseVo* getFormationBaseVo() const { return m_pBaseVo; }
    void setFormationBaseVo(FormationBaseVo* pBaseVo) { m_pBaseVo = pBaseVo; }
    FormationUpgradeVo* getFormationUpgradeVo() const { return m_pUpgradeVo; }
    void setFormationUpgradeVo(FormationUpgradeVo* pUpgradeVo) { m_pUpgradeVo = pUpgradeVo; }

    DataEntry* getFormationDetail() { return &m_siteEntry; }
    const std::vector<std::string>& getTargetList() const { return m_targetList; }
    const std::vector<int>& getCombinationIdList() const { return m_combinationIds; }

    // Rebuilds the site entry and the target list from "site_id_type" entries joined by "#". Entries
    // with fewer than three fields or a site off the grid are logged and skipped.
    void parseFormationStateStr(const std::string& strState);
    // The nine sites as a state string, in reading order.
    std::string assembleFormat() const;
    void parseFormatCombinationIdList(const std::string& strCombinations);
    void setCombinationIdList(const std::vector<int>& combinationIds) { m_combinationIds = combinationIds; }

    void addTargetId(long long llTargetId);
    // Removes the first equal entry; nothing when absent.
    void removeTargetId(long long llTargetId);
    // The ids of the nine sites that hold a unit, in reading order.
    void updateTargetsIsList();
    int getOnFormationCount() const { return static_cast<int>(m_targetList.size()); }

    bool isOnFormation(const std::string& strTargetId, const std::string& strType) const;
    // The site holding that unit; "" when none.
    std::string getSiteByTargetId(const std::string& strTargetId, const std::string& strType) const;
    // "-1" when the site has no type.
    std::string getTargetTypeBySite(const std::string& strSite) const;
    bool hasPetOnSite(const std::string& strSite) const;
    bool checkHasPetOnCertainSite(const std::string& strSite, long long llTargetId, int nType) const;
    // The id on the role's site; "" when the role stands on none.
    std::string getCurrentPlayerId() const;

    // Writes a unit from a server record into the site entry; an occupied site is placed onto.
    void addKeyValueBySite(const std::string& strSite, const std::string& strTargetId, const std::string& strType);
    // Puts a unit on a site: a unit already on the formation swaps with the occupant, a new unit drives
    // the occupant off the formation.
    void updatePetBySite(const std::string& strSite, const std::string& strTargetId, const std::string& strType);
    void removePetBySite(const std::string& strSite);

    // Fills the site's display record from a server unit, making it when the site has none.
    void addFormatUnitVo(const FormationProtocol::FormationUnitVO& unit);
    // The display records from the player's own data, when the role on the formation is the player.
    void makeupFormatPetData();
    // Fills a display record from the roster (a pet) or the role record (the role).
    static void setSelfFormatPetVo(FormatPetDataVo* pRecord, long long llTargetId, int nType);
    void removeFormatPet(int nSite);
    // The display records by site, shared with the formation.
    std::map<int, FormatPetDataVo*> getFormatDataVO() const { return m_sitePets; }
    int calcTotalFightCapacity() const;

    int getTargetBaseIdBySite(const std::string& strSite) const;
    int getQualityIdBySite(const std::string& strSite) const;
    int getStarCountBySite(const std::string& strSite) const;
    int getSpeedValueBySite(const std::string& strSite) const;
    int getFightCapacity(const std::string& strSite) const;
    int getTargetIconBySite(const std::string& strSite) const;
    std::string getTargetModelBySite(const std::string& strSite) const;

private:
    // The site's id text, "0" when the site is missing.
    std::string siteTargetId(const std::string& strSite) const;
    long long siteTargetIdValue(const std::string& strSite) const;
    void writeSite(const std::string& strSite, const std::string& strTargetId, const std::string& strType);
    FormatPetDataVo* findSitePet(const std::string& strSite) const;
    // Takes the site's record out of the map; the caller gets the map's reference. Null when none.
    FormatPetDataVo* takeSitePet(int nSite);
    // Holds a record under a site, taking over the caller's reference; a record held there is released.
    void holdSitePet(int nSite, FormatPetDataVo* pRecord);
    void releaseSitePets();

    int m_nId;
    int m_nLevel;
    FormationBaseVo* m_pBaseVo;
    FormationUpgradeVo* m_pUpgradeVo;
    DataEntry m_siteEntry;
    std::vector<std::string> m_targetList;
    std::vector<int> m_combinationIds;
    std::map<int, FormatPetDataVo*> m_sitePets;
};

#endif
