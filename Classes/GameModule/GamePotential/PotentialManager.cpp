#include "GameModule/GamePotential/PotentialManager.h"

#include "CCConsole.h"
#include "CoreNetwork/Protocol/HeroProtocol.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "GameUI/CommonUI/TipsManager.h"

namespace {
// Both modules' talent replies are tipped under the pet module's codes.

// Sends the request; its reply's result code goes to the handler. An absent record is a refusal: no
// tip of success, nobody told.
template <class Request, class Handler>
void sendRise(const Request& request, const char* pszWhat, Handler onResult)
{
    request.send([pszWhat, onResult](const typename Request::ReplyType& reply) {
        if (!reply.present) {
            cocos2d::CCLog("Talent rise (%s): the reply holds no record; nothing changes", pszWhat);
            return;
        }
        onResult(reply.result);
    });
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
    sendRise(request, "hero", [this](int nResult) { respPetRiseTalent(nResult); });
}

void PotentialManager::reqSendRiseTalentToMax(long long llUnitId, int nTalentType)
{
    PetProtocol::SendRiseTalentToMax request;
    request.petId = llUnitId;
    request.talentType = nTalentType;
    sendRise(request, "hero to top", [this](int nResult) { respPetRiseTalent(nResult); });
}

void PotentialManager::reqMstKingSendRiseTalent(int nTalentType)
{
    HeroProtocol::SendRiseTalent request;
    request.talentType = nTalentType;
    sendRise(request, "king", [this](int nResult) { respMstKingRiseTalent(nResult); });
}

void PotentialManager::reqMstKingSendRiseTalentToMax(int nTalentType)
{
    HeroProtocol::SendRiseTalentToMax request;
    request.talentType = nTalentType;
    sendRise(request, "king to top", [this](int nResult) { respMstKingRiseTalent(nResult); });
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
