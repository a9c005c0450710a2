/*
 * Shows another player's formation on a grid, one cell for each site whose background is found.
 * The grid widget has to be set before initPositionArea, which looks up the backgrounds in it.
 * setFormationEnemyDetail empties the cells, fills them from the units the formation source lists,
 * and then hands the formation to the battle. The id stored in a cell decides what it does
 * afterwards: with id 0 it ignores taps and plays no attack mark.
 */
#include "GameUI/SharedViews/Formation/FormatPlayerEnemyArea.h"

#include "Common/Units/Utils.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/SharedViews/Formation/FormationSource.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/SharedViews/FormationGridParts.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "GameUI/Component/HeadCompFormat.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using namespace FormationGridParts;

FormatPlayerEnemyComp::FormatPlayerEnemyComp()
    : m_nQualityId(0), m_nEnemyHeroId(0), m_pHeadComp(nullptr), m_pHeadBox(nullptr), m_pAttackMark(nullptr)
{
}

FormatPlayerEnemyComp* FormatPlayerEnemyComp::create(ImageView* pBackground, int nSite)
{
    return createCell<FormatPlayerEnemyComp>(pBackground, nSite);
}

bool FormatPlayerEnemyComp::init()
{
    // The box is found first because both the head and the attack mark are placed by it. The head
    // stays hidden until a unit is set.
    m_pHeadBox = findHeadBox(m_pImgPositionBg, "box_head_enemy_", m_nSite);
    m_pHeadComp = HeadCompFormatEnemy::create();
    m_pHeadComp->setVisible(false);
    placeHead(m_pHeadComp, m_pHeadBox);
    m_pAttackMark = addAttackMark(m_pImgPositionBg, m_pHeadBox);
    return true;
}

// The frame's name is also kept in m_strBackground, so it has to change together with the picture.
void FormatPlayerEnemyComp::loadBackgroundByType(int nType)
{
    m_strBackground = nType == kUnitRole ? kKingCellFrame : kCellFrame;
    loadCellFrame(m_pImgPositionBg, m_strBackground.c_str());
}

void FormatPlayerEnemyComp::setPositionDetail(long long llTargetId, int nType)
{
    m_llTargetId = llTargetId;
    m_nTargetType = nType;
    // For a real unit the drawing is left alone, as setPlayerEnemyDetail does that; only id 0
    // hides the head and puts the plain frame back.
    if (llTargetId != 0) return;
    m_pHeadComp->setVisible(false);
    m_strBackground = kCellFrame;
    loadCellFrame(m_pImgPositionBg, kCellFrame);
}

void FormatPlayerEnemyComp::setPlayerEnemyDetail(long long llTargetId, int nType, const std::string&, int nBaseId)
{
    // Hiding the head first means that id 0 can return at once and leave no head showing. The
    // type, quality and base id of the unit before then remain stored, so readers have to check
    // the id first, as isHitOnArea does.
    m_pHeadComp->setVisible(false);
    setTargetId(llTargetId);
    if (llTargetId == 0) return;
    setTargetType(nType);
    // Without the other formation received the head is drawn without its quality.
    setQualityId(formationSource().otherUnitQuality(llTargetId, nType));
    m_nEnemyHeroId = nBaseId;
    HeadIconData* pData = HeadIconData::create();
    formationSource().fillOtherUnitHead(pData, llTargetId, static_cast<UnitType>(nType), nBaseId);
    // The head is filled while still hidden and shown only when its data is complete.
    m_pHeadComp->setHeadDetail(pData);
    m_pHeadComp->setVisible(true);
    loadBackgroundByType(nType);
}

void FormatPlayerEnemyComp::playAttackAction()
{
    if (m_llTargetId != 0) playAttackMark(m_pAttackMark);
}

// The id is not checked here, since a cell may have been emptied while its mark was still running.
void FormatPlayerEnemyComp::stopAttackAction()
{
    stopAttackMark(m_pAttackMark);
}

FormatPlayerEnemyArea::FormatPlayerEnemyArea() : m_pCells(nullptr), m_pTargetWidget(nullptr) {}

FormatPlayerEnemyArea::~FormatPlayerEnemyArea()
{
    // A running mark would keep its cell alive in the action manager.
    if (m_pCells) stopAttackAction();
    CC_SAFE_RELEASE(m_pCells);
}

FormatPlayerEnemyArea* FormatPlayerEnemyArea::create(Widget* pGrid)
{
    return createArea<FormatPlayerEnemyArea>(pGrid);
}

// Can run again: the old cells are released and a new array is built. A site without a cell is
// left out, so the array may be shorter than kSites and an index in it is not a site number; use
// getCellBySite to find a cell.
void FormatPlayerEnemyArea::initPositionArea()
{
    CC_SAFE_RELEASE(m_pCells);
    m_pCells = CCArray::create();
    m_pCells->retain();
    for (int nSite : kSites) {
        ImageView* pBackground = findCell(m_pTargetWidget, "img_pos_enemy_", nSite);
        if (FormatPlayerEnemyComp* pCell = createEnemyCell(pBackground, nSite)) m_pCells->addObject(pCell);
    }
}

// A derived area overrides this to put its own class of cell on the grid, while initPositionArea
// stays the same.
FormatPlayerEnemyComp* FormatPlayerEnemyArea::createEnemyCell(ImageView* pBackground, int nSite)
{
    return FormatPlayerEnemyComp::create(pBackground, nSite);
}

void FormatPlayerEnemyArea::setFormationEnemyDetail(FormationElementVo* pFormation)
{
    CCObject* pObject = nullptr;
    // Every cell is emptied first, because the formation lists units by site and a site it does
    // not name would keep its former unit. A null formation therefore leaves an empty grid and
    // hands nothing to the battle.
    CCARRAY_FOREACH(m_pCells, pObject) static_cast<FormatPlayerEnemyComp*>(pObject)->setPositionDetail(0, 0);
    if (!pFormation) return;
    IFormationSource& source = formationSource();
    for (const IFormationSource::SiteUnit& unit : source.formationUnits(pFormation))
        updateTargetComp(unit.strSite, unit.llTargetId, unit.nType, unit.strModel, unit.nBaseId);
    source.handToBattle(pFormation);
}

void FormatPlayerEnemyArea::updateTargetComp(const std::string& strSite, long long llTargetId, int nType,
                                             const std::string& strModel, int nBaseId)
{
    // The site arrives as text, so "5" becomes 5 and picks the cell of site 5. A site that has no
    // cell is ignored.
    if (FormatPlayerEnemyComp* pCell = getCellBySite(Utils::converToInt(strSite)))
        pCell->setPlayerEnemyDetail(llTargetId, nType, strModel, nBaseId);
}

bool FormatPlayerEnemyArea::isHitOnArea(const CCPoint& worldPoint)
{
    // A point outside the whole grid is refused before the cells are tried one by one. The result
    // is true only when an occupied cell was hit and its tip opened.
    if (!m_pTargetWidget || !Utils::isHitUIWidgetTarget(m_pTargetWidget, worldPoint)) return false;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        FormatPlayerEnemyComp* pCell = static_cast<FormatPlayerEnemyComp*>(pObject);
        if (pCell->getTargetId() == 0 || !Utils::isHitUIWidgetTarget(pCell->getImgPositionBg(), worldPoint))
            continue;
        Sound::playClick();
        SkillShortTipBoardOther* pTip = new SkillShortTipBoardOther();
        pTip->init();
        // The autorelease pool owns the tip from here, so it has to be filled and pushed within
        // this call. The fields are set before the push so that the board already has its unit
        // when it opens.
        pTip->autorelease();
        pTip->setFriendId(pCell->getTargetId());
        pTip->setTargetType(pCell->getTargetType());
        // The cell stores a single base id for hero and king alike, so the same number fills both
        // fields whatever the type.
        pTip->setPetBaseId(pCell->getEnemyHeroId());
        pTip->setMstKingId(pCell->getEnemyHeroId());
        pTip->setQualityId(pCell->getQualityId());
        pTip->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
        return true;
    }
    return false;
}

void FormatPlayerEnemyArea::playAttackActionByPos(int nSite)
{
    // The lambda is the way to play one column of this grid's cells; which columns are tried for a
    // site is decided in playAttackColumns.
    playAttackColumns(nSite, [this](int nColumn) { return playColumnCells<FormatPlayerEnemyComp>(m_pCells, nColumn); });
}

void FormatPlayerEnemyArea::stopAttackAction()
{
    stopAttackCells<FormatPlayerEnemyComp>(m_pCells);
}
