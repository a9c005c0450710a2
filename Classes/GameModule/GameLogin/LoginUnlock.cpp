// Whether a game system is open for the role, and the role's text of completed guides (key 1025): each
// guide id followed by "_", in the order completed.

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameLogin/LoginConstants.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/RecordText.h"

namespace {
const int kGuideStateKey = 1025;

std::string guideStateText()
{
    const KeyValue* pCell = Singleton<RoleManager>::instance()->getHero()->valueForKey(kGuideStateKey);
    return KeyValue::stringValue(pCell, "");
}
}  // namespace

bool LoginManager::checkSystemOpenById(int nId)
{
    return ConditionRule::isSystemOpenById(nId);
}

bool LoginManager::checkGuideStatePass(int nGuideId)
{
    Utils::StringDeque pieces;
    Utils::split(guideStateText(), "_", pieces, true);
    for (const std::string& strPiece : pieces) {
        int nPassed = 0;
        // The text comes from the server: a piece that is no number is logged and passes nothing.
        if (!RecordText::readInt(strPiece, nPassed)) {
            cocos2d::CCLog("LoginManager: guide state piece \"%s\" is not a guide id", strPiece.c_str());
            continue;
        }
        if (nPassed == nGuideId) return true;
    }
    return false;
}

void LoginManager::reqSendSetGuideState(int nGuideId)
{
    if (checkGuideStatePass(nGuideId)) return;
    UserProtocol::SendSetGuideState request;
    request.guideState = guideStateText() + std::to_string(nGuideId) + "_";
    request.send(protocol::replyTo(&LoginManager::respSendSetGuideState));
}

void LoginManager::respSendSetGuideState(int nResult)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_User, nResult, -1);
}
