#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATVSBOARD_MONSTERFORMATTEXT_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATVSBOARD_MONSTERFORMATTEXT_H

#include <string>

class SiteFormatComponent;

namespace MonsterFormatText {
// Shows a monster formation text ("site_monster" entries joined by "|") on the editor's monster grid
// and the monsters' summed power on its enemy power label. A text without entries, an entry that is not
// a site and a monster, or a monster without a "MonsterConfig" row is logged with the text and leaves
// the grid empty and the power 0.
void showOnEditor(SiteFormatComponent* pEditor, const std::string& strFormat);
// The summed power of the text's monsters; false, logged, with a power of 0 for the faults named above.
bool sumPower(const std::string& strFormat, int& nPower);
}  // namespace MonsterFormatText

#endif
