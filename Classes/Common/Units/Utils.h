#ifndef COMMON_UNITS_UTILS_H
#define COMMON_UNITS_UTILS_H

#include <deque>
#include <initializer_list>
#include <string>

#include "CCGeometry.h"
#include "CoreData/DataStore.h"
#include "ccTypes.h"

namespace cocos2d {
class CCNode;
namespace extension {
class CCArmature;
}
}  // namespace cocos2d

// String, number and id helpers shared by every part of the game. Stateless.
class Utils
{
public:
    typedef std::deque<std::string> StringDeque;

    // Appends the non-empty pieces of strSource between delimiters to output, emptied first
    // when bClear is set. The delimiter may be several characters ("$$").
    static void split(std::string strSource, const std::string& strDelimiter, StringDeque& output,
                      bool bClear);

    static std::string convertToString(int nValue);

    // Writes every key/value record of a server list (members key and value) into the entry under the
    // key's decimal text, replacing a cell already there.
    template <class KeyValueList>
    static void dataEntryFromIkIvVector(const KeyValueList& list, DataEntry& entry)
    {
        for (const auto& cell : list) entry.addKeyValue(KeyValue(KeyValue::IntKey(cell.key), cell.value));
    }
    // Standard stream form: six significant digits, no trailing zeros ("2", "0.25", "1e+06").
    static std::string converFloatToString(float fValue);
    // The number at the start of the text; out of range gives the nearest limit, no number 0.
    static int converToInt(std::string strText);
    static float converToFloat(std::string strText);

    // The base followed by the decimal text of each value up to the closing -1:
    // jointString("icon_", 5, 3, -1) is "icon_53".
    template <class... Values>
    static std::string jointString(std::string strBase, Values... values)
    {
        return jointIntList(strBase, {static_cast<int>(values)...});
    }

    // 0xRRGGBB; the top byte is ignored.
    static cocos2d::ccColor3B getCCC3ByColorInt(int nColor);

    static bool containStringInVector(const std::string& strValue, const StringDeque& values);
    // True for a name that stays inside the folder it is joined to: not empty, not absolute (no leading
    // slash or backslash, no drive letter) and without a ".." part. Names from tables and archives that
    // become part of a file path are checked with it.
    static bool isNameInsideFolder(const std::string& strName);
    // Appends unless an equal string is already held: a set that keeps insertion order.
    static void joinToStringVector(const std::string& strValue, StringDeque& values);

    // Whether some key frame of the armature's movement at nMovementIndex (file order) carries the
    // frame event pszEventName. The index must be within the movement list.
    static bool haveFrameEvent(cocos2d::extension::CCArmature* pArmature, int nMovementIndex,
                               const char* pszEventName);

    // Hit tests of a world point against a node's content rectangle as drawn, edges included; false
    // for no node. A GUI widget's rectangle is its size from its own origin, wherever its anchor lies.
    static bool isHitUIWidgetTarget(cocos2d::CCNode* pNode, cocos2d::CCPoint worldPoint);
    static bool isHitCCNodeTarget(cocos2d::CCNode* pNode, cocos2d::CCPoint worldPoint);
    // The node's origin in world space with its content size, unscaled: the rectangle that touch
    // clipping and touch checks test against.
    static cocos2d::CCRect getNodeWorldRect(cocos2d::CCNode* pNode);

private:
    static std::string jointIntList(const std::string& strBase, std::initializer_list<int> values);
};

// The name of a battle unit: side or site, "_", then the unit's 64-bit id.
std::string makeUnitID(int nSide, long long llUnitId);

#endif
