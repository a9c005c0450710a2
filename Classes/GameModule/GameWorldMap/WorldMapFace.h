#ifndef GAMEMODULE_GAMEWORLDMAP_WORLDMAPFACE_H
#define GAMEMODULE_GAMEWORLDMAP_WORLDMAPFACE_H

// What the other features use of this one: the map manager, its events, timer and stage records, the map
// board, the formation boards and parts the battles' line-ups share (the tower's editor derives from the
// arena's), the enemy-formation pop-up, and the stage reward and skill tips.
// They include this header only; the composition root reaches past it.

#include "GameModule/GameWorldMap/CustomSecondTimer.h"
#include "GameModule/GameWorldMap/GameWorldMapEvent.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameUI/SharedViews/Formation/FormatHeldUnit.h"
#include "GameUI/SharedViews/Formation/FormatPetHead.h"
#include "GameUI/SharedViews/Formation/FormatPetListComp.h"
#include "GameUI/SharedViews/Formation/FormatPetPage.h"
#include "GameUI/SharedViews/Formation/FormatPlayerEnemyArea.h"
#include "GameUI/SharedViews/Formation/FormationEditorLayer.h"
#include "GameUI/SharedViews/FormationGridParts.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "GameUI/SharedViews/WorldMapRwdComp.h"
#include "GameUI/SharedViews/Formation/FormatHeadListHelperMgr.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatVsCompArena.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameModule/GameWorldMap/View/SiteFormatComponent.h"

#endif
