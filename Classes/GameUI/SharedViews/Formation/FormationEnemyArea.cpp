/*
 * Builds a monster grid from layout widgets, fills it from a formation text, and answers taps and
 * attack marks. The area makes the cells once and reuses them: each new text empties them all,
 * then every valid entry sets a monster id on its cell and redraws it. Setting an id only stores
 * it, so updateCompDetail has to follow before the change is seen. Id 0 stands for an empty cell
 * throughout.
 */
#include "GameUI/SharedViews/Formation/FormationEnemyArea.h"

#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/SharedViews/Formation/FormationSource.h"
#include "GameUI/SharedViews/FormationGridParts.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/Component/HeadCompFormat.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using namespace FormationGridParts;

namespace {
// In the coordinates of the cell background the mark is added to: centred sideways, 30 units above
// the origin.
const CCPoint kBossMarkPosition(0, 30);
}  // namespace

FormationEnemyComp::FormationEnemyComp()
    : m_nMonsterId(0), m_pHeadComp(nullptr), m_pHeadBox(nullptr),
      m_pBossMark(nullptr), m_pAttackMark(nullptr)
{
}

FormationEnemyComp* FormationEnemyComp::create(ImageView* pBackground, int nSite)
{
    return createCell<FormationEnemyComp>(pBackground, nSite);
}

// Reads m_pImgPositionBg and m_nSite, so both must be set before it runs.
bool FormationEnemyComp::init()
{
    m_pHeadBox = findHeadBox(m_pImgPositionBg, "box_head_enemy_", m_nSite);
    m_pHeadComp = HeadCompFormatEnemy::create();
    placeHead(m_pHeadComp, m_pHeadBox);
    m_pBossMark = CCSprite::createWithSpriteFrameName("WorldMap/boss.png");
    // The boss mark is optional: a cell without it still works, and updateCompDetail checks for it
    // again.
    if (m_pBossMark) {
        m_pBossMark->setAnchorPoint(ccp(0.5f, 0.5f));
        m_pBossMark->setPosition(kBossMarkPosition);
        m_pImgPositionBg->addNode(m_pBossMark, zAboveBox(m_pHeadBox, 1));
    }
    m_pAttackMark = addAttackMark(m_pImgPositionBg, m_pHeadBox);
    return true;
}

void FormationEnemyComp::updateCompDetail()
{
    // Everything is hidden first because cells are reused; an empty cell can then simply return
    // early.
    if (m_pBossMark) m_pBossMark->setVisible(false);
    m_pHeadComp->setVisible(false);
    // An id without a record gives null as well, so the cell is drawn as empty.
    MonsterVo* pMonster = m_nMonsterId == 0 ? nullptr : findGameRecord<MonsterVo>(MonsterConfig, m_nMonsterId);
    const bool bBoss = pMonster && pMonster->getType() == MonsterVo::kTypeBoss;
    m_strBackground = bBoss ? kBossCellFrame : kCellFrame;
    // Loaded before the early return so that a cell that held a boss gets its plain frame back: id
    // 0 gives no monster, bBoss is false and kCellFrame is chosen.
    loadCellFrame(m_pImgPositionBg, m_strBackground.c_str());
    if (!pMonster) return;
    if (m_pBossMark) m_pBossMark->setVisible(bBoss);
    HeadIconData* pData = HeadIconData::create();
    formationSource().fillMonsterHead(pData, pMonster->getId());
    m_pHeadComp->setHeadDetail(pData);
    m_pHeadComp->setVisible(true);
}

void FormationEnemyComp::playAttackAction()
{
    if (m_nMonsterId != 0) playAttackMark(m_pAttackMark);
}

void FormationEnemyComp::stopAttackAction()
{
    // Unlike playing, stopping does not ask for a monster, since the cell may have been emptied
    // while its mark was running.
    stopAttackMark(m_pAttackMark);
}

FormationEnemyArea::FormationEnemyArea() : m_pCells(CCArray::create()), m_pTargetWidget(nullptr)
{
    // CCArray::create returns an autoreleased array, so it is retained here and released in the
    // destructor.
    m_pCells->retain();
}

FormationEnemyArea::~FormationEnemyArea()
{
    // A running mark would keep its cell alive in the action manager.
    stopAttackAction();
    m_pCells->release();
}

FormationEnemyArea* FormationEnemyArea::create(Widget* pGrid)
{
    FormationEnemyArea* pArea = new FormationEnemyArea();
    // Kept without a retain, so the grid widget must outlive the area's hit tests.
    pArea->m_pTargetWidget = pGrid;
    for (int nSite : kSites) {
        // A site whose background the layout lacks gets no cell, and updateTargetComp later skips
        // entries that name it.
        if (FormationEnemyComp* pCell = FormationEnemyComp::create(findCell(pGrid, "img_pos_enemy_", nSite), nSite))
            pArea->m_pCells->addObject(pCell);
    }
    // The caller has to retain the area to keep it.
    pArea->autorelease();
    return pArea;
}

void FormationEnemyArea::setFormationEnemyDetail(const std::string& strFormation)
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        FormationEnemyComp* pCell = static_cast<FormationEnemyComp*>(pObject);
        // Clearing every cell first empties the sites the new text does not name.
        pCell->setMonsterId(0);
        pCell->updateCompDetail();
    }
    Utils::StringDeque entries;
    Utils::split(strFormation, "|", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        // "3_1205|5_88" gives two entries, and the first splits into site "3" and monster "1205".
        // An entry such as "7" has one part and is skipped without stopping the rest. If a site is
        // named twice, the later valid entry wins.
        if (parts.size() != 2) {
            CCLog("Monster formation entry \"%s\" is not a site and a monster; skipped", strEntry.c_str());
            continue;
        }
        updateTargetComp(parts[0], parts[1]);
    }
}

void FormationEnemyArea::updateTargetComp(const std::string& strSite, const std::string& strMonsterId)
{
    FormationEnemyComp* pCell = getCellBySite(Utils::converToInt(strSite));
    if (!pCell) {
        CCLog("Monster formation names site %s, which the grid lacks; skipped", strSite.c_str());
        return;
    }
    const int nMonsterId = Utils::converToInt(strMonsterId);
    // Checked before the id is stored, so a cell never counts as occupied by a monster from the
    // text that it could not draw.
    if (!findGameRecord<MonsterVo>(MonsterConfig, nMonsterId)) {
        CCLog("Monster formation names monster %s on site %s, which MonsterConfig lacks; skipped",
              strMonsterId.c_str(), strSite.c_str());
        return;
    }
    pCell->setMonsterId(nMonsterId);
    pCell->updateCompDetail();
}

bool FormationEnemyArea::isHitOnArea(const CCPoint& worldPoint)
{
    if (!m_pTargetWidget || !Utils::isHitUIWidgetTarget(m_pTargetWidget, worldPoint)) return false;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        FormationEnemyComp* pCell = static_cast<FormationEnemyComp*>(pObject);
        // An empty cell is passed over even when the point lies on it, so a tap there returns
        // false.
        if (pCell->getMonsterId() == 0 || !Utils::isHitUIWidgetTarget(pCell->getImgPositionBg(), worldPoint))
            continue;
        Sound::playClick();
        SkillShortTipBoard* pTip = SkillShortTipBoard::create();
        pTip->setTargetType(kUnitMonster);
        // The tip gets its type and monster before it is pushed. Returning right after means one
        // tap opens one tip at most.
        pTip->setMonsterId(pCell->getMonsterId());
        pTip->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
        return true;
    }
    return false;
}

void FormationEnemyArea::playAttackActionByPos(int nSite)
{
    // nSite is a site of the player's own grid, not of this one. The shared helper chooses the
    // columns; the callback plays one column on these cells and returns the result to it.
    playAttackColumns(nSite, [this](int nColumn) { return playColumnCells<FormationEnemyComp>(m_pCells, nColumn); });
}

void FormationEnemyArea::stopAttackAction()
{
    stopAttackCells<FormationEnemyComp>(m_pCells);
}
