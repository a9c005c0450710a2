#ifndef TESTS_GOODS_SHEETWORLD_H
#define TESTS_GOODS_SHEETWORLD_H

#include <initializer_list>
#include <string>
#include <utility>

class CCWidgetLayer;
class PetElementVo;
namespace cocos2d {
namespace ui {
class Layout;
class Widget;
}  // namespace ui
}  // namespace cocos2d

// The hero sheet's world: its shipped layouts, owned heroes and main-backpack stacks.
namespace sheettest {
// The shipped component file as a plain layer (no component bound), the tree "board_role_attr" under it.
CCWidgetLayer* componentLayer();
cocos2d::ui::Layout* layoutNamed(CCWidgetLayer* pLayer, const char* pszName);
// A hero of the base id owned under the server id, with attributes by key.
PetElementVo* ownPet(int nBaseId, long long llServerId, int nQualityIdentity = 1, const std::string& strTalents = "",
                     std::initializer_list<std::pair<int, int>> attributes = {});
// Empties the main backpack, then one stack per item id and count.
void holdItems(std::initializer_list<std::pair<int, int>> stacks);
// Pieces in the main backpack: base id and server id.
void holdEquips(std::initializer_list<std::pair<int, long long>> pieces);
}  // namespace sheettest

#endif
