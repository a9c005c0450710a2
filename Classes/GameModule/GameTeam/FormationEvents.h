#ifndef GAMEMODULE_GAMETEAM_FORMATIONEVENTS_H
#define GAMEMODULE_GAMETEAM_FORMATIONEVENTS_H

#include "CoreNetwork/Protocol/FormationProtocol.h"

// What the formation screens hear of the formation module; each overrides what it shows.
class IGameFormationEvent
{
public:
    virtual void onUpdateFormationMainView() {}
    virtual void onUpdatePositionView() {}
    virtual void onUpdateLevelUp() {}
    virtual void onUpdateFormationError() {}
    virtual void onRespOtherFormat(const FormationProtocol::FormationInfoVO&) {}
    virtual void onSelfDefenseFormat(const FormationProtocol::FormationInfoVO&) {}
    virtual void onRespDefenseFormat(const FormationProtocol::FormationInfoVO&) {}
    virtual void onSaveDefenseFormat(const int&) {}

protected:
    ~IGameFormationEvent() = default;
};

namespace FormationProtocol {
// Hands the level-ups the server sends unasked to the formation module; replies come back to the callbacks
// of their requests.
class FormationEventSkin : public IMsgEvent
{
public:
    void msgSendFormationLevelup(const int& nResult) override;
};
}  // namespace FormationProtocol

#endif
