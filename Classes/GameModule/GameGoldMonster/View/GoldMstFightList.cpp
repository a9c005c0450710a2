/*
 * Shows the raiding monsters in a vertical table, and a message when there are none. setEvilMstVo
 * copies them into the table's own row source, sorts them there, reloads the table and sets the
 * message. init must have succeeded first, as it makes the table and the label. A tapped row is
 * passed on to its cell.
 */
#include "GameModule/GameGoldMonster/View/GoldMstFightList.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "GameData/LanguageManager.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const CCSize kViewSize(850, 410);
const CCPoint kMessageAt(420, 210);
const ccColor3B kMessageColour = {242, 202, 145};
const int kMessageFontSize = 22;

// The end is divided down from milliseconds to whole seconds, so an endTime of 5999 counts as 5
// and is over once now is 5.
bool running(const GoldMstProtocol::EvilMstVO& monster, long long llNow)
{
    return monster.hp >= 1 && monster.endTime / 1000 > llNow;
}
}  // namespace

bool GoldMstFightList::init()
{
    if (!CCNode::init()) return false;
    // The source gets its cell size and filler before the table, which is given its address, can
    // ask it for rows.
    m_monsters.setup(CCSize(kCellWidth, kCellHeight),
                     [](MonsterCell* pCell, const GoldMstProtocol::EvilMstVO& monster, unsigned int) {
                         pCell->setEvilMstVo(monster);
                     });
    m_pTableView = CCTableViewEx::create(&m_monsters, kViewSize);
    m_pTableView->setDirection(kCCScrollViewDirectionExVertical);
    m_pTableView->setDelegate(this);
    m_pTableView->setVerticalFillOrder(kCCTableViewFillTopDown);
    addChild(m_pTableView);
    m_pMessageLabel = Label::create();
    m_pMessageLabel->setPosition(kMessageAt);
    m_pMessageLabel->setColor(kMessageColour);
    m_pMessageLabel->setFontSize(kMessageFontSize);
    m_pMessageLabel->setText("");
    addChild(m_pMessageLabel);
    return true;
}

bool GoldMstFightList::sortMstVo(const GoldMstProtocol::EvilMstVO& a, const GoldMstProtocol::EvilMstVO& b, long long llNow)
{
    const bool bRunningA = running(a, llNow);
    const bool bRunningB = running(b, llNow);
    if (bRunningA != bRunningB) return bRunningA;
    // The key is endTime minus stayTime, larger first: 9000 - 2000 = 7000 goes before 8000 - 3000
    // = 5000. Equal keys give false both ways, as std::sort requires.
    return a.endTime - a.stayTime > b.endTime - b.stayTime;
}

void GoldMstFightList::setEvilMstVo(const std::vector<GoldMstProtocol::EvilMstVO>& monsters)
{
    std::vector<GoldMstProtocol::EvilMstVO>& rows = m_monsters.getItems();
    // getMonsters hands out this very vector, so a caller may pass it back to have it sorted
    // again; the copy is then skipped.
    if (&monsters != &rows) rows = monsters;
    // The clock is read once, so no monster can stop running between two comparisons and upset the
    // sort.
    const long long llNow = Singleton<Clock>::instance()->getServerUtcTimeNow();
    std::sort(rows.begin(), rows.end(),
              [llNow](const GoldMstProtocol::EvilMstVO& a, const GoldMstProtocol::EvilMstVO& b) {
                  return sortMstVo(a, b, llNow);
              });
    m_pTableView->reloadData(true);
    m_pMessageLabel->setText(rows.empty() ? Singleton<LocalString>::instance()->getStringByKey("12_noMonster") : "");
}

void GoldMstFightList::tableCellTouched(CCTableViewEx*, CCTableViewCell* pCell)
{
    if (MonsterCell* pMonster = dynamic_cast<MonsterCell*>(pCell)) pMonster->touchCell();
}
