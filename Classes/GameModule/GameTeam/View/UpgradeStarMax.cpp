/*
 * Builds a board around the king's current star row and feeds a table of six growth rows.
 * initBoard creates the parts that last as long as the board, setBaseId fills the table, and
 * onOpen fills the head through setBaseData. setBaseId has to come before opening, because
 * setBaseData looks up the job by m_nBaseId. m_pStarVo holds the star the board currently shows,
 * and m_pCells holds the rows made so far, so that effects can reach them outside the table's
 * callbacks.
 */
#include "GameModule/GameTeam/View/UpgradeStarMax.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/View/TeamViewConstants.h"
#include "GameModule/GameTeam/View/UpgradeStarCell.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/BoxTable.h"
#include "GameUI/Component/StarQualityComp.h"
#include "GameUI/Figure/GameUnit.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Team/UpgradeStarMax.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kJobFramePrefix = "Img_player_buttom";

}  // namespace

const float UpgradeStarMax::kRowWidth = 290.0f;
const float UpgradeStarMax::kRowHeight = 36.0f;

UpgradeStarMax::UpgradeStarMax() = default;

UpgradeStarMax::~UpgradeStarMax()
{
    // The safe form matters when initBoard failed early and neither object was created.
    CC_SAFE_RELEASE(m_pCells);
    CC_SAFE_RELEASE(m_pFigure);
}

bool UpgradeStarMax::init()
{
    return initBoard(GAME_UNITY_ID::kLayout, nullptr);
}

bool UpgradeStarMax::initBoard(const char* pszLayout, SEL_InitButtonEvent selector)
{
    if (!FloatTouchBoard::init()) return false;
    m_pCells = CCArray::create();
    // create() hands out an autoreleased array; this reference is the one the destructor gives
    // back.
    m_pCells->retain();
    setWidgetLayer(CCAutoUILayer::create(pszLayout, this, selector));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    bindWidgetTable(pRoot);
    setCheckNode(bindWidget<Widget>(pRoot, "Panel_2"));
    if (m_pPanelTable) {
        m_pTableView = addBoxTable(m_pPanelTable, this, this);
        m_pTableView->setPosition(CCPointZero);
    }
    m_pFigure = GameUnit::create();
    // The board's own reference keeps the figure usable in onClose and setBaseData even when there
    // is no image to attach it to.
    m_pFigure->retain();
    if (m_pImageFormation) m_pImageFormation->addNode(m_pFigure);
    return true;
}

void UpgradeStarMax::onOpen()
{
    FloatTouchBoard::onOpen();
    setBaseData();
}

void UpgradeStarMax::onClose()
{
    FloatTouchBoard::onClose();
    // The skin is loaded again by setBaseData on the next opening.
    m_pFigure->unloadSkin();
}

void UpgradeStarMax::setBaseId(int nBaseId)
{
    m_nBaseId = nBaseId;
    m_pStarVo = MstKingLookup::getCurrentMstKingStarVo();
    // The table asks tableCellAtIndex for its rows, which reads m_nBaseId, so the id is stored
    // first and the blink starts after the rows exist.
    if (m_pTableView) m_pTableView->reloadData(true);
    blinkRows();
}

void UpgradeStarMax::blinkRows()
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        Label* pLabel = static_cast<UpgradeStarCell*>(pObject)->getUpgradeLabel();
        if (!pLabel) continue;
        // Clears an earlier fade, so repeated calls don't stack several on one label.
        pLabel->stopAllActions();
        pLabel->runAction(CCRepeatForever::create(static_cast<CCActionInterval*>(
            CCSequence::create(CCFadeOut::create(TeamViewConstants::kBlinkSeconds),
                               CCFadeIn::create(TeamViewConstants::kBlinkSeconds), nullptr))));
    }
}

void UpgradeStarMax::setBaseData()
{
    // Made on the first call and reused afterwards; a rise runs this method more than once.
    if (!m_pStarRow && m_pPanelStar) {
        m_pStarRow = StarQualityCompExt::create();
        m_pStarRow->setAnchorPoint(ccp(0.5f, 0.5f));
        m_pPanelStar->addNode(m_pStarRow);
    }
    m_pStarVo = MstKingLookup::getCurrentMstKingStarVo();
    if (!m_pStarVo) {
        // Returning here leaves name, figure and stars as last shown, with m_pStarVo now null.
        CCLog("UpgradeStarMax: MstKingStarConfig has no row for the current king and star; nothing shown");
        return;
    }
    RoleDataEntry* pRole = ownRole();
    const int nGrade = QualityUpgradeClientTable::getQuality(pRole ? pRole->getIntAttribute(RoleKey::kKingQuality) : 0);
    m_pFigure->unloadSkin();
    m_pFigure->loadSkin(playerSkinPath, m_pStarVo->getModel());
    if (m_pLabelName) {
        m_pLabelName->setText(pRole ? pRole->valueForKeyRF(RoleKey::kRoleName).stringValue("") : std::string());
        m_pLabelName->setColor(ColorUtils::getColor3BByType(nGrade));
    }
    MstKingVo* pKing = MstKingTable::sharedTable() ? MstKingTable::sharedTable()->indexMstKingVoByBaseId(m_nBaseId)
                                                    : nullptr;
    // Job 3 gives "Img_player_buttom3" plus the extension; a king without a row uses number 0.
    m_strJobFrame = std::string(kJobFramePrefix) + std::to_string(pKing ? pKing->getJob() : 0) + pngExtension;
    if (m_pImageFormation) m_pImageFormation->loadTexture(m_strJobFrame.c_str(), ui::UI_TEX_TYPE_PLIST);
    // Stars count from 0 in the data but from 1 on the board: star 2 is drawn as three.
    if (m_pStarRow) m_pStarRow->setStarCount(m_pStarVo->getStar() + 1);
}

CCSize UpgradeStarMax::tableCellSizeForIndex(CCTableViewEx*, unsigned int)
{
    return CCSize(kRowWidth, kRowHeight);
}

unsigned int UpgradeStarMax::numberOfCellsInTableView(CCTableViewEx*)
{
    return UpgradeStarCell::kRowCount;
}

CCTableViewCell* UpgradeStarMax::tableCellAtIndex(CCTableViewEx* pTable, unsigned int nIndex)
{
    UpgradeStarCell* pCell = dynamic_cast<UpgradeStarCell*>(pTable->dequeueCell());
    // Only newly made cells are recorded, so a recycled one doesn't enter m_pCells twice.
    if (!pCell) {
        pCell = UpgradeStarCell::create();
        m_pCells->addObject(pCell);
    }
    // The index goes first because setBaseId chooses icon and name by it.
    pCell->setIdx(nIndex);
    pCell->setTargetType(m_eTargetType);
    pCell->setBaseId(m_nBaseId);
    return pCell;
}

UpgradeStarCell* UpgradeStarMax::getCell(int nRow) const
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        UpgradeStarCell* pCell = static_cast<UpgradeStarCell*>(pObject);
        // Matched by the index the cell carries now, since its place in the array only tells when
        // it was made.
        if (static_cast<int>(pCell->getIdx()) == nRow) return pCell;
    }
    return nullptr;
}
