#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONEDITORSOURCE_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONEDITORSOURCE_H

#include <memory>

#include "CoreNetwork/Protocol/FormationProtocol.h"

class FormationElementVo;
class GridBackpack;
class PositionElementVo;
class PositionVo;

// What the editor before a fight (SiteFormatComponent) hears while on screen: the formation module's
// changes and the other players' formations it answers with, the own role's and the roster's attributes,
// and the equipment the units wear (the package it names is the worn one only when wornPackage() says so).
class IFormationEditorEvents
{
public:
    virtual void onUpdateFormationMainView() {}
    virtual void onUpdatePositionView() {}
    virtual void onUpdateFormationError() {}
    virtual void onRespOtherFormat(const FormationProtocol::FormationInfoVO&) {}
    virtual void onRespDefenseFormat(const FormationProtocol::FormationInfoVO&) {}
    virtual void updateAttribuite() {}
    virtual void onGoodsUpdate(GridBackpack* pPackage) { (void)pPackage; }
    virtual void updatePetAttribute() {}

protected:
    ~IFormationEditorEvents() = default;
};

// What the arena's editor hears of the arena: the answer to its challenge (0 accepted, above 0 the
// opponent's new rank, below 0 a refusal).
class IArenaEditorEvents
{
public:
    virtual void backFightArena(const int& nCode) = 0;

protected:
    ~IArenaEditorEvents() = default;
};

// What the editor before a fight reads and asks of the features beyond the formation source
// (FormationSource.h): the power and the fill of the user formation, the map stage it fights, the arena
// challenge, and the battles either starts. The composition root feeds it from the formation, world map,
// arena, backpack, login and battle modules.
class IFormationEditorSource
{
public:
    // How many units stand on the user formation and how many its level allows.
    struct Fill
    {
        int nCount = 0;
        int nLimit = 0;
    };

    virtual ~IFormationEditorSource() = default;

    // The power of the user formation, and its fill; none without a user formation.
    virtual int userFormationPower() const = 0;
    virtual bool userFormationFill(Fill& fill) const = 0;
    // Asks the formation module to take the unit off the user formation; nothing for a unit not on it.
    virtual void removeFromUserFormation(long long llTargetId, int nType) = 0;

    // The stage of a map element (null for none), the stage the world map has selected, and the monster
    // speeds the formation module keeps for a stage's fight.
    virtual PositionVo* stageOf(PositionElementVo* pElement) const = 0;
    virtual PositionVo* selectedStage() const = 0;
    virtual void refreshMonsterSpeeds(PositionVo* pStage) = 0;
    // Asks the world map to challenge the stage, and starts the stage battle on the answer (0 accepted).
    virtual void challengeStage(long long llPositionId) = 0;
    virtual void answerStageChallenge(int nResult) = 0;

    // The package of the equipment the units wear; null before the backpack has it.
    virtual GridBackpack* wornPackage() const = 0;

    // Another player's formation read from the server's record (the owner of the record frees it), and
    // the power of the one last received.
    virtual std::shared_ptr<FormationElementVo> readFormation(const FormationProtocol::FormationInfoVO& info) = 0;
    virtual int otherFormationPower() const = 0;
    // Challenges the player of that id at that rank, and starts the arena battle once accepted.
    virtual void challengeArenaPlayer(long long llPlayerId, int nRank) = 0;
    virtual void startArenaFight() = 0;

    // A listener hears until it stops, once however often it starts; stopping one that never listened
    // does nothing.
    virtual void listenEditorEvents(IFormationEditorEvents* pListener) = 0;
    virtual void stopEditorEvents(IFormationEditorEvents* pListener) = 0;
    virtual void listenArenaEvents(IArenaEditorEvents* pListener) = 0;
    virtual void stopArenaEvents(IArenaEditorEvents* pListener) = 0;
};

// Defined by the composition root, which knows the features behind it.
IFormationEditorSource& formationEditorSource();

#endif
