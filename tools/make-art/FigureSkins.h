#ifndef MAKE_ART_FIGURE_SKINS_H
#define MAKE_ART_FIGURE_SKINS_H

// Skins the hero and monster tables name ("model" of PetConfig and MonsterConfig) that have no figure to
// play: their armature and sprite sheet are written anew with one figure bone and the movements a unit
// plays; the sheet's picture is left for the sheet painter.

#include <filesystem>

void writeFigureSkins(const std::filesystem::path& root);

#endif
