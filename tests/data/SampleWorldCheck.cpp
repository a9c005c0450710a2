/*
 * Checks a folder of JSON game tables and returns one line of text per problem, or an empty list
 * when none is found. One checker object first goes through each table of the catalogue to compare
 * the kinds of its cells with those its record class reads, then through the reference rules to
 * see that the ids in cells name existing rows. Both passes get their tables from one cache, which
 * reads a file at its first use, and both add to one list of problems. A bad cell doesn't stop the
 * run, so one call reports problems from the whole folder.
 */
#include "SampleWorldCheck.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "CSJsonReader.h"
#include "GameData/DataCatalogue.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameDrama/DramaModel.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameReward/RewardVo.h"
#include "SharedModule/RecordText.h"
#include "SampleWorldRules.h"

namespace {
typedef std::map<std::string, RecordField::Kind> ColumnKinds;

// One table file as read. The ids are the integer keys of its rows, gathered once so that a
// reference is a set lookup and not a scan of the rows.
struct Table
{
    bool m_bRead = false;
    CSJson::Value m_rows;
    std::set<int> m_ids;
};

// Remembers the kind each column a record class reads: fed a row whose every cell is a list, a kind no
// reader takes, the class reports each column it reads.
class ColumnKindProbe : public RecordField::KindWatch
{
public:
    void onKindMiss(const char* pszColumn, RecordField::Kind expected, CSJson::ValueType) override
    {
        // A column read more than once keeps the kind reported first, since emplace leaves an
        // existing entry alone.
        m_kinds.emplace(pszColumn, expected);
    }
    ColumnKinds m_kinds;
};

// Splits at each character of pszSeparators and keeps empty parts: "1||2" split at "|" gives "1",
// "" and "2". Empty text gives one empty part, so callers may use part 0 without a size check.
std::vector<std::string> splitAny(const std::string& strText, const char* pszSeparators)
{
    std::vector<std::string> parts(1);
    for (char c : strText) {
        if (std::string(pszSeparators).find(c) != std::string::npos)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

class WorldChecker
{
public:
    explicit WorldChecker(const std::string& strFolder) : m_strFolder(strFolder) {}

    std::vector<std::string> run()
    {
        for (std::size_t i = 0; i < DataCatalogue::count(); ++i) checkKinds(DataCatalogue::at(i));
        for (const ReferenceRule& rule : getSampleWorldReferenceRules()) checkReferences(rule);
        return m_problems;
    }

private:
    // Reads the table at its first use and returns the cached one afterwards. Callers hold the
    // reference while other tables are loaded; that works because a std::map doesn't move its
    // elements when it grows.
    Table& table(const std::string& strName)
    {
        Table& t = m_tables[strName];
        if (t.m_bRead) return t;
        // Set before the file is opened, so a table that can't be read is reported once and not
        // again at each later use.
        t.m_bRead = true;
        const DataTableInfo* pInfo = DataCatalogue::find(strName);
        const std::string strFile = strName + ".json";
        std::ifstream in(m_strFolder + "/" + strFile, std::ios::binary);
        std::stringstream contents;
        contents << in.rdbuf();
        std::string strText = contents.str();
        // A UTF-8 byte order mark is dropped before parsing. Text shorter than three bytes just
        // compares unequal.
        if (strText.compare(0, 3, "\xEF\xBB\xBF") == 0) strText.erase(0, 3);
        CSJson::Reader reader;
        if (!in || !reader.parse(strText, t.m_rows, false) || !t.m_rows.isArray()) {
            m_problems.push_back(strFile + ": missing, unreadable or not a JSON array");
            // An empty array lets the row loops run zero times. The id set stays empty too, so
            // each id looked up in this table is then reported as well.
            t.m_rows = CSJson::Value(CSJson::arrayValue);
        }
        // A table the catalogue doesn't know has no key column to go by and gets no ids. A key
        // that isn't an integer adds none either.
        for (CSJson::Value::ArrayIndex r = 0; pInfo && r < t.m_rows.size(); ++r) {
            const CSJson::Value& key = t.m_rows[r][pInfo->m_pszKeyColumn];
            if (key.isInt()) t.m_ids.insert(key.asInt());
        }
        return t;
    }

    // Rows are counted from 0 in the message, and the id is shown as "?" when the row's key is no
    // integer. A table outside the catalogue is taken to have its key in "id".
    void report(const std::string& strTable, CSJson::Value::ArrayIndex nRow, const std::string& strColumn,
                const std::string& strWhat)
    {
        const DataTableInfo* pInfo = DataCatalogue::find(strTable);
        const CSJson::Value& key = table(strTable).m_rows[nRow][pInfo ? pInfo->m_pszKeyColumn : "id"];
        std::ostringstream line;
        line << strTable << ".json row " << nRow << " (id " << (key.isInt() ? std::to_string(key.asInt()) : "?")
             << ") column " << strColumn << ": " << strWhat;
        m_problems.push_back(line.str());
    }

    // Works in three steps: gather the column names in use, find the kind expected of each, then
    // test each cell. The expected kinds come from the record class itself, so they follow its
    // code without a second list.
    void checkKinds(const DataTableInfo& info)
    {
        const Table& t = table(info.m_pszName);
        // The union over the rows, because a row may leave out columns that others have.
        std::set<std::string> columns;
        for (CSJson::Value::ArrayIndex r = 0; r < t.m_rows.size(); ++r) {
            if (!t.m_rows[r].isObject()) continue;
            for (const std::string& strColumn : t.m_rows[r].getMemberNames()) columns.insert(strColumn);
        }

        ColumnKinds kinds;
        if (DataRecordFactory::RecordCreator creator = DataRecordFactory::getRecordCreator(info.m_pszRecordClass)) {
            CSJson::Value probe(CSJson::objectValue);
            for (const std::string& strColumn : columns) probe[strColumn] = CSJson::Value(CSJson::arrayValue);
            // Never passed to the creator, so it must exist before the record is built to hear of
            // the misses. The record is made only for those reads and released at once.
            ColumnKindProbe reads;
            creator(probe, nullptr)->release();
            kinds = reads.m_kinds;
        }
        // Rules give kinds for columns the record class doesn't read. If the class does read the
        // column, its kind stands and the rule is reported as one to drop.
        for (const ColumnKindRule& rule : getSampleWorldKindRules()) {
            if (info.m_pszName != std::string(rule.m_pszTable)) continue;
            if (kinds.count(rule.m_pszColumn)) {
                m_problems.push_back(std::string("rule list: ") + rule.m_pszTable + "." + rule.m_pszColumn +
                                     " is read by " + info.m_pszRecordClass + "; drop the rule");
                continue;
            }
            if (!columns.count(rule.m_pszColumn))
                m_problems.push_back(std::string("rule list: ") + rule.m_pszTable + "." + rule.m_pszColumn +
                                     " is in no row of the table");
            kinds.emplace(rule.m_pszColumn, rule.m_kind);
        }

        for (CSJson::Value::ArrayIndex r = 0; r < t.m_rows.size(); ++r) {
            for (const auto& column : kinds) {
                const CSJson::Value& value = t.m_rows[r][column.first];
                // A missing cell reads as null, so leaving a column out of a row is no problem
                // here.
                if (value.isNull() || RecordField::isOfKind(value, column.second)) continue;
                report(info.m_pszName, r, column.first,
                       std::string("holds ") + RecordField::describeValue(value) + " where " +
                           RecordField::getKindName(column.second) + " is read");
            }
        }
    }

    // The id of a cell that holds one id, as an integer or as decimal text.
    static bool readId(const CSJson::Value& value, int& nId)
    {
        if (value.isInt()) {
            nId = value.asInt();
            return true;
        }
        return value.isString() && RecordText::readInt(value.asString(), nId);
    }

    void expectRow(const std::string& strTable, CSJson::Value::ArrayIndex nRow, const ReferenceRule& rule,
                   const std::string& strTarget, int nId)
    {
        // The target table may be loaded by this very call, which can add its own "missing" line
        // ahead of the one about the id.
        if (!table(strTarget).m_ids.count(nId))
            report(strTable, nRow, rule.m_pszColumn, std::to_string(nId) + " is no row of " + strTarget);
    }

    // A part that isn't a number is reported and read as 0, so the caller can go on. One bad part
    // can thus give two lines: "x" in an id list is reported as no number, then 0 is looked up as
    // an id.
    void expectNumber(const std::string& strTable, CSJson::Value::ArrayIndex nRow, const ReferenceRule& rule,
                      const std::string& strPart, int& nValue, const char* pszWhat)
    {
        if (!RecordText::readInt(strPart, nValue)) {
            report(strTable, nRow, rule.m_pszColumn, std::string(pszWhat) + " \"" + strPart + "\" is not a number");
            nValue = 0;
        }
    }

    // The goods a reward kind and id show: the table of items, equipment or heroes, or the item row that
    // stands for a resource; false for a kind that shows nothing.
    static bool goodsOfKind(int nKind, int nOwnId, const char*& pszTable, int& nBaseId)
    {
        // Items and resources both end in ItemConfig. The item, equipment and hero kinds return
        // true even for a base id of 0, which leaves it to the row lookup to report that id.
        pszTable = nKind == kRewardEquip ? EquipConfig : nKind == kRewardHero ? PetConfig : ItemConfig;
        nBaseId = RewardManager::getBaseIdByKind(nKind, nOwnId);
        return nKind == kRewardItem || nKind == kRewardEquip || nKind == kRewardHero || nBaseId != 0;
    }

    void checkReferences(const ReferenceRule& rule)
    {
        const Table& t = table(rule.m_pszTable);
        for (CSJson::Value::ArrayIndex r = 0; r < t.m_rows.size(); ++r) {
            const CSJson::Value& cell = t.m_rows[r][rule.m_pszColumn];
            if (cell.isNull()) continue;
            // The auxiliary column holds the moment of the drama. The cell is checked as an id
            // only for the two moments tested here; in other rows it is passed over.
            if (rule.m_shape == kRefStageTrigger) {
                const int nMoment = RecordField::readInt(t.m_rows[r], rule.m_pszAuxColumn);
                if (nMoment != kDramaBeforeFight && nMoment != kDramaAfterWin) continue;
            }
            if (rule.m_shape == kRefId || rule.m_shape == kRefOptionalId || rule.m_shape == kRefStageTrigger) {
                int nId = 0;
                if (!readId(cell, nId))
                    report(rule.m_pszTable, r, rule.m_pszColumn, "holds no id");
                else if (rule.m_shape != kRefOptionalId || (nId != 0 && nId != -1))
                    expectRow(rule.m_pszTable, r, rule, rule.m_pszTarget, nId);
                continue;
            }
            if (!cell.isString()) continue;  // the kind check names it
            checkList(rule, r, cell.asString(), t.m_rows[r]);
        }
    }

    void checkList(const ReferenceRule& rule, CSJson::Value::ArrayIndex r, const std::string& strText,
                   const CSJson::Value& row)
    {
        const std::string strTable = rule.m_pszTable;
        if (rule.m_shape == kRefIdList) {
            // The three separators count alike, so "1|2_3,4" is four ids. Empty parts are skipped,
            // which allows a separator at the end.
            for (const std::string& strPart : splitAny(strText, "|_,")) {
                int nId = 0;
                if (strPart.empty()) continue;
                expectNumber(strTable, r, rule, strPart, nId, "id");
                expectRow(strTable, r, rule, rule.m_pszTarget, nId);
            }
            return;
        }
        if (rule.m_shape == kRefRewardRow || rule.m_shape == kRefLotteryReward) {
            checkReward(rule, r, strText, RecordField::readInt(row, rule.m_pszAuxColumn));
            return;
        }
        // Entries are parted by "|" and their numbers by "_": "5_10|6_20" gives {5, 10} and then
        // {6, 20}.
        for (const std::string& strEntry : splitAny(strText, "|")) {
            if (strEntry.empty()) continue;
            const std::vector<std::string> parts = splitAny(strEntry, "_");
            std::vector<int> numbers(parts.size());
            for (std::size_t i = 0; i < parts.size(); ++i) expectNumber(strTable, r, rule, parts[i], numbers[i], "part");
            checkEntry(rule, r, strEntry, numbers);
        }
    }

    // In the switch, break means the entry has the wrong form and leads to the report at the end.
    // Return means the form was right, or a more exact problem was already reported.
    void checkEntry(const ReferenceRule& rule, CSJson::Value::ArrayIndex r, const std::string& strEntry,
                    const std::vector<int>& numbers)
    {
        const std::string strTable = rule.m_pszTable;
        const bool bPair = numbers.size() == 2;
        switch (rule.m_shape) {
        case kRefCostList:
            // The pair is an id and a count of at least 1.
            if (!bPair || numbers[1] < 1) break;
            expectRow(strTable, r, rule, rule.m_pszTarget, numbers[0]);
            return;
        case kRefMoneyList:
            if (!bPair || numbers[1] < 1 || (numbers[0] != kRewardGold && numbers[0] != kRewardCrystal)) break;
            return;
        case kRefResourceList: {
            const char* pszGoods = nullptr;
            int nBaseId = 0;
            // Kinds that need an id of their own are refused, since the pair has room only for
            // kind and amount. Any other kind must map to an item row.
            if (!bPair || numbers[1] < 1 || numbers[0] == kRewardItem || numbers[0] == kRewardEquip ||
                numbers[0] == kRewardHero || !goodsOfKind(numbers[0], 0, pszGoods, nBaseId))
                break;
            expectRow(strTable, r, rule, pszGoods, nBaseId);
            return;
        }
        case kRefGoodsList:
            // Here the second number is an id and not an amount; the first picks the table to look
            // it up in.
            if (!bPair || (numbers[0] != kGoodsTypeItem && numbers[0] != kGoodsTypeEquip)) break;
            expectRow(strTable, r, rule, numbers[0] == kGoodsTypeItem ? ItemConfig : EquipConfig, numbers[1]);
            return;
        case kRefFormation: {
            if (!bPair) break;
            const int nSite = numbers[0];
            // A site is two digits, each from 1 to 3, so 11 to 33: 23 passes, while 14, 40 and 5
            // fail.
            if (nSite / 10 < 1 || nSite / 10 > 3 || nSite % 10 < 1 || nSite % 10 > 3) {
                report(strTable, r, rule.m_pszColumn, std::to_string(nSite) + " is no grid site");
                return;
            }
            expectRow(strTable, r, rule, rule.m_pszTarget, numbers[1]);
            return;
        }
        case kRefSignInRewards: {
            const char* pszGoods = nullptr;
            int nBaseId = 0;
            const int nKind = numbers.empty() ? -1 : numbers[0];
            const bool bOwnId = nKind == kRewardItem || nKind == kRewardEquip || nKind == kRewardHero;
            // An item, equipment or hero entry is kind, id and amount; other kinds are kind and
            // amount. The size is tested first because back() and numbers[1] need the elements to
            // be there.
            if (numbers.size() != (bOwnId ? 3u : 2u) || numbers.back() < 1 ||
                !goodsOfKind(nKind, bOwnId ? numbers[1] : 0, pszGoods, nBaseId))
                break;
            expectRow(strTable, r, rule, pszGoods, nBaseId);
            return;
        }
        default:
            return;
        }
        report(strTable, r, rule.m_pszColumn, "entry \"" + strEntry + "\" is not of the column's form");
    }

    void checkReward(const ReferenceRule& rule, CSJson::Value::ArrayIndex r, const std::string& strDetail,
                     int nKind)
    {
        const std::string strTable = rule.m_pszTable;
        const bool bOwnId = nKind == kRewardItem || nKind == kRewardEquip || nKind == kRewardHero;
        // The lottery shape takes only kinds with an id of their own. The line names the auxiliary
        // column, as the kind stands there.
        if (rule.m_shape == kRefLotteryReward && !bOwnId) {
            report(strTable, r, rule.m_pszAuxColumn, "reward kind " + std::to_string(nKind) + " is not 0, 1 or 14");
            return;
        }
        const std::vector<std::string> parts = splitAny(strDetail, "_");
        int nOwnId = 0;
        if (bOwnId) {
            // "12_3" is refused for the lottery shape. The other shape takes 12 as the id and
            // doesn't look at the rest.
            if (rule.m_shape == kRefLotteryReward && parts.size() != 1) {
                report(strTable, r, rule.m_pszColumn, "\"" + strDetail + "\" is not a bare id");
                return;
            }
            expectNumber(strTable, r, rule, parts[0], nOwnId, "id");
        }
        const char* pszGoods = nullptr;
        int nBaseId = 0;
        // For resource kinds the id is still 0 here and the cell's text plays no part; the kind
        // alone decides the item row.
        if (!goodsOfKind(nKind, nOwnId, pszGoods, nBaseId)) {
            report(strTable, r, rule.m_pszAuxColumn, "reward kind " + std::to_string(nKind) + " shows nothing");
            return;
        }
        expectRow(strTable, r, rule, pszGoods, nBaseId);
    }

    std::string m_strFolder;
    std::map<std::string, Table> m_tables;
    std::vector<std::string> m_problems;
};
}  // namespace

std::vector<std::string> checkSampleWorld(const std::string& strDataFolder)
{
    // Each call makes a new checker, so the files are read again and no problems carry over from
    // an earlier call.
    return WorldChecker(strDataFolder).run();
}
