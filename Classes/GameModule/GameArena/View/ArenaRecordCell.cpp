/*
 * Fills one row of the arena's fight records and answers its two buttons. init loads the layout
 * and binds the widgets that change from record to record; setRecordData copies the record into
 * m_record, and both callbacks read that copy, so a tap acts on the record last set. A replay goes
 * straight to PlayBackMode with the fight's id. A revenge only hands the opponent to the board
 * given by setRevengeBoard and opens it; the player's answer goes to that board's delegate, not
 * back to this row.
 */
#include "GameModule/GameArena/View/ArenaRecordCell.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/RowText.h"
#include "GameData/LanguageManager.h"
#include "GameUI/SharedViews/ArenaAlertBoard.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/PlayBackMode.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// From the sentence's place to the replay button: a wider sentence ran under the button.
const int kSentenceWidth = 376;
// The opponent's name in the sentence: with it, the sentence keeps to its row.
const int kSentenceNameChars = 12;
// Values of rankTrend. Any other value counts as no move: both arrows stay hidden and the rank is
// drawn in gLightColor.
const int kRankRose = 1;
const int kRankFell = 2;

}  // namespace

bool ArenaRecordCell::init()
{
    if (!CCTableViewCell::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    m_pLayer = CCWidgetLayer::create(("Arena/ArenaRecordItem" + ejExtension).c_str(), this,
                                     initbuttoneventselector(ArenaRecordCell::initButtonEvents));
    if (!m_pLayer) return false;
    addChild(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    // Button_Replay is not bound here, as it looks the same for every record; its event is
    // registered by name in initButtonEvents.
    return bindWidgets(pRoot, {{"Image_Win", m_pImageWin},
                               {"Image_Lost", m_pImageLost},
                               {"Image_up", m_pImageUp},
                               {"Image_down", m_pImageDown},
                               {"Label_ranking", m_pRankingLabel},
                               {"Label_name", m_pNameLabel},
                               {"Button_revenge", m_pButtonRevenge}});
}

void ArenaRecordCell::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Button_revenge", this, uibuttoneventselector(ArenaRecordCell::revengeCallback));
    pLayer->registerButtonEvent("Button_Replay", this, uibuttoneventselector(ArenaRecordCell::replayCallback));
}

// A flag of 1 picks text 1 or 3, any other flag text 2 or 4, and any result but 1 counts as lost.
// For example, flag 0 with win 0 gives "7_challengeText4".
const char* ArenaRecordCell::sentenceKey(int nSideFlag, int nWin)
{
    if (nSideFlag == 1) return nWin == 1 ? "7_challengeText1" : "7_challengeText3";
    return nWin == 1 ? "7_challengeText2" : "7_challengeText4";
}

// The table reuses its rows, so each widget is set for both outcomes here; one set only for a win
// or a loss would keep the look of the row's previous record.
void ArenaRecordCell::setRecordData(const ArenaProtocol::ArenaFightLogVO& record)
{
    m_record = record;
    const bool bWon = record.win == 1;
    m_pImageWin->setVisible(bWon);
    m_pImageLost->setVisible(!bWon);
    m_pButtonRevenge->setVisible(!bWon);
    m_pButtonRevenge->setTouchEnabled(!bWon);
    m_pImageDown->setVisible(record.rankTrend == kRankFell);
    m_pImageUp->setVisible(record.rankTrend == kRankRose);
    m_pRankingLabel->setColor(record.rankTrend == kRankFell   ? gRedColor
                              : record.rankTrend == kRankRose ? gQualityGreen
                                                              : gLightColor);
    m_pRankingLabel->setText(std::to_string(record.rank));
    m_pNameLabel->setText("");
    // The sentence is a child node, not the label's text, so the previous record's node has to go
    // or the two would be drawn over each other.
    m_pNameLabel->removeAllNodes();
    // The opponent's name is another player's text: it shows as written and lays out no markup.
    m_strSentence = Singleton<LocalString>::instance()->replaceString(sentenceKey(record.challengeFlag, record.win),
        CCSymbolParser::plainText(RowText::oneLine(record.roleName, kSentenceNameChars)));
    if (CCNode* pSentence = m_parser.parseSymbolFromString(m_strSentence.c_str(), kSentenceWidth, nullptr, false)) {
        pSentence->setAnchorPoint(ccp(0, 0.5f));
        m_pNameLabel->addNode(pSentence);
    }
}

void ArenaRecordCell::replayCallback(Button*)
{
    Sound::playClick();
    Singleton<PlayBackMode>::instance()->playbackWithId(m_record.fightId, FightManager::FightTypeArena);
}

void ArenaRecordCell::revengeCallback(Button*)
{
    Sound::playClick();
    // Without a board the tap only makes its sound. The id and rank must be on the board before it
    // opens, since ArenaRecordView::onArenaAlert reads them back from it.
    if (!m_pRevengeBoard) return;
    // The opponent's id keeps all 64 bits on its way to the revenge.
    m_pRevengeBoard->setPlayerID(m_record.playerId);
    m_pRevengeBoard->setRank(m_record.rank);
    m_pRevengeBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}
