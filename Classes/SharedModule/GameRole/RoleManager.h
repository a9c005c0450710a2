#ifndef GAMEMODULE_GAMEROLE_ROLEMANAGER_H
#define GAMEMODULE_GAMEROLE_ROLEMANAGER_H

#include <functional>
#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreData/KeyValue.h"

class RoleDataEntry;
namespace UserProtocol {
struct AttributesVO;
}

// Told after attributes of the role's record changed, with the keys that were written.
class IRoleAttributeEvent
{
public:
    virtual ~IRoleAttributeEvent() {}
    virtual void onRoleAttributesChanged(RoleDataEntry* pHero, const std::vector<int>& vecKeys) = 0;
};

// The player's own attributes, as the login module applies them.
class IUpdateAttribute
{
public:
    virtual ~IUpdateAttribute() {}
    // An attributes record of the player's own role was applied.
    virtual void updateAttribuite() {}
    // A regenerating value was recomputed, changed or not.
    virtual void updateAutoRecoverAttrs() {}
};

// Owns the player's attribute record for the life of the process and answers the few questions asked
// of it directly. The record is never replaced, so every reader holds the same one all run.
class RoleManager : public IModule
{
public:
    RoleManager();
    ~RoleManager();
    RoleManager(const RoleManager&) = delete;
    RoleManager& operator=(const RoleManager&) = delete;

    // The account's attributes and the screens' choices go at the log-out; the next login fills the same
    // record anew.
    void unload() override;

    virtual RoleDataEntry* getHero() const { return m_pHero; }
    // True while the attribute and equipment screens show the role itself rather than a hero.
    virtual bool getIsRole() const { return m_bIsRole; }
    virtual void setIsRole(bool bIsRole) { m_bIsRole = bIsRole; }
    // Server id of the worn equipment a compared item would replace; 0 when none.
    virtual long long getPreEquipId() const { return m_llPreEquipId; }
    virtual void setPreEquipId(long long llEquipId) { m_llPreEquipId = llEquipId; }

    // 0 until the attribute arrives.
    int getAttribute(int nKey) const;
    int getGoldNum() const;
    int getCrystalNum() const;
    int getLevel() const;
    int getVipLevel() const;

    void setCurrentPlayerId(long long llPlayerId) { m_llCurrentPlayerId = llPlayerId; }
    // 0 while the role itself is shown, whatever hero id was stored.
    long long getCurrentPlayerId() const { return m_bIsRole ? 0 : m_llCurrentPlayerId; }

    // Writes the cells into the role's record (replacing equal keys) and then tells the listeners once.
    // The modules that receive attributes from the server write through here.
    void updateAttributes(const std::vector<KeyValue>& vecCells);
    NotifyContainer<IRoleAttributeEvent>& getAttributeNotify() { return m_attributeNotify; }
    // Told by the login module, which applies the server's attributes records of the role and regenerates
    // its values; the screens and modules that show or count them hear it here.
    NotifyContainer<IUpdateAttribute> m_attributeEvents;

    // Another player's name, asked of the server: onName runs once the reply came, with bAnswered false
    // (and no name) when the reply held no record or could not be read.
    using NameCallback = std::function<void(bool bAnswered, const std::string& strName)>;
    void reqPlayerName(long long llPlayerId, const NameCallback& onName);
    void respPlayerName(const NameCallback& onName, const UserProtocol::AttributesVO& reply);
    void respPlayerNameUnreadable(const NameCallback& onName);

private:
    RoleDataEntry* m_pHero;
    bool m_bIsRole;
    long long m_llPreEquipId;
    long long m_llCurrentPlayerId;
    NotifyContainer<IRoleAttributeEvent> m_attributeNotify;
};

// The player's attribute record: the role manager's hero.
RoleDataEntry* ownRole();

#endif
