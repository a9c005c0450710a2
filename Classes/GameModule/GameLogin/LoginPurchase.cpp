// The day's purchases counted by the server, and sign-in.

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/LanguageManager.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameLogin/LoginConstants.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace {
// Both codes are looked up under Module_Shop, while the server's own result tip uses Module_User.
const int kStaminaBoughtCode = 81;
const int kEnergyBoughtCode = 82;
}  // namespace

// The reply carries only a count, so the type asked for is kept in m_nResBuyType, where
// respSendGoldLevy later reads it to choose its outcome.
void LoginManager::reqSendGetNowBuyCount(int nBuyType)
{
    UserProtocol::SendGetNowBuyCount request;
    request.buyType = nBuyType;
    request.send(protocol::replyTo(&LoginManager::respSendGetNowBuyCount));
    setResBuyType(nBuyType);
}

void LoginManager::respSendGetNowBuyCount(int nCount)
{
    setLevyCount(nCount);
    m_loginEvents.notifyInterface([nCount](ILoginEvent* pListener) { pListener->onGetLevyCountSuccess(nCount); });
}

// nBuyType goes into the request but is not stored here; the reply is handled by the type last
// set, so set the same type first.
void LoginManager::reqSendGoldLevy(int nPurchase, int nBuyType)
{
    UserProtocol::SendBuyAttribute request;
    request.buyCount = nPurchase;
    request.buyType = nBuyType;
    request.send(protocol::replyTo(&LoginManager::respSendGoldLevy));
}

// The tip is shown for success and failure alike; any result but 0 stops there, with no event or
// tracking.
void LoginManager::respSendGoldLevy(int nResult)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_User, nResult, -1);
    if (nResult != 0) return;
    switch (m_nResBuyType) {
    case kResBuyGold:
        m_loginEvents.notifyInterface([](ILoginEvent* pListener) { pListener->onGetLevySuccess(); });
        break;
    case kResBuyStamina:
        // Times and cost are read when the reply arrives, so they must still describe this
        // purchase.
        Singleton<DataAnalysisManager>::instance()->trackPointCharge(
            Singleton<LocalString>::instance()->replaceString("0_BuyCons", m_nBuyConsTimes), 1,
            static_cast<double>(m_nConsCrystalCost));
        Singleton<TipsManager>::instance()->showNetOptTip(Module_Shop, kStaminaBoughtCode, -1);
        break;
    case kResBuyEnergy:
        Singleton<TipsManager>::instance()->showNetOptTip(Module_Shop, kEnergyBoughtCode, -1);
        break;
    default:
        break;
    }
}

void LoginManager::reqSendSignIn()
{
    UserProtocol::SendSignIn().send(protocol::replyTo(&LoginManager::respSendSignIn));
}

// Listeners get the raw result, refusals included, and must check it themselves.
void LoginManager::respSendSignIn(int nResult)
{
    m_loginEvents.notifyInterface([nResult](ILoginEvent* pListener) { pListener->onSignInSuccess(nResult); });
}
