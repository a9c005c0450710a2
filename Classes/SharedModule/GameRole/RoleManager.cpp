/*
 * Keeps the role's single attribute record, through which modules write cells and listeners learn
 * which keys were written. Logging out empties the record in place, so pointers from getHero or
 * ownRole stay usable until the manager is destroyed. Another player's name takes a separate path,
 * from reqPlayerName through one of two reply handlers to the caller's callback, and does not
 * touch the record.
 */
#include "SharedModule/GameRole/RoleManager.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "SharedModule/GameRole/RoleDataModel.h"

namespace {

// The name among the values of an attribute reply: the role-name key, else the first value.
std::string playerNameOfReply(const UserProtocol::AttributesVO& reply)
{
    for (const UserProtocol::IkSvVO& value : reply.stringAttributes)
        if (value.key == RoleKey::kRoleName) return value.value;
    if (!reply.stringAttributes.empty()) return reply.stringAttributes.front().value;
    if (!reply.intAttributes.empty()) return Utils::convertToString(reply.intAttributes.front().value);
    if (!reply.longAttributes.empty()) return std::to_string(reply.longAttributes.front().value);
    // A record that is present but holds no values still counts as answered, so the callback gets
    // true with an empty name.
    return "";
}

}  // namespace

RoleManager::RoleManager()
    : m_pHero(new RoleDataEntry()), m_bIsRole(false), m_llPreEquipId(0), m_llCurrentPlayerId(0)
{
}

RoleManager::~RoleManager()
{
    // Gives up the count of one that came with new in the constructor.
    m_pHero->release();
}

void RoleManager::unload()
{
    m_pHero->removeAllKeyValue();
    m_pHero->setOwnerId(0);
    m_pHero->setOwnerValue(0);
    m_bIsRole = false;
    m_llPreEquipId = 0;
    m_llCurrentPlayerId = 0;
}

void RoleManager::reqPlayerName(long long llPlayerId, const NameCallback& onName)
{
    UserProtocol::SendAttributes request;
    request.playerId = llPlayerId;
    request.keys.push_back(RoleKey::kRoleName);
    // The callback is bound into both handlers, so the manager stores nothing about a request that
    // is under way.
    request.send(protocol::replyTo(&RoleManager::respPlayerName, onName),
                 protocol::replyTo(&RoleManager::respPlayerNameUnreadable, onName));
}

void RoleManager::respPlayerName(const NameCallback& onName, const UserProtocol::AttributesVO& reply)
{
    // Calling an empty std::function would throw, so a missing callback ends the reply here.
    if (!onName) return;
    if (reply.present)
        onName(true, playerNameOfReply(reply));
    else
        onName(false, "");
}

void RoleManager::respPlayerNameUnreadable(const NameCallback& onName)
{
    if (onName) onName(false, "");
}

int RoleManager::getAttribute(int nKey) const
{
    return m_pHero->getIntAttribute(nKey);
}

int RoleManager::getGoldNum() const
{
    return m_pHero->getIntAttribute(RoleKey::kGold);
}

int RoleManager::getCrystalNum() const
{
    return m_pHero->getIntAttribute(RoleKey::kCrystal);
}

int RoleManager::getLevel() const
{
    return m_pHero->getIntAttribute(RoleKey::kLevel);
}

int RoleManager::getVipLevel() const
{
    return m_pHero->getIntAttribute(RoleKey::kVipLevel);
}

void RoleManager::updateAttributes(const std::vector<KeyValue>& vecCells)
{
    if (vecCells.empty()) return;
    std::vector<int> vecKeys;
    vecKeys.reserve(vecCells.size());
    for (const KeyValue& cell : vecCells) {
        m_pHero->addKeyValue(cell);
        // Keys are listed in cell order, so a key written twice in one batch appears twice.
        vecKeys.push_back(Utils::converToInt(cell.getKey()));
    }
    RoleDataEntry* pHero = m_pHero;
    // Runs after the loop so that listeners see the whole batch applied. The key list is a local
    // captured by reference; a listener that needs it later must copy it.
    m_attributeNotify.notifyInterface([pHero, &vecKeys](IRoleAttributeEvent* pListener) {
        pListener->onRoleAttributesChanged(pHero, vecKeys);
    });
}

RoleDataEntry* ownRole()
{
    return Singleton<RoleManager>::instance()->getHero();
}
