#pragma once

#include <string>
#include <utility>
#include <vector>

// Armature files written for a test, with movements of known lengths and frame events at known frames,
// so that a test can count the frames an animation takes.
namespace testsupport {

struct FixtureMovement
{
    std::string name;
    // Frames; the last key frame sits at duration - 1.
    int duration = 10;
    bool loop = false;
    // Frame index and event name, on the first bone.
    std::vector<std::pair<int, std::string>> events;
};

// A skin with the battle's five movements: 0 "stand" (30 frames, looped), 1 "run" (10, looped),
// 2 "by_attack" (10), 3 "attack" (20, event "attack" at frame 10), 4 "attack_stunt" (30, events
// "black_start" at 5, "attack" at 15 and "black_end" at 25).
std::vector<FixtureMovement> battleSkinMovements();

// Writes folder + name + ".ExportJson" under the writable folder, one armature of that name with the
// given bones (each showing a sprite "<name>_<bone>.png") and movements, no sprite sheet, and puts the
// writable folder first among the search paths so the file is found by its resource name. Returns that
// resource name.
std::string writeFixtureArmature(const std::string& folder, const std::string& name,
                                 const std::vector<FixtureMovement>& movements,
                                 const std::vector<std::string>& bones = {"animation"});

}  // namespace testsupport
