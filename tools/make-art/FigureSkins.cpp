/*
 * Collects skin names from two tables, tests each skin's armature file and, where that cannot
 * play, puts a generated armature and plist in its place. Both texts are built from the same pose
 * table, so the picture names and sizes in the armature agree with those in the sheet. The caller
 * must run this before it scans for sheets, because the scan reads the plist written here to learn
 * which picture to draw.
 */
#include "FigureSkins.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The bone and the still movement a unit reads its frames from.
const char* const kFigureBone = "animation";
const char* const kStandMovement = "stand";

// A pose and its size. Key::display and the "dI" values written out are positions in the array of
// these, so inserting or reordering a pose means renumbering the keys: 2 is the striking pose.
struct Frame {
    const char* name;
    int width;
    int height;
};

// Two standing poses and a wider striking one, the size of a figure on the battlefield.
const Frame kFrames[] = {{"stand_0", 100, 150}, {"stand_1", 100, 150}, {"attack_0", 120, 150}};

struct Key {
    int display;
    // Counted in frames from 0. Keys are listed in rising order and the last one sits at duration
    // - 1, such as 19 in a movement of 20.
    int at;
    const char* event;  // what the battle does on this frame, or nothing
};

struct Movement {
    const char* name;
    int duration;
    bool loop;
    std::vector<Key> keys;
};

// Every movement a unit plays: standing, running, being hit, striking and the stunt.
const Movement kMovements[] = {
    {"stand", 20, true, {{0, 0, nullptr}, {1, 1, nullptr}, {0, 19, nullptr}}},
    {"run", 10, true, {{0, 0, nullptr}, {1, 9, nullptr}}},
    {"by_attack", 10, false, {{2, 0, nullptr}, {0, 9, nullptr}}},
    {"attack", 20, false, {{2, 0, nullptr}, {2, 10, "attack"}, {0, 19, nullptr}}},
    {"attack_stunt", 30, false,
     {{2, 0, nullptr}, {2, 5, "black_start"}, {2, 15, "attack"}, {0, 25, "black_end"}, {0, 29, nullptr}}},
};

// A file that cannot be opened gives an empty string, which then fails to parse, so the callers
// treat a missing file like a malformed one.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The skins a table's rows name in their "model" column.
void addModels(const fs::path& table, std::set<std::string>& models)
{
    rapidjson::Document rows;
    rows.Parse(readText(table).c_str());
    if (rows.HasParseError() || !rows.IsArray()) return;
    for (const rapidjson::Value& row : rows.GetArray()) {
        // The member test has to come first, since RapidJSON's operator[] asserts on a missing
        // key.
        if (!row.IsObject() || !row.HasMember("model")) continue;
        const rapidjson::Value& model = row["model"];
        if (model.IsString() && model.GetStringLength() > 0) models.insert(model.GetString());
        // A model may also be stored as a number: 12 names the same skin as "12", and the set
        // keeps it once.
        if (model.IsInt()) models.insert(std::to_string(model.GetInt()));
    }
}

// Heroes and monsters both stand on the battlefield from the same folder of skins.
std::set<std::string> figureModels(const fs::path& root)
{
    std::set<std::string> models;
    addModels(root / "data/PetConfig.json", models);
    addModels(root / "data/MonsterConfig.json", models);
    return models;
}

// Looks in the array under key for an object whose "name" equals name. Each type is tested before
// it is read, so an unexpected shape gives false instead of an assertion.
bool hasMember(const rapidjson::Value& value, const char* key, const char* name)
{
    if (!value.IsObject() || !value.HasMember(key) || !value[key].IsArray()) return false;
    for (const rapidjson::Value& item : value[key].GetArray())
        if (item.IsObject() && item.HasMember("name") && item["name"].IsString() &&
            std::string(item["name"].GetString()) == name)
            return true;
    return false;
}

// True when the armature has the figure bone and a standing movement that moves it.
bool playsFigure(const fs::path& armature)
{
    rapidjson::Document document;
    document.Parse(readText(armature).c_str());
    if (document.HasParseError() || !document.IsObject()) return false;
    // Only the first armature entry is examined, and likewise the first animation entry below.
    if (!document.HasMember("armature_data") || !document["armature_data"].IsArray() ||
        document["armature_data"].Empty() || !hasMember(document["armature_data"][0], "bone_data", kFigureBone))
        return false;
    if (!document.HasMember("animation_data") || !document["animation_data"].IsArray() ||
        document["animation_data"].Empty())
        return false;
    const rapidjson::Value& animation = document["animation_data"][0];
    if (!animation.IsObject() || !animation.HasMember("mov_data") || !animation["mov_data"].IsArray()) return false;
    // The first movement with the standing name decides the answer; one that moves only other
    // bones does not count.
    for (const rapidjson::Value& movement : animation["mov_data"].GetArray())
        if (movement.IsObject() && movement.HasMember("name") && movement["name"].IsString() &&
            std::string(movement["name"].GetString()) == kStandMovement)
            return hasMember(movement, "mov_bone_data", kFigureBone);
    return false;
}

// No offset, unit scale and no skew. The display, the bone and the keys all use it, so a movement
// changes the picture shown and never shifts or stretches the figure.
const char* const kPlainTransform = "\"x\": 0.0, \"y\": 0.0, \"cX\": 1.0, \"cY\": 1.0, \"kX\": 0.0, \"kY\": 0.0";

std::string armatureText(const std::string& skin)
{
    std::ostringstream out;
    out << "{\n  \"content_scale\": 1.0,\n  \"armature_data\": [{\"strVersion\": \"1.3.0.0\", \"version\": 1.3, \"name\": \""
        << skin << "\", \"bone_data\": [{\"name\": \"" << kFigureBone << "\", \"parent\": \"\", " << kPlainTransform
        << ", \"z\": 0, \"arrow_x\": 0.0, \"arrow_y\": 0.0, \"effectbyskeleton\": false, \"display_data\": [";
    // Written in table order, because a key's "dI" picks its picture by position in this list.
    for (size_t i = 0; i < std::size(kFrames); ++i)
        out << (i ? ", " : "") << "\n    {\"name\": \"" << skin << "_" << kFrames[i].name
            << ".png\", \"displayType\": 0, \"skin_data\": [{" << kPlainTransform << "}]}";
    out << "]}]}],\n  \"animation_data\": [{\"name\": \"" << skin << "\", \"mov_data\": [";
    for (size_t m = 0; m < std::size(kMovements); ++m) {
        const Movement& movement = kMovements[m];
        out << (m ? ", " : "") << "\n    {\"name\": \"" << movement.name << "\", \"dr\": " << movement.duration
            << ", \"lp\": " << (movement.loop ? "true" : "false") << ", \"to\": 0, \"drTW\": " << movement.duration
            << ", \"twE\": 0, \"sc\": 1.0, \"mov_bone_data\": [{\"name\": \"" << kFigureBone
            << "\", \"dl\": 0.0, \"frame_data\": [";
        // The attack key {2, 10, "attack"} becomes "dI": 2, "fi": 10 with "evt": "attack"; a key
        // with a null event gets no "evt" member at all.
        for (size_t k = 0; k < movement.keys.size(); ++k)
            out << (k ? ", " : "") << "\n      {\"dI\": " << movement.keys[k].display << ", " << kPlainTransform
                << ", \"z\": 0, \"fi\": " << movement.keys[k].at << ", \"twE\": 0, \"tweenFrame\": true"
                << (movement.keys[k].event ? std::string(", \"evt\": \"") + movement.keys[k].event + "\"" : "")
                << "}";
        out << "]}]}";
    }
    out << "]}],\n  \"texture_data\": [";
    // The pivot is the middle of the bottom edge, so the 120 wide striking pose spreads evenly
    // around the point where the 100 wide ones stand.
    for (size_t i = 0; i < std::size(kFrames); ++i)
        out << (i ? ", " : "") << "\n    {\"name\": \"" << skin << "_" << kFrames[i].name << "\", \"width\": "
            << kFrames[i].width << ".0, \"height\": " << kFrames[i].height
            << ".0, \"pX\": 0.5, \"pY\": 0.0, \"plistFile\": \"\"}";
    // This name must match the plist file that writeFigureSkins writes beside the armature.
    out << "],\n  \"config_file_path\": [\"" << skin << "0.plist\"]\n}\n";
    return out.str();
}

std::string sheetText(const std::string& skin)
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n    <dict>\n        <key>frames</key>\n        <dict>\n";
    int x = 0;
    int height = 0;
    // Poses stand side by side from the left with no gap: they start at x = 0, 100 and 200, and
    // the loop ends with x = 320 and height = 150, which become the sheet's size.
    for (const Frame& frame : kFrames) {
        const std::string size = "{" + std::to_string(frame.width) + "," + std::to_string(frame.height) + "}";
        out << "            <key>" << skin << "_" << frame.name << ".png</key>\n            <dict>\n"
            << "                <key>frame</key>\n                <string>{{" << x << ",0}," << size << "}</string>\n"
            << "                <key>offset</key>\n                <string>{0,0}</string>\n"
            << "                <key>rotated</key>\n                <false/>\n"
            << "                <key>sourceColorRect</key>\n                <string>{{0,0}," << size << "}</string>\n"
            << "                <key>sourceSize</key>\n                <string>" << size << "</string>\n"
            << "            </dict>\n";
        x += frame.width;
        height = std::max(height, frame.height);
    }
    out << "        </dict>\n        <key>metadata</key>\n        <dict>\n"
        << "            <key>format</key>\n            <integer>2</integer>\n"
        << "            <key>realTextureFileName</key>\n            <string>" << skin << "0.png</string>\n"
        << "            <key>size</key>\n            <string>{" << x << "," << height << "}</string>\n"
        << "            <key>textureFileName</key>\n            <string>" << skin << "0.png</string>\n"
        << "        </dict>\n    </dict>\n</plist>\n";
    return out.str();
}

// Replaces the whole file but creates no folder; if the file cannot be opened, the stream stays
// failed and the result is false.
bool writeText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

void writeFigureSkins(const fs::path& root)
{
    const fs::path folder = root / "android/animation/monster";
    for (const std::string& skin : figureModels(root)) {
        const fs::path armature = folder / (skin + ".ExportJson");
        // A generated armature has the bone and the standing movement, so a later run leaves it
        // alone.
        if (playsFigure(armature)) continue;
        if (!writeText(armature, armatureText(skin)) || !writeText(folder / (skin + "0.plist"), sheetText(skin))) {
            std::fprintf(stderr, "make_art: cannot write the skin %s\n", skin.c_str());
            continue;
        }
        // The old sheet's picture has the old frames' layout: the sheet painter draws it anew.
        std::error_code error;
        // Were the picture left, a run without --force would keep it as long as it decodes.
        // Passing an error code makes the call report failure there instead of throwing, and a
        // picture that does not exist is no error.
        fs::remove(folder / (skin + "0.png"), error);
        std::printf("make_art: wrote the skin %s\n", armature.c_str());
    }
}
