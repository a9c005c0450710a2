#include "support/WorldStateFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CoreData/ByteCompressReader.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "rapidjson/document.h"
#include "rapidjson/error/en.h"
#include "rapidjson/prettywriter.h"
#include "rapidjson/stringbuffer.h"
#include "support/GuideTask.h"
#include "support/ProtocolBody.h"
#include "support/StandInWorld.h"
#include "support/WorldPrices.h"

namespace testsupport {

// Written as "format" and compared on reading; a document with another value there is refused
// before its version or role is looked at.
const char* const kWorldStateFormat = "stand-in world state";

namespace {

using JsonValue = rapidjson::Value;
using JsonAllocator = rapidjson::Document::AllocatorType;

// The bounds of a field: its numbers (each element's, each value's of a map) and the length of its text.
struct StateRange
{
    // Both ends are inclusive. A field visited without a range takes these defaults, so a negative
    // number is refused and a text may have up to 256 bytes.
    long long low = 0;
    long long high = INT_MAX;
    size_t longest = 256;
};
// The last value, the longest text, is 0 in these ranges because they go with numbers; a text
// field given one of them would accept only an empty text.
const StateRange kStateSigned = {INT_MIN, INT_MAX, 0};
const StateRange kStateAnyLong = {LLONG_MIN, LLONG_MAX, 0};
const StateRange kStateIds = {0, LLONG_MAX, 0};
// A file larger than this is no state this server wrote.
const size_t kLongestStateFile = 64 * 1024 * 1024;
const int kStateTopLevel = 999;
const int kStateTopVip = 15;
// One bound shared by the quality and the star of the king and of the heroes.
const int kStateTopRank = 99;
const int kStateTopStars = 3;
// A part a world's own answers keep.
const size_t kStateLongestPart = 65536;
// The text of guides passed, the talents: as long as the world keeps them.
const size_t kStateLongestGuides = 4096;

// The JSON of each kind of field, and back: a whole number, a truth, a text, a list, a set, a fixed row,
// a map (an object keyed by the decimal key), a structure (an object of its fields) and a piece of
// equipment (the hex of its protocol record, which the package list sends as it is).
JsonValue toJson(bool bValue, JsonAllocator&);
JsonValue toJson(int nValue, JsonAllocator&);
JsonValue toJson(long long llValue, JsonAllocator&);
JsonValue toJson(const std::string& strValue, JsonAllocator& allocator);
JsonValue toJson(const ItemProtocol::EquipVO& piece, JsonAllocator& allocator);
// The containers are declared ahead of StateSaver because its call to toJson is resolved inside a
// template: for standard types such as std::vector<int>, C++ finds only overloads declared before
// that template.
template <class T>
JsonValue toJson(const std::vector<T>& values, JsonAllocator& allocator);
template <class T>
JsonValue toJson(const std::set<T>& values, JsonAllocator& allocator);
template <class T, size_t N>
JsonValue toJson(const T (&values)[N], JsonAllocator& allocator);
template <class K, class V>
JsonValue toJson(const std::map<K, V>& values, JsonAllocator& allocator);

void fromJson(const JsonValue& json, bool& bValue, const StateRange&, const std::string& strWhere, std::string& strError);
void fromJson(const JsonValue& json, int& nValue, const StateRange& range, const std::string& strWhere,
              std::string& strError);
void fromJson(const JsonValue& json, long long& llValue, const StateRange& range, const std::string& strWhere,
              std::string& strError);
void fromJson(const JsonValue& json, std::string& strValue, const StateRange& range, const std::string& strWhere,
              std::string& strError);
void fromJson(const JsonValue& json, ItemProtocol::EquipVO& piece, const StateRange&, const std::string& strWhere,
              std::string& strError);
// The container forms hand their range on unchanged to each element, so it bounds the values and
// not how many there are.
template <class T>
void fromJson(const JsonValue& json, std::vector<T>& values, const StateRange& range, const std::string& strWhere,
              std::string& strError);
template <class T>
void fromJson(const JsonValue& json, std::set<T>& values, const StateRange& range, const std::string& strWhere,
              std::string& strError);
template <class T, size_t N>
void fromJson(const JsonValue& json, T (&values)[N], const StateRange& range, const std::string& strWhere,
              std::string& strError);
template <class K, class V>
void fromJson(const JsonValue& json, std::map<K, V>& values, const StateRange& range, const std::string& strWhere,
              std::string& strError);

// Writes the fields a visit names into a JSON object.
class StateSaver
{
public:
    StateSaver(JsonValue& object, JsonAllocator& allocator) : m_object(object), m_allocator(allocator) {}

    // The range is taken only so that saver and loader can be called by the same visit; it is not
    // used here, as bounds are checked on loading. The name and the value are copied into the
    // document's allocator.
    template <class T>
    void operator()(const char* pszName, const T& field, const StateRange& = StateRange())
    {
        m_object.AddMember(JsonValue(pszName, m_allocator), toJson(field, m_allocator), m_allocator);
    }

private:
    JsonValue& m_object;
    JsonAllocator& m_allocator;
};

// Reads the fields a visit names from a JSON object; the first that is missing or does not fit its
// bounds is the error, and the fields after it are left as they were.
class StateLoader
{
public:
    StateLoader(const JsonValue& object, std::string strWhere, std::string& strError)
        : m_object(object), m_strWhere(std::move(strWhere)), m_strError(strError)
    {
    }

    // The path passed to the constructor ends in its own dot, so "role." and "level" give
    // "role.level" in an error. Only visited names are looked up, so further members of the object
    // are ignored.
    template <class T>
    void operator()(const char* pszName, T& field, const StateRange& range = StateRange())
    {
        // The error text is shared by reference with the nested loaders, so a failure deep inside
        // a structure also stops the fields that follow it further out.
        if (!m_strError.empty()) return;
        const std::string strWhere = m_strWhere + pszName;
        const auto member = m_object.FindMember(pszName);
        if (member == m_object.MemberEnd())
            m_strError = strWhere + " is missing";
        else
            fromJson(member->value, field, range, strWhere, m_strError);
    }

private:
    const JsonValue& m_object;
    // Path of the object being read, including the closing dot; it serves only for error texts.
    std::string m_strWhere;
    std::string& m_strError;
};

// The structures the role's state holds, told apart by a member only each has.
template <class V, class S>
auto visitFields(V& visit, S& stack) -> decltype(stack.goodsId, void())
{
    visit("baseId", stack.baseId, kStateIds);
    visit("count", stack.count);
    visit("goodsId", stack.goodsId, kStateIds);
}

// The trailing return type removes an overload from the choice when the structure lacks the named
// member. baseId would not do for this, since the stacks have it too. S also binds to a const
// structure, so the same list serves saving and loading.
template <class V, class S>
auto visitFields(V& visit, S& hero) -> decltype(hero.serverId, void())
{
    visit("baseId", hero.baseId, kStateIds);
    visit("serverId", hero.serverId, kStateIds);
    visit("hitPoints", hero.hitPoints);
    visit("speed", hero.speed);
    visit("quality", hero.quality, StateRange{1, kStateTopRank, 0});
    visit("star", hero.star, StateRange{1, kStateTopRank, 0});
    visit("talents", hero.talents);
}

template <class V, class S>
auto visitFields(V& visit, S& daily) -> decltype(daily.after, void())
{
    visit("taskId", daily.taskId, kStateIds);
    visit("done", daily.done, StateRange{0, 1, 0});
    visit("after", daily.after, kStateIds);
}

template <class V, class S>
auto visitFields(V& visit, S& shop) -> decltype(shop.refreshes, void())
{
    visit("refreshes", shop.refreshes);
    visit("bought", shop.bought);
}

// Takes part only for types that some visitFields accepts, which keeps it out of the way of the
// container overloads. It has to stand above the bodies of the vector and map forms, so that their
// calls for an element find it.
template <class T>
auto toJson(const T& structure, JsonAllocator& allocator)
    -> decltype(visitFields(std::declval<StateSaver&>(), structure), JsonValue())
{
    JsonValue object(rapidjson::kObjectType);
    StateSaver saver(object, allocator);
    visitFields(saver, structure);
    return object;
}

// A structure read at "x[2]" hands its fields the path "x[2].", so a wrong star is reported as
// "x[2].star". The fields are stored one by one: on an error the earlier ones have already
// changed, and the callers rely on reading into a temporary to hide that.
template <class T>
auto fromJson(const JsonValue& json, T& structure, const StateRange&, const std::string& strWhere,
              std::string& strError) -> decltype(visitFields(std::declval<StateLoader&>(), structure), void())
{
    if (!json.IsObject()) {
        strError = strWhere + " is not an object";
        return;
    }
    StateLoader loader(json, strWhere + ".", strError);
    visitFields(loader, structure);
}

JsonValue toJson(bool bValue, JsonAllocator&)
{
    return JsonValue(bValue);
}

JsonValue toJson(int nValue, JsonAllocator&)
{
    return JsonValue(nValue);
}

JsonValue toJson(long long llValue, JsonAllocator&)
{
    // The cast picks one constructor: where int64_t is long, a long long matches none of
    // rapidjson's integer constructors exactly and the call would be ambiguous.
    return JsonValue(static_cast<int64_t>(llValue));
}

JsonValue toJson(const std::string& strValue, JsonAllocator& allocator)
{
    // The length is passed along, so a zero byte inside the text does not cut it short.
    return JsonValue(strValue.c_str(), static_cast<rapidjson::SizeType>(strValue.size()), allocator);
}

// Two lower-case digits for each byte, high half first: 0x3C gives 3 from the shift and 12 from
// the mask, hence "3c".
std::string stateHexOf(const Bytes& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string strHex;
    for (unsigned char byte : bytes) {
        strHex += kDigits[byte >> 4];
        strHex += kDigits[byte & 0xF];
    }
    return strHex;
}

// The reverse is the EquipVO form of fromJson, which turns the digits into bytes and lets the
// protocol reader decode them.
JsonValue toJson(const ItemProtocol::EquipVO& piece, JsonAllocator& allocator)
{
    return toJson(stateHexOf(bodyOf(piece)), allocator);
}

template <class T>
JsonValue toJson(const std::vector<T>& values, JsonAllocator& allocator)
{
    JsonValue array(rapidjson::kArrayType);
    for (const T& value : values) array.PushBack(toJson(value, allocator), allocator);
    return array;
}

// Written as a list in the set's own order, so equal sets give equal text; WorldStateFile::save
// compares whole texts and depends on that.
template <class T>
JsonValue toJson(const std::set<T>& values, JsonAllocator& allocator)
{
    return toJson(std::vector<T>(values.begin(), values.end()), allocator);
}

template <class T, size_t N>
JsonValue toJson(const T (&values)[N], JsonAllocator& allocator)
{
    // In the file a row looks like any list; its fixed length is checked only when it is read
    // back.
    return toJson(std::vector<T>(std::begin(values), std::end(values)), allocator);
}

template <class K, class V>
JsonValue toJson(const std::map<K, V>& values, JsonAllocator& allocator)
{
    JsonValue object(rapidjson::kObjectType);
    // Entries come in the map's key order and not in the order they were added, which again keeps
    // the text of an unchanged world the same.
    for (const auto& entry : values)
        object.AddMember(toJson(std::to_string(entry.first), allocator), toJson(entry.second, allocator), allocator);
    return object;
}

// The JSON as a short text for an error line.
std::string stateShortText(const JsonValue& json)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    json.Accept(writer);
    // At most 40 bytes of the JSON are kept, followed by "..." when something was cut, so a large
    // list in the wrong place cannot flood the error line.
    const std::string strText = buffer.GetString();
    const size_t kLongest = 40;
    return strText.size() > kLongest ? strText.substr(0, kLongest) + "..." : strText;
}

// Sets the error only when the number is outside and leaves it alone otherwise. With 1..999, a
// level of 1000 gives "role.level is 1000, out of 1..999".
void stateWholeNumber(long long llValue, const StateRange& range, const std::string& strWhere, std::string& strError)
{
    if (llValue < range.low || llValue > range.high)
        strError = strWhere + " is " + std::to_string(llValue) + ", out of " + std::to_string(range.low) + ".." +
                   std::to_string(range.high);
}

// Like the other forms, it expects an empty error on entry, since it takes an empty error
// afterwards as success. A fraction, a quoted number or a value beyond 64 signed bits is refused,
// and the target keeps its old value on failure.
void fromJson(const JsonValue& json, long long& llValue, const StateRange& range, const std::string& strWhere,
              std::string& strError)
{
    if (!json.IsInt64()) {
        strError = strWhere + " is " + stateShortText(json) + ", not a whole number";
        return;
    }
    stateWholeNumber(json.GetInt64(), range, strWhere, strError);
    if (strError.empty()) llValue = json.GetInt64();
}

void fromJson(const JsonValue& json, int& nValue, const StateRange& range, const std::string& strWhere,
              std::string& strError)
{
    long long llValue = 0;
    // The range is narrowed to what an int can hold before the check, so the cast below cannot
    // lose digits. kStateIds on an int field, for example, becomes 0..INT_MAX.
    const StateRange intRange = {std::max<long long>(range.low, INT_MIN), std::min<long long>(range.high, INT_MAX), 0};
    fromJson(json, llValue, intRange, strWhere, strError);
    if (strError.empty()) nValue = static_cast<int>(llValue);
}

void fromJson(const JsonValue& json, bool& bValue, const StateRange&, const std::string& strWhere, std::string& strError)
{
    // The numbers 0 and 1 do not count as truths here.
    if (json.IsBool())
        bValue = json.GetBool();
    else
        strError = strWhere + " is " + stateShortText(json) + ", not true or false";
}

void fromJson(const JsonValue& json, std::string& strValue, const StateRange& range, const std::string& strWhere,
              std::string& strError)
{
    if (!json.IsString())
        strError = strWhere + " is " + stateShortText(json) + ", not a text";
    else if (json.GetStringLength() > range.longest)
        strError = strWhere + " is " + std::to_string(json.GetStringLength()) + " bytes long, above " +
                   std::to_string(range.longest);
    else
        strValue.assign(json.GetString(), json.GetStringLength());
}

void fromJson(const JsonValue& json, ItemProtocol::EquipVO& piece, const StateRange&, const std::string& strWhere,
              std::string& strError)
{
    std::string strHex;
    // Two digits stand for one byte, hence twice the size of a protocol body buffer.
    fromJson(json, strHex, StateRange{0, 0, kProtocolBodyBufferSize * 2}, strWhere, strError);
    Bytes bytes;
    // Takes whole pairs only. A single digit left at the end is skipped here and refused below by
    // the check for an odd length.
    for (size_t i = 0; strError.empty() && i + 1 < strHex.size(); i += 2) {
        const std::string strPair = strHex.substr(i, 2);
        char* pEnd = nullptr;
        const long nByte = std::strtol(strPair.c_str(), &pEnd, 16);
        // strtol alone would let a blank or a sign through, as in "+5"; the test of the first
        // character stops that, and the end pointer stops pairs such as "5g" or "0x".
        if (pEnd != strPair.c_str() + 2 || !std::isxdigit(static_cast<unsigned char>(strPair[0])))
            strError = strWhere + " holds \"" + strPair + "\", not hex";
        bytes.push_back(static_cast<unsigned char>(nByte));
    }
    if (!strError.empty()) return;
    ByteCompressReader reader(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Decoded into a local piece first, so the target is replaced only by a complete one.
    ItemProtocol::EquipVO read;
    protocol::readValue(reader, read);
    // Bytes left over after decoding are refused as well as too few, and so is a record whose
    // present is 0.
    if (strHex.size() % 2 != 0 || reader.failed() || reader.getRemaining() != 0 || read.present == 0)
        strError = strWhere + " is no whole piece of equipment";
    else
        piece = read;
}

template <class T>
void fromJson(const JsonValue& json, std::vector<T>& values, const StateRange& range, const std::string& strWhere,
              std::string& strError)
{
    if (!json.IsArray()) {
        strError = strWhere + " is " + stateShortText(json) + ", not a list";
        return;
    }
    // The elements are collected apart and moved over only when each one fits, so a bad element
    // leaves the old list in place. An empty list is accepted and empties the target.
    std::vector<T> read;
    for (rapidjson::SizeType i = 0; strError.empty() && i < json.Size(); ++i) {
        read.emplace_back();
        fromJson(json[i], read.back(), range, strWhere + "[" + std::to_string(i) + "]", strError);
    }
    if (strError.empty()) values = std::move(read);
}

template <class T>
void fromJson(const JsonValue& json, std::set<T>& values, const StateRange& range, const std::string& strWhere,
              std::string& strError)
{
    std::vector<T> read;
    fromJson(json, read, range, strWhere, strError);
    // A value listed twice is no error; the set keeps it once.
    if (strError.empty()) values = std::set<T>(read.begin(), read.end());
}

template <class T, size_t N>
void fromJson(const JsonValue& json, T (&values)[N], const StateRange& range, const std::string& strWhere,
              std::string& strError)
{
    std::vector<T> read;
    fromJson(json, read, range, strWhere, strError);
    if (!strError.empty()) return;
    // Exactly N elements are required. A shorter list would leave old values at the end of the
    // row, and a longer one would be copied past it.
    if (read.size() != N)
        strError = strWhere + " holds " + std::to_string(read.size()) + " numbers, not " + std::to_string(N);
    else
        std::copy(read.begin(), read.end(), values);
}

template <class K, class V>
void fromJson(const JsonValue& json, std::map<K, V>& values, const StateRange& range, const std::string& strWhere,
              std::string& strError)
{
    if (!json.IsObject()) {
        strError = strWhere + " is " + stateShortText(json) + ", not an object";
        return;
    }
    std::map<K, V> read;
    for (auto member = json.MemberBegin(); strError.empty() && member != json.MemberEnd(); ++member) {
        const std::string strKey(member->name.GetString(), member->name.GetStringLength());
        char* pEnd = nullptr;
        // strtoll reports a number too large only through errno, which it does not reset on
        // success, so an old value has to be cleared first.
        errno = 0;
        const long long llKey = std::strtoll(strKey.c_str(), &pEnd, 10);
        // The whole name must be used up by the number, and the number must fit the key type: with
        // int keys, "12a" and "2147483648" are both refused.
        const bool bKey = !strKey.empty() && pEnd == strKey.c_str() + strKey.size() && errno == 0 &&
                          llKey >= std::numeric_limits<K>::min() && llKey <= std::numeric_limits<K>::max();
        if (!bKey) {
            strError = strWhere + " has the key \"" + strKey + "\", not a whole number";
            break;
        }
        // The entry is created by the lookup and then filled. If a key comes twice, both land in
        // the same entry and the later value stays.
        fromJson(member->value, read[static_cast<K>(llKey)], range, strWhere + "." + strKey, strError);
    }
    if (strError.empty()) values = std::move(read);
}

}  // namespace

// The role's state: every field the file keeps, once, with its bounds. What the server tells the client
// of it (what it last told, what changed since) and the battle under way are no part of it.
struct WorldStateAccess
{
    // World is const when saving and not when loading, so one list drives both directions. It
    // takes no lock: for a shared world the caller must hold the pieces lock and m_mutex. Each
    // field listed is required, so adding or renaming one makes files written earlier fail with
    // "is missing".
    template <class World, class Visit>
    static void visit(World& world, Visit& field)
    {
        field("hasRole", world.m_bHasRole);
        field("roleName", world.m_strRoleName);
        field("level", world.m_nRoleLevel, StateRange{1, kStateTopLevel, 0});
        field("experience", world.m_nExperience);
        field("vipLevel", world.m_nVipLevel, StateRange{0, kStateTopVip, 0});
        // No range given means 0..INT_MAX, so a negative amount is refused on loading.
        field("gold", world.m_nGold);
        field("crystal", world.m_nCrystal);
        field("stamina", world.m_nStamina);
        field("vigour", world.m_nVigour);
        field("kingQuality", world.m_nKingQuality, StateRange{1, kStateTopRank, 0});
        field("kingStar", world.m_nKingStar, StateRange{1, kStateTopRank, 0});
        field("kingTalents", world.m_strKingTalents);
        // Negative numbers are allowed where kStateSigned is given; with the default range they
        // would stop the load.
        field("kingWorn", world.m_kingWorn, kStateSigned);
        field("purchasesToday", world.m_aPurchases);
        field("stacks", world.m_stacks);
        field("rewardStack", world.m_nRewardStack);
        field("heroes", world.m_heroes);
        field("pieces", world.m_pieces);
        field("receivedTasks", world.m_receivedTasks, kStateSigned);
        field("claimedChests", world.m_claimedChests, kStateSigned);
        field("shops", world.m_shops);
        field("heroDrawFreeAt", world.m_llHeroDrawFreeAt, kStateAnyLong);
        field("vipGiftsBought", world.m_nVipGiftsBought);
        field("starItemsBought", world.m_starItemsBought);
        field("signInCount", world.m_nSignInCount);
        field("signedInToday", world.m_nSignInToday, StateRange{0, 1, 0});
        // Needs its own limit, as the default of 256 bytes is smaller than what is allowed here.
        field("guidesPassed", world.m_strGuidesPassed, StateRange{0, 0, kStateLongestGuides});
        // The bound applies to each stage's stars, 0 to 3, and not to the number of stages.
        field("stageStars", world.m_stageStars, StateRange{0, kStateTopStars, 0});
        field("firstHeroGainDrawn", world.m_bFirstHeroGainDrawn);
        field("drawnCombinations", world.m_drawnCombinations, kStateSigned);
        field("achievementCrystal", world.m_nAchievementCrystal);
        field("guideTask", world.m_nGuideTask, StateRange{kGuideFirstTask, kGuideDoneTask, 0});
        field("dailyTasks", world.m_dailyTasks);
        field("dailyAccepted", world.m_dailyAccepted, kStateSigned);
        field("stageFights", world.m_nStageFights, kStateIds);
    }

    // What the fields' bounds cannot say: a row of the star shop for each of its items; each piece under
    // its own goods id.
    static std::string check(const StandInWorld& world)
    {
        // The loader checks each number of the list but not how many there are, so the length is
        // compared with the table of items here.
        if (world.m_starItemsBought.size() != starItems().size())
            return "role.starItemsBought holds " + std::to_string(world.m_starItemsBought.size()) +
                   " numbers, not " + std::to_string(starItems().size());
        // The id is stored twice, as the key and inside the record. Key 12 holding a piece with
        // goods id 15 is reported as "role.pieces.12 is the piece 15".
        for (const auto& piece : world.m_pieces)
            if (piece.first != piece.second.goods.goodsId)
                return "role.pieces." + std::to_string(piece.first) + " is the piece " +
                       std::to_string(piece.second.goods.goodsId);
        return "";
    }

    static std::string text(const StandInWorld& world, const std::string& strWorld)
    {
        rapidjson::Document document(rapidjson::kObjectType);
        // Everything put into the document takes its memory from this one allocator, so the values
        // must not outlive the document.
        JsonAllocator& allocator = document.GetAllocator();
        document.AddMember("format", JsonValue(kWorldStateFormat, allocator), allocator);
        document.AddMember("version", kWorldStateVersion, allocator);
        document.AddMember("world", toJson(strWorld, allocator), allocator);
        JsonValue role(rapidjson::kObjectType);
        StateSaver saver(role, allocator);
        {
            // Pieces before counters, as the forge's answers lock them.
            std::unique_lock<std::mutex> piecesLock = world.lockPieces();
            // Both locks end with this block. partsOf locks the same m_mutex, which is not
            // recursive, so calling it in here would block for good.
            std::lock_guard<std::mutex> lock(world.m_mutex);
            visit(world, saver);
        }
        // AddMember moves the value and leaves role null, so the saver, which refers to role, must
        // be finished by now.
        document.AddMember("role", role, allocator);
        JsonValue parts(rapidjson::kObjectType);
        // Works on a copy of the table, so each part's save function runs without m_mutex held.
        // The map's order by name keeps the text stable.
        for (const auto& part : partsOf(world))
            parts.AddMember(toJson(part.first, allocator), toJson(part.second.save(), allocator), allocator);
        document.AddMember("parts", parts, allocator);
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writer.SetIndent(' ', 1);
        document.Accept(writer);
        return std::string(buffer.GetString()) + "\n";
    }

    // Returns a copy on purpose: the callers go on to call functions stored in it, and these then
    // run outside the lock.
    static std::map<std::string, StandInWorld::StatePart> partsOf(const StandInWorld& world)
    {
        std::lock_guard<std::mutex> lock(world.m_mutex);
        return world.m_stateParts;
    }

    // Expects a document that parseStateText has accepted, since "role" is fetched without a
    // check. The order is scratch world, cross-checks, parts, and the real role last, so an error
    // on the way returns before the role's fields are written.
    static std::string read(const JsonValue& document, StandInWorld& world)
    {
        std::string strError;
        // Read whole into a world of its own first: a field that does not fit leaves the world as it was.
        StandInWorld scratch(1, false);
        const JsonValue& role = document["role"];
        StateLoader loader(role, "role.", strError);
        visit(scratch, loader);
        if (strError.empty()) strError = check(scratch);
        if (!strError.empty()) return strError;
        // The parts a world's own answers keep, each read whole or not at all.
        const auto parts = document.FindMember("parts");
        // The world's own table decides which parts are needed: one that is missing from the file
        // is an error, while one the world does not know is passed over.
        for (const auto& part : partsOf(world)) {
            const std::string strWhere = "parts." + part.first;
            std::string strPart;
            if (parts == document.MemberEnd() || !parts->value.IsObject() || !parts->value.HasMember(part.first.c_str()))
                return strWhere + " is missing";
            fromJson(parts->value[part.first.c_str()], strPart, StateRange{0, 0, kStateLongestPart}, strWhere,
                     strError);
            // The load function returns its error as text, empty for success, and is called only
            // if the part was a text of allowed length. Its message is then prefixed with the
            // part's name.
            if (strError.empty() && !(strError = part.second.load(strPart)).empty()) strError = strWhere + ": " + strError;
            if (!strError.empty()) return strError;
        }
        // The same order as in text(), pieces first and then m_mutex; taking them the other way
        // round here could leave two threads waiting for each other.
        std::unique_lock<std::mutex> piecesLock = world.lockPieces();
        std::lock_guard<std::mutex> lock(world.m_mutex);
        // A second walk over the same JSON. The scratch world has already accepted each value
        // under the same bounds, so this walk is expected to run through to the last field.
        StateLoader again(role, "role.", strError);
        visit(world, again);
        return strError;
    }
};

namespace {

// The state document of a text, or what is wrong with it.
std::string parseStateText(const std::string& strText, rapidjson::Document& document)
{
    document.Parse(strText.c_str(), strText.size());
    if (document.HasParseError())
        return "not JSON (at byte " + std::to_string(document.GetErrorOffset()) + ": " +
               rapidjson::GetParseError_En(document.GetParseError()) + ")";
    // FindMember may be called only on an object, so anything else gets an empty iterator; the
    // first test below then returns before that iterator is compared.
    const auto format = document.IsObject() ? document.FindMember("format") : JsonValue::ConstMemberIterator();
    if (!document.IsObject() || format == document.MemberEnd() || !format->value.IsString() ||
        std::string(format->value.GetString()) != kWorldStateFormat)
        return std::string("not a stand-in world's state (no \"format\": \"") + kWorldStateFormat + "\")";
    // Only the exact version is accepted; there is no conversion from an older one.
    const auto version = document.FindMember("version");
    if (version == document.MemberEnd() || !version->value.IsInt() || version->value.GetInt() != kWorldStateVersion)
        return "another version of the state (this server reads version " + std::to_string(kWorldStateVersion) +
               ")";
    // Together with the role check this is what lets the callers use document["world"] and
    // document["role"] directly, as rapidjson asserts when a member looked up that way is absent.
    const auto world = document.FindMember("world");
    if (world == document.MemberEnd() || !world->value.IsString()) return "no \"world\" named";
    const auto role = document.FindMember("role");
    if (role == document.MemberEnd() || !role->value.IsObject()) return "no \"role\" object";
    return "";
}

}  // namespace

std::string worldStateText(const StandInWorld& world, const std::string& strWorld)
{
    return WorldStateAccess::text(world, strWorld);
}

std::string readWorldState(const std::string& strText, const std::string& strWorld, StandInWorld& world)
{
    rapidjson::Document document;
    const std::string strError = parseStateText(strText, document);
    if (!strError.empty()) return strError;
    const std::string strOwn = document["world"].GetString();
    // Keeps a file copied or configured for another world from being loaded into this one.
    if (strOwn != strWorld) return "the state of the world \"" + strOwn + "\", not of \"" + strWorld + "\"";
    return WorldStateAccess::read(document, world);
}

std::string worldOfState(const std::string& strText)
{
    rapidjson::Document document;
    // The condition parses first, so the name is read only from an accepted document. An empty
    // result also stands for a text that is no valid state.
    return parseStateText(strText, document).empty() ? document["world"].GetString() : "";
}

// Writes a temporary file, syncs it and renames it over the target, so a reader finds either the
// old content or the new, not half of one. Returns an empty text on success.
std::string writeFileWhole(const std::string& strPath, const std::string& strText)
{
    // Beside the file, so the rename stays on its file system.
    const std::string strTemporary = strPath + ".saving";
    // O_TRUNC clears what an interrupted save may have left under the temporary name.
    const int nFile = ::open(strTemporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (nFile < 0) return "cannot write " + strTemporary + ": " + std::strerror(errno);
    size_t nWritten = 0;
    // write may take fewer bytes than offered, so the loop goes on from where it stopped. A signal
    // that interrupts it is no failure and the step is repeated.
    while (nWritten < strText.size()) {
        const ssize_t nStep = ::write(nFile, strText.data() + nWritten, strText.size() - nWritten);
        if (nStep < 0 && errno == EINTR) continue;
        if (nStep <= 0) break;
        nWritten += static_cast<size_t>(nStep);
    }
    // Saved at once, because fsync, close and unlink can each change errno before the message is
    // built.
    const int nWriteError = errno;
    // The sync must come before the rename; otherwise a crash could leave the final name pointing
    // at data that never reached the disk. It is skipped when the write fell short.
    const bool bSynced = nWritten == strText.size() && ::fsync(nFile) == 0;
    const int nSyncError = errno;
    ::close(nFile);
    if (!bSynced) {
        ::unlink(strTemporary.c_str());
        return "cannot write " + strTemporary + ": " +
               std::strerror(nWritten == strText.size() ? nSyncError : nWriteError);
    }
    if (::rename(strTemporary.c_str(), strPath.c_str()) != 0) {
        const int nError = errno;
        ::unlink(strTemporary.c_str());
        return "cannot replace " + strPath + ": " + std::strerror(nError);
    }
    // The rename itself is kept once the folder is synced.
    const size_t nSlash = strPath.find_last_of('/');
    // "state.json" gives ".", "/state.json" gives "/", and "/a/state.json" gives "/a".
    const std::string strFolder = nSlash == std::string::npos ? "." : nSlash == 0 ? "/" : strPath.substr(0, nSlash);
    const int nFolder = ::open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced is not reported, as the file has been replaced by
    // then.
    if (nFolder >= 0) {
        ::fsync(nFolder);
        ::close(nFolder);
    }
    return "";
}

// False means only that there is no such file. True means it was found, and strError then tells
// whether it could be read; the caller must pass strError in empty.
bool readWholeFile(const std::string& strPath, std::string& strText, std::string& strError)
{
    const int nFile = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (nFile < 0) {
        if (errno == ENOENT) return false;
        strError = std::string("cannot read it: ") + std::strerror(errno);
        return true;
    }
    strText.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t nRead = ::read(nFile, buffer, sizeof buffer);
        if (nRead < 0 && errno == EINTR) continue;
        if (nRead < 0) strError = std::string("cannot read it: ") + std::strerror(errno);
        // Zero is the end of the file, a negative result the error noted above; both leave the
        // loop and reach the close.
        if (nRead <= 0) break;
        strText.append(buffer, static_cast<size_t>(nRead));
        // Checked after each block, so at most one block of 65536 bytes beyond the limit is held
        // in memory.
        if (strText.size() > kLongestStateFile) {
            strError = "over " + std::to_string(kLongestStateFile) + " bytes long: no state this server wrote";
            break;
        }
    }
    ::close(nFile);
    return true;
}

WorldStateFile::WorldStateFile(std::string strPath, std::string strWorld)
    : m_strPath(std::move(strPath)), m_strWorld(std::move(strWorld))
{
}

std::string WorldStateFile::load(StandInWorld& world)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string strText;
    std::string strError;
    // No file yet is a normal start: the world stays as it is and no error is returned.
    if (!readWholeFile(m_strPath, strText, strError)) return "";
    if (strError.empty()) strError = readWorldState(strText, m_strWorld, world);
    if (!strError.empty()) return "state file " + m_strPath + ": " + strError;
    // The text as found in the file, not a fresh one. If its layout differs from what save
    // produces, the next save sees a difference and rewrites the file.
    m_strSaved = strText;
    return "";
}

std::string WorldStateFile::save(const StandInWorld& world)
{
    // Built before m_mutex is taken, so the world's locks are released by then. load takes them
    // while holding m_mutex, and holding them here while waiting for m_mutex would reverse that
    // order.
    const std::string strText = worldStateText(world, m_strWorld);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (strText == m_strSaved) return "";
    const std::string strError = writeFileWhole(m_strPath, strText);
    if (!strError.empty()) return "state file " + m_strPath + ": " + strError;
    // Set only after the write succeeded, so a failed save is tried again the next time even if
    // the world has not changed.
    m_strSaved = strText;
    return "";
}

}  // namespace testsupport
