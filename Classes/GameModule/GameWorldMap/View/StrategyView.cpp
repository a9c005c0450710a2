/*
 * Fills a table of five fixed rows with a stage's strategy entries. The table asks the view for
 * its cells by index, and tableCellAtIndex walks the stored entries with a single cursor: a row
 * whose kind fits the entry at the cursor takes it, any other row shows its title over the empty
 * box. A filled cell keeps a copy of its entry, because the replay button needs the fight id
 * later. The cursor restarts at row 0, so the pairing relies on rows being requested in ascending
 * order from there.
 */
#include "GameModule/GameWorldMap/View/StrategyView.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/PlayBackMode.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/Component/BoxTable.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const unsigned int kRowCount = 5;
const CCSize kRowSize(640, 95);
}  // namespace

StrategyCell::~StrategyCell()
{
    // Balances the retain in init; the switch is not a child of the cell, so no parent frees it.
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

bool StrategyCell::init()
{
    if (!CCTableViewCell::init()) return false;
    setContentSize(kRowSize);
    m_pLayer = CCWidgetLayer::create(("Map/StrategyItem" + ejExtension).c_str(), this,
                                     initbuttoneventselector(StrategyCell::initButtonEvents));
    Widget* pRoot = m_pLayer->getRootUIWidget();
    const bool bBound = bindWidgetTable(pRoot);
    // A new cell has no fight to replay, so its button stays off until setStrategyData stores an
    // entry.
    if (m_pButtonReplay) m_pButtonReplay->setTouchEnabled(false);
    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    m_pBoxSwitch->retain();
    m_pBoxSwitch->registerUIWidgetByName("box_content", pRoot);
    m_pBoxSwitch->registerUIWidgetByName("box_none", pRoot);
    m_pBoxSwitch->hideAllWidget();
    addChild(m_pLayer);
    return bBound;
}

void StrategyCell::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Button_Replay", this, uibuttoneventselector(StrategyCell::replayCallback));
}

void StrategyCell::setDefaultData()
{
    LocalString* pTexts = Singleton<LocalString>::instance();
    if (m_pLabelTitle) {
        // The title follows the row and not the entry: index 0 is the first clear, 1 the perfect
        // clear, and 2 to 4 share the default branch. The index must therefore be set before this
        // runs.
        switch (getIdx()) {
            case kStrategyFirstClear:
                m_pLabelTitle->setText((*pTexts)["14_Passfirst"]);
                m_pLabelTitle->setColor(gTangerine);
                break;
            case kStrategyPerfectClear:
                m_pLabelTitle->setText((*pTexts)["14_Passperfect"]);
                m_pLabelTitle->setColor(gYellowColor);
                break;
            default:
                m_pLabelTitle->setText((*pTexts)["14_PassMinCap"]);
                m_pLabelTitle->setColor(gQualityGreen);
                break;
        }
    }
    m_pBoxSwitch->switchToWidgetByName("box_none");
}

void StrategyCell::setStrategyData(const MapProtocol::MapTipsVO& entry)
{
    m_entry = entry;
    if (m_pButtonReplay) m_pButtonReplay->setTouchEnabled(true);
    // Sets the title but also shows box_none, so the switch to box_content has to come after it.
    setDefaultData();
    m_pBoxSwitch->switchToWidgetByName("box_content");
    if (m_pLabelName) m_pLabelName->setText(entry.roleName);
    if (m_pLabelLevel) m_pLabelLevel->setText(Utils::convertToString(entry.level));
    if (m_pLabelCapacity) m_pLabelCapacity->setText(Utils::convertToString(entry.fightCapacity));
}

void StrategyCell::replayCallback(Button*)
{
    Singleton<PlayBackMode>::instance()->playbackWithId(m_entry.fightId, FightManager::FightTypeMapStage);
}

bool StrategyView::init()
{
    if (!FloatTouchBoard::init()) return false;
    CCAutoUILayer* pLayer = CCAutoUILayer::create(("Map/StrategyView" + ejExtension).c_str());
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    Widget* pBox = nullptr;
    const bool bBound = bindWidgets(pRoot, {{"Panel_Table", m_pTablePanel}, {"Panel_2", pBox}});
    if (m_pTablePanel) {
        m_pTable = addBoxTable(m_pTablePanel, this, this);
        m_pTable->reloadData(true);
    }
    setCheckNode(pBox);
    return bBound;
}

void StrategyView::onEnter()
{
    // setMapTipsViewVos only stores the entries; this reload brings them into the rows when the
    // view enters the scene.
    if (m_pTable) m_pTable->reloadData(true);
    FloatTouchBoard::onEnter();
}

CCSize StrategyView::tableCellSizeForIndex(CCTableViewEx*, unsigned int)
{
    return kRowSize;
}

unsigned int StrategyView::numberOfCellsInTableView(CCTableViewEx*)
{
    return kRowCount;
}

bool StrategyView::rowTakesKind(unsigned int uRow, int nKind)
{
    switch (nKind) {
        case kStrategyFirstClear:
            return uRow == 0;
        case kStrategyPerfectClear:
            return uRow == 1;
        case kStrategyLowestCapacity:
            return uRow >= 2 && uRow < kRowCount;
        default:
            return false;
    }
}

CCTableViewCell* StrategyView::tableCellAtIndex(CCTableViewEx* pTable, unsigned int uIndex)
{
    // A new pass over the rows starts here; without the reset a second reload would begin with the
    // cursor already past the used entries.
    if (uIndex == 0) m_uNextEntry = 0;
    // Both a null from dequeueCell and a cell of another class end up as null here and lead to a
    // new cell.
    StrategyCell* pCell = dynamic_cast<StrategyCell*>(pTable->dequeueCell());
    if (!pCell) {
        pCell = new StrategyCell();
        pCell->init();
        pCell->autorelease();
    }
    pCell->setIdx(uIndex);
    // Entries of kinds 0, 2, 2 show how this works: row 0 takes the first, row 1 refuses kind 2
    // and leaves the cursor where it is, rows 2 and 3 take the other two, and row 4 finds the
    // cursor at the end and stays empty.
    if (m_uNextEntry < m_entries.size() && rowTakesKind(uIndex, m_entries[m_uNextEntry].extra)) {
        pCell->setStrategyData(m_entries[m_uNextEntry]);
        ++m_uNextEntry;
    } else {
        pCell->setDefaultData();
    }
    return pCell;
}
