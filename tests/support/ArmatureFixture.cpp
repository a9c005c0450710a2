/*
 * Writes an armature file as JSON text and makes it loadable by name. armatureJson lists the bones
 * once, then gives every movement a movementBone for each bone, which in turn holds a keyFrame for
 * each frame number needed. Strings go between quotes unescaped, so names must hold no quote or
 * backslash.
 */
#include "support/ArmatureFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "cocos2d.h"

namespace testsupport {

namespace {

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string keyFrame(int nFrame, const std::string& event)
{
    std::ostringstream out;
    out << "{\"dI\": 0, \"x\": 0.0, \"y\": 0.0, \"z\": 0, \"cX\": 1.0, \"cY\": 1.0, \"kX\": 0.0, \"kY\": "
           "0.0, "
        << "\"fi\": " << nFrame << ", \"twE\": 0, \"tweenFrame\": true";
    if (!event.empty()) out << ", \"evt\": " << quoted(event);
    out << "}";
    return out.str();
}

std::string movementBone(const FixtureMovement& movement, const std::string& bone, bool withEvents)
{
    // The set sorts the frames and drops duplicates: "attack", 20 frames long with an event at 10,
    // gives 0, 10 and 19. A duration of 0 or 1 leaves frame 0 alone, as max keeps the last frame
    // from going negative.
    std::set<int> frames = {0, std::max(0, movement.duration - 1)};
    if (withEvents)
        for (const auto& event : movement.events) frames.insert(event.first);
    std::ostringstream out;
    out << "{\"name\": " << quoted(bone) << ", \"dl\": 0.0, \"frame_data\": [";
    bool bFirst = true;
    for (int nFrame : frames) {
        std::string event;
        // A key frame carries one event, so of two on the same frame the later in the list is
        // written.
        if (withEvents)
            for (const auto& e : movement.events)
                if (e.first == nFrame) event = e.second;
        out << (bFirst ? "" : ", ") << keyFrame(nFrame, event);
        bFirst = false;
    }
    out << "]}";
    return out.str();
}

std::string armatureJson(const std::string& name, const std::vector<FixtureMovement>& movements,
                         const std::vector<std::string>& bones)
{
    std::ostringstream out;
    out << "{\"content_scale\": 1.0, \"armature_data\": [{\"name\": " << quoted(name) << ", \"bone_data\": [";
    for (size_t i = 0; i < bones.size(); ++i) {
        out << (i ? ", " : "") << "{\"name\": " << quoted(bones[i]) << ", \"parent\": \"\", \"z\": " << i
            << ", \"display_data\": [{\"name\": " << quoted(name + "_" + bones[i] + ".png")
            << ", \"displayType\": 0}]}";
    }
    // Carries the armature's own name again, since cocos looks up the animation data by it.
    out << "]}], \"animation_data\": [{\"name\": " << quoted(name) << ", \"mov_data\": [";
    for (size_t m = 0; m < movements.size(); ++m) {
        const FixtureMovement& movement = movements[m];
        out << (m ? ", " : "") << "{\"name\": " << quoted(movement.name) << ", \"dr\": " << movement.duration
            << ", \"lp\": " << (movement.loop ? "true" : "false")
            << ", \"to\": 0, \"drTW\": " << movement.duration
            << ", \"twE\": 0, \"sc\": 1.0, \"mov_bone_data\": [";
        // Only bone 0 gets the events; on every bone, each would fire once per bone.
        for (size_t b = 0; b < bones.size(); ++b)
            out << (b ? ", " : "") << movementBone(movement, bones[b], b == 0);
        out << "]}";
    }
    out << "]}], \"texture_data\": [], \"config_file_path\": []}";
    return out.str();
}

}  // namespace

std::vector<FixtureMovement> battleSkinMovements()
{
    return {
        {"stand", 30, true, {}},
        {"run", 10, true, {}},
        {"by_attack", 10, false, {}},
        {"attack", 20, false, {{10, "attack"}}},
        {"attack_stunt", 30, false, {{5, "black_start"}, {15, "attack"}, {25, "black_end"}}},
    };
}

std::string writeFixtureArmature(const std::string& folder, const std::string& name,
                                 const std::vector<FixtureMovement>& movements,
                                 const std::vector<std::string>& bones)
{
    cocos2d::CCFileUtils* pFiles = cocos2d::CCFileUtils::sharedFileUtils();
    const std::string writable = pFiles->getWritablePath();
    // Joined without a separator, so folder must end in a slash: "fix/" and "a" give
    // "fix/a.ExportJson".
    const std::string resourceName = folder + name + ".ExportJson";
    // The stream below creates no folders, so they must exist first.
    std::filesystem::create_directories(writable + folder);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything looks for it.
    std::ofstream(writable + resourceName) << armatureJson(name, movements, bones);

    std::vector<std::string> paths = pFiles->getSearchPaths();
    // A second fixture finds the folder listed already and does not add it again.
    if (std::find(paths.begin(), paths.end(), writable) == paths.end()) {
        paths.insert(paths.begin(), writable);
        pFiles->setSearchPaths(paths);
    }
    // Forgets paths resolved earlier, so a name looked up before this write is resolved anew.
    pFiles->purgeCachedEntries();
    return resourceName;
}

}  // namespace testsupport
