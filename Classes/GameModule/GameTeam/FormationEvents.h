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
// Hands the replies of site changes, level-ups and other players' formations to the formation module.
class FormationEventSkin : public IMsgEvent
{
public:
    void msgSendUpdateFormationSite(const FormationChangeVO& reply) override;
    void msgSendRemoveFormationSite(const FormationChangeVO& reply) override;
    void msgSendFormationLevelup(const int& nResult) override;
    void msgSendCurrFormation(const FormationInfoVO& reply) override;
};

// Hears the formation reply of the first-data task.
class FormationLoadEventSkin : public IMsgEvent
{
public:
    void msgSendGetFormation(const FormationVO& reply) override;
};
}  // namespace FormationProtocol

#endif
