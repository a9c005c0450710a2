#include "GameModule/GamePotential/PotentialManager.h"

#include "CCConsole.h"
#include "CoreNetwork/Protocol/HeroProtocol.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace {
// Both modules' talent replies are tipped under the pet module's codes.

// Whether the reply holds its record. An absent record is a refusal: no tip of success, nobody told.
template <class Reply>
bool riseAnswered(const char* pszWhat, const Reply& reply)
{
    if (!reply.present) cocos2d::CCLog("Talent rise (%s): the reply holds no record; nothing changes", pszWhat);
    return reply.present != 0;
}
}  // namespace

// Every reply the talents need comes back to the callback of its request: nothing to join or leave.
void PotentialManager::startRun()
{
}

// The unit being trained and the selected hero belong to the account: the selected hero's record goes
// with the account's heroes, so keeping its address past a log-out would leave it dangling.
void PotentialManager::stopRun()
{
    m_account = AccountState();
}

void PotentialManager::reqSendRiseTalent(long long llUnitId, int nTalentType)
{
    PetProtocol::SendRiseTalent request;
    request.petId = llUnitId;
    request.talentType = nTalentType;
    request.send(protocol::replyTo(&PotentialManager::respPetRise, "hero"));
}

void PotentialManager::reqSendRiseTalentToMax(long long llUnitId, int nTalentType)
{
    PetProtocol::SendRiseTalentToMax request;
    request.petId = llUnitId;
    request.talentType = nTalentType;
    request.send(protocol::replyTo(&PotentialManager::respPetRise, "hero to top"));
}

void PotentialManager::reqMstKingSendRiseTalent(int nTalentType)
{
    HeroProtocol::SendRiseTalent request;
    request.talentType = nTalentType;
    request.send(protocol::replyTo(&PotentialManager::respMstKingRise, "king"));
}

void PotentialManager::reqMstKingSendRiseTalentToMax(int nTalentType)
{
    HeroProtocol::SendRiseTalentToMax request;
    request.talentType = nTalentType;
    request.send(protocol::replyTo(&PotentialManager::respMstKingRise, "king to top"));
}

void PotentialManager::respPetRise(const char* pszWhat, const PetProtocol::RiseTalentVO& reply)
{
    if (riseAnswered(pszWhat, reply)) respPetRiseTalent(reply.result);
}

void PotentialManager::respMstKingRise(const char* pszWhat, const HeroProtocol::RiseTalentVO& reply)
{
    if (riseAnswered(pszWhat, reply)) respMstKingRiseTalent(reply.result);
}

void PotentialManager::respPetRiseTalent(int nResult)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Pet, nResult, -1);
    if (nResult != 0) return;
    m_listeners.notifyInterface([](IGamePotentialUIEvent* pListener) { pListener->onRiseTalentSuccess(); });
}

void PotentialManager::respMstKingRiseTalent(int nResult)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Pet, nResult, -1);
}
