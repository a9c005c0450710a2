/*
 * Shows the stars of one area against up to three chests and handles taps on them. setDetial
 * resets the bar, collects the area's chest rows, lights the chests the stars have reached and
 * then opens the claimed ones. One index joins a chest's row, switch, light and two widgets. A tap
 * either sends a claim through MapManager or opens a preview board, depending on which widgets are
 * visible. Most methods need init to have succeeded, which m_bReady records.
 */
#include "GameModule/GameWorldMap/View/MapAreaStarReward.h"

#include <algorithm>
#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "GameModule/GameWorldMap/WorldMapModel.h"
#include "GameModule/GameWorldMap/View/RewardsProgressBar.h"
#include "GameModule/GameWorldMap/View/TipsBoardTitle.h"
#include "GameModule/GameWorldMap/View/WorldMapRewardAutosizeNode.h"
#include "GameModule/GameWorldMap/View/WorldMapRewardsBoard.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ActionFactory.h"
#include "UIButton.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "Map/AreaStarRewardBar";
}  // namespace GAME_UNITY_ID

// The three name arrays share one index per chest and must match the widget names in the layout;
// chestOfButton and the switches also look chests up by them.
const char* const kHighlightNames[MapAreaStarReward::kChestCount] = {"brlight_one", "brlight_two",
                                                                     "brlight_third"};
const char* const kChestNames[MapAreaStarReward::kChestCount] = {"chest_one", "chest_two", "chest_third"};
const char* const kOpenChestNames[MapAreaStarReward::kChestCount] = {"chest_one_open", "chest_two_open",
                                                                     "chest_third_open"};
// Ten degrees each half second is 20 degrees a second, so a full turn takes 18 seconds.
const float kLightTurnSeconds = 0.5f;
const float kLightTurnDegrees = 10.0f;
const float kLabelGap = 3.0f;
const float kLabelRise = 10.0f;

// The rewards of a chest row, one per drop id of its rewards text; ids whose drop is missing are left out
// (the reward manager logs them).
std::vector<CRewardVo> chestRewards(MapStarRewardsVo* pRow)
{
    std::vector<CRewardVo> rewards;
    Utils::StringDeque pieces;
    // A rewards text of "5|7|9" gives three drop ids, looked up one by one in that order.
    Utils::split(pRow->getRewards(), "|", pieces, true);
    RewardManager* pRewards = Singleton<RewardManager>::instance();
    for (const std::string& strPiece : pieces) {
        CRewardVo reward;
        if (pRewards->getMapStarDropRewardsById(Utils::converToInt(strPiece), reward)) rewards.push_back(reward);
    }
    return rewards;
}

// Which chest a button is, and whether it is the open one; -1 for another button.
int chestOfButton(const std::string& strName, bool& bOpen)
{
    for (int i = 0; i < MapAreaStarReward::kChestCount; ++i) {
        // Both pictures of a chest lead to the same index. bOpen is written only on a match, so
        // the caller sets it beforehand.
        if (strName == kChestNames[i] || strName == kOpenChestNames[i]) {
            bOpen = strName == kOpenChestNames[i];
            return i;
        }
    }
    return -1;
}

}  // namespace

MapAreaStarReward::MapAreaStarReward()
{
    // The switches are made here rather than in init, so the destructor can release them even when
    // init failed.
    for (CCWidgetBoxSwitch*& pSwitch : m_pChestSwitches) {
        pSwitch = CCWidgetBoxSwitch::create();
        pSwitch->retain();
    }
    m_pRewardsBoard = WorldMapRewardsBoard::create();
    // The board may be null, which previewChest tests before using it.
    CC_SAFE_RETAIN(m_pRewardsBoard);
}

MapAreaStarReward::~MapAreaStarReward()
{
    for (CCWidgetBoxSwitch* pSwitch : m_pChestSwitches) pSwitch->release();
    CC_SAFE_RELEASE(m_pRewardsBoard);
}

bool MapAreaStarReward::init()
{
    // The layout comes first because the widgets are searched in its root; the switches below need
    // those widgets in turn. A failure returns with m_bReady still false.
    if (!initWidgetLayer((std::string(GAME_UNITY_ID::kLayout) + ejExtension).c_str(), nullptr, nullptr)) return false;
    if (!findWidgets()) return false;
    Widget* pRoot = getRootUIWidget();
    for (int i = 0; i < kChestCount; ++i) {
        m_pChestSwitches[i]->registerUIWidgetByName(kChestNames[i], pRoot);
        m_pChestSwitches[i]->registerUIWidgetByName(kOpenChestNames[i], pRoot);
        // Nothing shows until reset or setDetial picks a picture for the chest.
        m_pChestSwitches[i]->hideAllWidget();
        m_pHighlights[i]->setVisible(false);
    }
    m_pLabelBar = RewardsProgressBar::create();
    m_pLabelBar->setPosition(CCPointZero);
    addChild(m_pLabelBar);
    // Set last, once the widgets and the label bar exist; reset, setDetial, stopChestActions and
    // getChestState test it before touching them.
    m_bReady = true;
    return true;
}

bool MapAreaStarReward::findWidgets()
{
    Widget* pRoot = getRootUIWidget();
    return bindWidgets(pRoot, {{"progress", m_pProgressImg},
                               {"panel", m_pPanel},
                               {kHighlightNames, m_pHighlights},
                               {kChestNames, m_pChests},
                               {kOpenChestNames, m_pOpenChests}});
}

void MapAreaStarReward::onExit()
{
    stopChestActions();
    CCWidgetLayer::onExit();
}

void MapAreaStarReward::stopChestActions()
{
    if (!m_bReady) return;
    for (int i = 0; i < kChestCount; ++i) {
        m_pChests[i]->stopAllActions();
        // Stopping a shake midway leaves the chest tilted, so it is turned upright again. The
        // lights behind the chests are not touched here.
        m_pChests[i]->setRotation(0);
    }
}

void MapAreaStarReward::reset()
{
    // The rows go even when the layout failed, so a tap finds no chest to act on.
    m_chestRows.clear();
    if (!m_bReady) return;
    for (int i = 0; i < kChestCount; ++i) {
        m_pHighlights[i]->stopAllActions();
        m_pChestSwitches[i]->switchToWidgetByName(kChestNames[i]);
        m_pHighlights[i]->setVisible(false);
    }
    stopChestActions();
}

void MapAreaStarReward::setDetial(MapStarRewardElementVo* pElement)
{
    // Resetting first clears the former area's rows, lights and open chests before the new ones
    // are applied.
    reset();
    if (!pElement || !m_bReady) return;
    const int nAreaId = pElement->m_nAreaId;
    int nRows = 0;
    forEachGameRecord<MapStarRewardsVo>(MapStarRewardsConfig, [this, nAreaId, &nRows](MapStarRewardsVo* pRow) {
        if (pRow->getAreaId() != nAreaId) return;
        ++nRows;
        // Rows past the third are counted for the log but not kept, so an index into the rows
        // stays a valid chest index.
        if (static_cast<int>(m_chestRows.size()) < kChestCount) m_chestRows.push_back(pRow);
    });
    if (nRows != kChestCount)
        CCLog("MapAreaStarReward: area %d has %d chest rows in %s, not %d; showing %d", nAreaId, nRows,
              MapStarRewardsConfig, kChestCount, static_cast<int>(m_chestRows.size()));
    // Missing rows leave their chests out of the bar.
    for (int i = static_cast<int>(m_chestRows.size()); i < kChestCount; ++i) hideChest(i);

    // The claimed chests are handled after the progress, because showChest must put out the light
    // that the star count has just lit. A claimed id that matches no row is ignored.
    showStarProgress(pElement->m_nAreaStar);
    for (int nClaimed : pElement->m_receivedRewardIds) {
        for (std::size_t i = 0; i < m_chestRows.size(); ++i) {
            if (m_chestRows[i]->getId() == nClaimed) showChest(static_cast<int>(i));
        }
    }
}

void MapAreaStarReward::showStarProgress(int nStars)
{
    for (std::size_t i = 0; i < m_chestRows.size(); ++i) {
        // Reaching the count is enough: with chests at 5, 10 and 15 stars, 10 stars light the
        // first two.
        if (m_chestRows[i]->getStarNum() <= nStars) showChestHighLight(static_cast<int>(i));
    }
    // The last chest present sets the full bar; a count of 0 or below shows it full.
    const int nNeeded = m_chestRows.empty() ? 0 : m_chestRows.back()->getStarNum();
    // With 12 stars and a last chest at 15 the ratio is 0.8. The test for a count above 0 also
    // avoids a division by zero when the area has no rows.
    const float fRatio = nNeeded > 0 ? static_cast<float>(nStars) / static_cast<float>(nNeeded) : 1.0f;
    m_pProgressImg->setScaleX(fRatio);
    m_nStars = nStars;
    m_pLabelBar->setProgress(nStars, nNeeded);
    const CCPoint panel = m_pPanel->getPosition();
    // The label follows the filled end of the bar: with the panel at x 100, a picture 300 wide and
    // a ratio of 0.8, x is 100 + 240 + 3 = 343.
    m_pLabelBar->setPosition(
        ccp(panel.x + fRatio * m_pProgressImg->getSize().width + kLabelGap, panel.y + kLabelRise));
}

void MapAreaStarReward::showChestHighLight(int nIndex)
{
    m_pChestSwitches[nIndex]->switchToWidgetByName(kChestNames[nIndex]);
    Widget* pLight = m_pHighlights[nIndex];
    // Old actions are stopped before the new ones start, here and for the chest below, so repeated
    // calls do not add up to a faster turn or a doubled shake.
    pLight->stopAllActions();
    pLight->runAction(CCRepeatForever::create(CCRotateBy::create(kLightTurnSeconds, kLightTurnDegrees, kLightTurnDegrees)));
    pLight->setVisible(true);
    m_pChests[nIndex]->stopAllActions();
    m_pChests[nIndex]->runAction(ActionFactory::createShake());
}

void MapAreaStarReward::showChest(int nIndex)
{
    // Swaps the closed picture for the open one and removes the light, which getChestState and
    // onUIButton read as a sign that the chest can be claimed.
    m_pChestSwitches[nIndex]->switchToWidgetByName(kOpenChestNames[nIndex]);
    m_pHighlights[nIndex]->stopAllActions();
    m_pHighlights[nIndex]->setVisible(false);
}

void MapAreaStarReward::hideChest(int nIndex)
{
    m_pChestSwitches[nIndex]->hideAllWidget();
    m_pHighlights[nIndex]->setVisible(false);
}

MapAreaStarReward::ChestState MapAreaStarReward::getChestState(int nIndex) const
{
    // The state is read from the widgets rather than stored. The open picture is tested first,
    // then the closed one, and the light separates available from closed.
    if (!m_bReady || nIndex < 0 || nIndex >= kChestCount) return kChestHidden;
    if (m_pOpenChests[nIndex]->isVisible()) return kChestOpen;
    if (!m_pChests[nIndex]->isVisible()) return kChestHidden;
    return m_pHighlights[nIndex]->isVisible() ? kChestAvailable : kChestClosed;
}

void MapAreaStarReward::onUIButton(Button* pButton)
{
    Sound::playClick();
    bool bOpen = false;
    const int nIndex = pButton ? chestOfButton(pButton->getName(), bOpen) : -1;
    // Rejects other buttons, which give -1, and chests without a row in this area.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_chestRows.size())) return;
    // A claim needs the closed picture with its light on. claimChest removes both at once, so a
    // second tap leads to the preview instead of another request.
    if (!bOpen && m_pHighlights[nIndex]->isVisible())
        claimChest(nIndex);
    else
        previewChest(nIndex);
}

void MapAreaStarReward::claimChest(int nIndex)
{
    MapStarRewardsVo* pRow = m_chestRows[nIndex];
    // The chest opens at once, without waiting for the reply.
    m_pChestSwitches[nIndex]->switchToWidgetByName(kOpenChestNames[nIndex]);
    // The hero of a chest is kept for the pop-up the claim's reply brings.
    const std::vector<CRewardVo> rewards = chestRewards(pRow);
    MapManager* pMap = Singleton<MapManager>::instance();
    // If a chest holds several heroes, the last one's id is what stays in the manager.
    for (const CRewardVo& reward : rewards) {
        if (reward.getKind() != kRewardHero) continue;
        pMap->setIsHasPet(true);
        pMap->setRewardPetId(reward.getBaseId());
    }
    // The rewards are stored before the request goes out, so they are in place when the reply is
    // handled.
    pMap->setRewardVo(rewards);
    pMap->reqSendReceiveAreaStarReward(pRow->getId());
    m_pHighlights[nIndex]->setVisible(false);
    m_pHighlights[nIndex]->stopAllActions();
    m_pChests[nIndex]->stopAllActions();
}

void MapAreaStarReward::previewChest(int nIndex)
{
    MapStarRewardsVo* pRow = m_chestRows[nIndex];
    MapManager* pMap = Singleton<MapManager>::instance();
    // The list passes through the manager: it is stored there and read back for the board,
    // replacing the rewards stored before it.
    pMap->setRewardVo(chestRewards(pRow));
    if (!m_pRewardsBoard) return;
    m_pRewardsBoard->setRewardsdList(pMap->getRewardVo());
    m_pRewardsBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    // The title receives the chest's star count as text, for example "15".
    m_pRewardsBoard->getContentNode()->getTitle()->initTipsBoardTitle(std::to_string(pRow->getStarNum()));
}
