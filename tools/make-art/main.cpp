// Makes the pictures the shipped layouts, sprite sheets, armatures and head columns of the tables name but
// that are missing: each drawn as what its name says it is (a sign, a word, a frame, a bar, a plain tile
// of a colour taken from the name), never with its file name written on it, which no player should read.
// Pictures that exist and decode are kept unless --force is given.
//
//     make_art RESOURCES_DIR [--force]

#include "ArtLook.h"
#include "ArtPainter.h"
#include "FigureSkins.h"
#include "CCDictionary.h"
#include "CCNS.h"
#include "CCFileUtils.h"
#include "CCSpriteSheetFormats.h"
#include "CCString.h"
#include "CCTexture2D.h"
#include "CCTexturePixels.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

USING_NS_CC;
namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A character map of cells of the given size, the first showing that character.
ArtRequest charMap(int itemWidth, int itemHeight, unsigned char firstChar)
{
    ArtRequest request;
    request.kind = kArtCharMap;
    request.itemWidth = itemWidth;
    request.itemHeight = itemHeight;
    request.firstChar = firstChar;
    return request;
}

// Wanted pictures by full path; a picture several widgets name takes the largest size asked.
class Wishes
{
public:
    void add(const fs::path& path, const ArtRequest& request)
    {
        // Only pictures: a bitmap-font label names its .fnt file the same way.
        const std::string extension = path.extension().string();
        if (extension != ".png" && extension != ".jpg" && extension != ".jpeg") return;
        const std::string key = path.lexically_normal().string();
        auto found = m_requests.find(key);
        if (found == m_requests.end()) {
            m_requests[key] = request;
            return;
        }
        found->second.width = std::max(found->second.width, request.width);
        found->second.height = std::max(found->second.height, request.height);
        // A table that knows the word a picture spells, or that it is a head or a medal, tells more than
        // the layout that shows it; a head several rows name stays a head.
        if (request.kind == kArtWord || request.kind == kArtHead || request.kind == kArtMedal ||
            request.kind == kArtSkill) {
            found->second.kind = request.kind;
            found->second.word = request.word;
        }
    }
    const std::map<std::string, ArtRequest>& all() const { return m_requests; }
    template <class F>
    void forEach(F visit)
    {
        for (auto& entry : m_requests) visit(fs::path(entry.first), entry.second);
    }
    bool has(const fs::path& path) const { return m_requests.count(path.lexically_normal().string()) > 0; }

private:
    std::map<std::string, ArtRequest> m_requests;
};

int optionInt(const rapidjson::Value& options, const char* key, int fallback)
{
    if (!options.HasMember(key) || !options[key].IsNumber()) return fallback;
    const int value = static_cast<int>(options[key].GetDouble());
    return value > 0 ? value : fallback;
}

// A file resource ({"path", "resourceType": 0}) of the widget, or "".
std::string fileResource(const rapidjson::Value& options, const char* key)
{
    if (!options.HasMember(key) || !options[key].IsObject()) return std::string();
    const rapidjson::Value& data = options[key];
    const int type = data.HasMember("resourceType") && data["resourceType"].IsInt() ? data["resourceType"].GetInt() : 0;
    if (type != 0 || !data.HasMember("path") || !data["path"].IsString()) return std::string();
    return data["path"].GetString();
}

const rapidjson::Value* optionsOf(const rapidjson::Value& widget)
{
    return widget.IsObject() && widget.HasMember("options") && widget["options"].IsObject() ? &widget["options"] : nullptr;
}

std::string classOf(const rapidjson::Value& widget)
{
    return widget.IsObject() && widget.HasMember("classname") && widget["classname"].IsString() ? widget["classname"].GetString()
                                                                                                 : "";
}

void wishWidget(const rapidjson::Value& widget, const fs::path& folder, Wishes& wishes)
{
    if (!widget.IsObject()) return;
    const std::string classname = classOf(widget);
    if (const rapidjson::Value* found = optionsOf(widget)) {
        const rapidjson::Value& options = *found;
        const auto wish = [&](const char* key, ArtKind kind, int width, int height) {
            const std::string path = fileResource(options, key);
            if (path.empty()) return;
            ArtRequest request;
            request.kind = kind;
            request.width = optionInt(options, "width", width);
            request.height = optionInt(options, "height", height);
            wishes.add(folder / path, request);
        };
        if (classname == "Button") {
            wish("normalData", kArtButton, 120, 48);
            wish("pressedData", kArtButtonPressed, 120, 48);
            wish("disabledData", kArtButtonDisabled, 120, 48);
        } else if (classname == "CheckBox") {
            wish("backGroundBoxData", kArtBox, 40, 40);
            wish("backGroundBoxSelectedData", kArtBoxSelected, 40, 40);
            wish("frontCrossData", kArtCross, 40, 40);
            wish("backGroundBoxDisabledData", kArtButtonDisabled, 40, 40);
            wish("frontCrossDisabledData", kArtCross, 40, 40);
        } else if (classname == "LoadingBar") {
            wish("textureData", kArtBar, 200, 16);
        } else if (classname == "LabelAtlas") {
            const std::string path = fileResource(options, "charMapFileData");
            if (!path.empty()) {
                const char* start = options.HasMember("startCharMap") && options["startCharMap"].IsString()
                                        ? options["startCharMap"].GetString()
                                        : "0";
                wishes.add(folder / path, charMap(optionInt(options, "itemWidth", 16), optionInt(options, "itemHeight", 24),
                                                  static_cast<unsigned char>(start[0] ? start[0] : '0')));
            }
        } else {
            wish("fileNameData", kArtImage, 64, 64);
            wish("backGroundImageData", kArtPanel, 200, 120);
        }
    }
    if (widget.HasMember("children") && widget["children"].IsArray()) {
        for (const rapidjson::Value& child : widget["children"].GetArray()) wishWidget(child, folder, wishes);
    }
}

void wishSheet(const fs::path& plist, Wishes& wishes)
{
    CCDictionary* dict = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(plist.string());
    if (!dict) return;
    CCDictionary* frames = dynamic_cast<CCDictionary*>(dict->objectForKey("frames"));
    if (frames) {
        CCDictionary* metadata = dynamic_cast<CCDictionary*>(dict->objectForKey("metadata"));
        const int format = metadata ? metadata->valueForKey("format")->intValue() : 0;
        std::string texture = metadata ? metadata->valueForKey("textureFileName")->getCString() : "";
        fs::path texturePath = texture.empty() ? fs::path(plist).replace_extension(".png") : plist.parent_path() / texture;
        ArtRequest request;
        request.kind = kArtSheet;
        // The skins of heroes, kings and monsters lie in these folders.
        const std::string folder = plist.parent_path().filename().string();
        request.figures = plist.parent_path().parent_path().filename() == "animation" &&
                          (folder == "monster" || folder == "player");
        if (isSupportedSpriteSheetFormat(format)) {
            CCDictElement* element = NULL;
            CCDICT_FOREACH(frames, element)
            {
                CCDictionary* frameDict = dynamic_cast<CCDictionary*>(element->getObject());
                if (!frameDict) continue;
                const CCSpriteSheetFrame frame = readSpriteSheetFrame(frameDict, format);
                request.frames.push_back({element->getStrKey(), frame.rect, frame.rotated});
                const float w = frame.rotated ? frame.rect.size.height : frame.rect.size.width;
                const float h = frame.rotated ? frame.rect.size.width : frame.rect.size.height;
                request.width = std::max(request.width, static_cast<int>(std::ceil(frame.rect.origin.x + w)));
                request.height = std::max(request.height, static_cast<int>(std::ceil(frame.rect.origin.y + h)));
            }
        }
        if (metadata) {
            const CCSize size = CCSizeFromString(metadata->valueForKey("size")->getCString());
            request.width = std::max(request.width, static_cast<int>(size.width));
            request.height = std::max(request.height, static_cast<int>(size.height));
        }
        if (!request.frames.empty()) wishes.add(texturePath, request);
    }
    dict->release();
}

// Head pictures the hero, king and monster tables name by number ("headIcon", or "head" on king stars).
void wishHeads(const fs::path& table, const fs::path& root, Wishes& wishes)
{
    rapidjson::Document document;
    document.Parse(readText(table).c_str());
    if (document.HasParseError() || !document.IsArray()) return;
    for (const rapidjson::Value& row : document.GetArray()) {
        if (!row.IsObject()) continue;
        for (const char* key : {"headIcon", "head"}) {
            if (!row.HasMember(key) || !row[key].IsString() || row[key].GetStringLength() == 0) continue;
            ArtRequest request;
            request.kind = kArtHead;
            request.width = 72;
            request.height = 72;
            wishes.add(root / "android/ui/head" / (std::string(row[key].GetString()) + ".png"), request);
        }
    }
}

// The arena's medal icons, which the prestige table names by "icon".
void wishArenaMedals(const fs::path& root, Wishes& wishes)
{
    rapidjson::Document document;
    document.Parse(readText(root / "data/PrestigeConfig.json").c_str());
    if (document.HasParseError() || !document.IsArray()) return;
    for (const rapidjson::Value& row : document.GetArray()) {
        if (!row.IsObject() || !row.HasMember("icon") || !row["icon"].IsString() || row["icon"].GetStringLength() == 0)
            continue;
        ArtRequest request;
        request.kind = kArtMedal;
        request.width = 90;
        request.height = 90;
        wishes.add(root / "android/goods/medal" / (std::string(row["icon"].GetString()) + ".png"), request);
    }
}

// The battle's floating-number pictures, which code names rather than a layout: signs and words as
// tiles, digit atlases with the cell sizes the labels cut them by, and the numbered image labels.
void wishBattleLabels(const fs::path& root, Wishes& wishes)
{
    const fs::path folder = root / "android/animation/effect";
    const auto tileOf = [&](const std::string& name, int width, int height) {
        ArtRequest request;
        request.width = width;
        request.height = height;
        wishes.add(folder / (name + ".png"), request);
    };
    for (const char* sign : {"sub_blood_sign", "add_blood_sign", "poisoning", "chuxue_sign", "add_sign", "sub_sign"})
        tileOf(sign, 34, 34);
    for (const char* text : {"crit_text_eff", "block_text_eff"}) tileOf(text, 80, 40);
    for (const char* word : {"shengming", "mingzhong", "shanbi", "wugong", "fagong", "wufang", "fafang", "baoji",
                             "kangbao", "sudu", "gedang", "jizhong"})
        tileOf(std::string("attr_text_") + word, 80, 34);
    for (const char* image : {"2", "7", "8", "9"}) tileOf(image, 64, 40);
    const struct
    {
        const char* name;
        int width;
        int height;
    } atlases[] = {{"sub_blood_atlas", 28, 34}, {"add_blood_atlas", 28, 34}, {"poisoning_blood_atlas", 28, 34},
                   {"block_atlas", 28, 34},     {"crit_atlas", 34, 40}};
    for (const auto& atlas : atlases)
        wishes.add(folder / (std::string(atlas.name) + ".png"), charMap(atlas.width, atlas.height, '0'));
}

// The battle HUD's pictures that code names rather than a layout: the skill bar's icons of every skill
// row, their masks and frames, and the combination banner's emblem.
void wishBattleHud(const fs::path& root, Wishes& wishes)
{
    const fs::path icons = root / "android/ui/skillIcon";
    const auto tileOf = [&](const fs::path& path, int width, int height) {
        ArtRequest request;
        request.width = width;
        request.height = height;
        wishes.add(path, request);
    };
    // Each skill icon wears its own sign, so that the slots of a battle tell their skills apart: the sign
    // a picture of that name is drawn as (ArtLook.cpp), by the icon.
    static const struct
    {
        const char* icon;
        const char* sign;
    } kSkillSigns[] = {{"50001", "icon_critical"},      {"50002", "icon_physi_attack"}, {"50003", "icon_hit"},
                       {"50004", "finger"},             {"50005", "icon_physi_defense"}, {"50006", "icon_star_1"},
                       {"50007", "icon_mage"},          {"50008", "icon_speed"},         {"60001", "icon_warrior"},
                       {"60002", "icon_archer"},        {"60003", "icon_critical"},      {"60004", "icon_mage"},
                       {"60005", "icon_physi_attack"},  {"60006", "crown_1"},            {"60007", "icon_assist"}};
    rapidjson::Document skills;
    skills.Parse(readText(root / "data/SkillConfig.json").c_str());
    if (!skills.HasParseError() && skills.IsArray()) {
        for (const rapidjson::Value& row : skills.GetArray()) {
            if (!row.IsObject() || !row.HasMember("skillIcon") || !row["skillIcon"].IsString()) continue;
            const std::string icon = row["skillIcon"].GetString();
            ArtRequest request;
            request.width = 80;
            request.height = 80;
            for (const auto& entry : kSkillSigns) {
                if (icon != entry.icon) continue;
                request.kind = kArtSkill;
                request.word = entry.sign;
            }
            wishes.add(icons / (icon + ".png"), request);
        }
    }
    for (const char* name : {"skill_icon_highlight", "skill_icon_masks"}) tileOf(icons / (std::string(name) + ".png"), 80, 80);
    for (const char* name : {"btn_frame_main", "btn_frame_normal"}) tileOf(icons / (std::string(name) + ".png"), 96, 96);
    tileOf(root / "android/ui/fight/combina.png", 72, 72);
}

// Pictures of the common folder that code names: the settings rows' icons (the "image" column of
// ClientSetConfig), the settings switch's knob, the module titles of the gold press, the backpack, the
// battle hub, the arena defence, the forge, the arena and the synthesis, and the gold digits of a quality
// upgrade, whose "/" cell draws the plus sign.
void wishCommonUi(const fs::path& root, Wishes& wishes)
{
    const fs::path common = root / "android/ui/Common";
    const auto tileOf = [&](const std::string& name, int width, int height) {
        ArtRequest request;
        request.width = width;
        request.height = height;
        wishes.add(common / (name + ".png"), request);
    };
    rapidjson::Document rows;
    rows.Parse(readText(root / "data/ClientSetConfig.json").c_str());
    if (!rows.HasParseError() && rows.IsArray()) {
        for (const rapidjson::Value& row : rows.GetArray()) {
            if (row.IsObject() && row.HasMember("image") && row["image"].IsString() && row["image"].GetStringLength() > 0)
                tileOf(row["image"].GetString(), 56, 56);
        }
    }
    tileOf("switchBtn", 66, 40);
    tileOf("Press", 160, 48);
    // The backpack's resource bar stands 200 points from the screen's left edge; its title ends before.
    tileOf("backpack", 120, 48);
    tileOf("Battlespace", 160, 48);
    tileOf("defenseFormat", 160, 48);
    tileOf("EquipCtrlTitle", 160, 48);
    tileOf("ModuleArenaTitle", 220, 56);
    tileOf("Synthesis", 180, 56);
    ArtRequest upgrade = charMap(16, 19, '/');
    upgrade.firstGlyph = "+";
    wishes.add(common / "altas_stren_gold.png", upgrade);
}

// Pictures of the monster king's and the talent screens that code names: the king's background, the
// not-activated mark of the skin heads, the skill titles of the five skill kinds and the king's and the
// talent windows' titles.
void wishMonsterKing(const fs::path& root, Wishes& wishes)
{
    const auto tileOf = [&](const fs::path& path, int width, int height) {
        ArtRequest request;
        request.width = width;
        request.height = height;
        wishes.add(path, request);
    };
    tileOf(root / "android/ui/MstKing/MstKingBg.png", 960, 640);
    tileOf(root / "android/ui/MstKing/nonactivated.png", 80, 80);
    for (int type = 1; type <= 5; ++type)
        tileOf(root / "android/ui/skillIcon" / ("skillTitle_" + std::to_string(type) + ".png"), 66, 22);
    tileOf(root / "android/ui/Common/PotentialTitle.png", 160, 48);
    tileOf(root / "android/ui/Common/MstKing.png", 160, 48);
}

// Pictures of the team screens that code names: the team window's two titles and the new-pet board's halo.
void wishTeam(const fs::path& root, Wishes& wishes)
{
    const auto tileOf = [&](const fs::path& path, int width, int height) {
        ArtRequest request;
        request.width = width;
        request.height = height;
        wishes.add(path, request);
    };
    tileOf(root / "android/ui/Common/Teams.png", 120, 48);
    tileOf(root / "android/ui/Common/TeamMessage.png", 160, 48);
    tileOf(root / "android/ui/Team/TeamSummon/pet_icon/guang.png", 320, 320);
}

ArtRequest plainTile(int width, int height)
{
    ArtRequest request;
    request.width = width;
    request.height = height;
    return request;
}

// The world map's pictures that code names: the four quarter pictures of every world map of the map
// table (type 2), the stage markers' icons and flags, the kind toggles and the map's own sheet.
void wishWorldMap(const fs::path& root, Wishes& wishes)
{
    const auto tileOf = [&](const fs::path& path, int width, int height) { wishes.add(path, plainTile(width, height)); };
    rapidjson::Document maps;
    maps.Parse(readText(root / "data/MapConfig.json").c_str());
    if (!maps.HasParseError() && maps.IsArray()) {
        for (const rapidjson::Value& row : maps.GetArray()) {
            if (!row.IsObject() || !row.HasMember("id") || !row["id"].IsInt() || !row.HasMember("type") ||
                !row["type"].IsInt() || row["type"].GetInt() != 2)
                continue;
            const fs::path folder = root / "android/scene" / std::to_string(row["id"].GetInt());
            for (const char* quarter : {"a", "b", "c", "d"}) tileOf(folder / (std::string(quarter) + ".png"), 1024, 1024);
        }
    }
    const fs::path map = root / "android/ui/Map/map";
    for (const char* icon : {"position_boss", "position_limit", "position_normal"}) tileOf(map / (std::string(icon) + ".png"), 64, 64);
    // A flag is wide enough for the stage's number written on it.
    for (const char* flag : {"red_flag", "yellow_flag"}) tileOf(map / (std::string(flag) + ".png"), 72, 48);
    for (const char* kind : {"iconNormal", "iconElite"}) tileOf(map / (std::string(kind) + ".png"), 96, 110);
}

// The map panel's pictures that code names: the evil-monster tip button and its caption, the elite and
// hell titles, the character map of area numbers and each area's name picture ("areaIcon" of
// WorldPositionConfig), which spells the area's name.
void wishMapPanel(const fs::path& root, Wishes& wishes)
{
    const auto tileOf = [&](const fs::path& path, int width, int height) { wishes.add(path, plainTile(width, height)); };
    const fs::path map = root / "android/ui/Map/map";
    tileOf(map / "buttom.png", 200, 76);
    tileOf(map / "wenzi.png", 120, 36);
    for (const char* kind : {"eliteTitle", "hellTitle"}) tileOf(map / (std::string(kind) + ".png"), 64, 32);
    wishes.add(root / "android/ui/Common/image_worldMapId.png", charMap(25, 32, '0'));
    rapidjson::Document areas;
    areas.Parse(readText(root / "data/WorldPositionConfig.json").c_str());
    if (areas.HasParseError() || !areas.IsArray()) return;
    for (const rapidjson::Value& row : areas.GetArray()) {
        if (!row.IsObject() || !row.HasMember("areaIcon") || !row["areaIcon"].IsInt()) continue;
        ArtRequest name = plainTile(160, 36);
        if (row.HasMember("areaName") && row["areaName"].IsString() && row["areaName"].GetStringLength() > 0) {
            name.kind = kArtWord;
            name.word = row["areaName"].GetString();
        }
        wishes.add(root / "android/ui/Common" / (std::to_string(row["areaIcon"].GetInt()) + ".png"), name);
    }
}

// Pictures of the time-limited dungeons that the dungeon table and code name: each dungeon's name image
// ("title") and banner ("desc"), the default banner "11" and the window's title.
void wishTimeDungeon(const fs::path& root, Wishes& wishes)
{
    const fs::path folder = root / "android/ui/LimitActivity";
    const auto tileOf = [&](const fs::path& path, int width, int height) { wishes.add(path, plainTile(width, height)); };
    rapidjson::Document rows;
    rows.Parse(readText(root / "data/TimeDungeonConfig.json").c_str());
    if (!rows.HasParseError() && rows.IsArray()) {
        for (const rapidjson::Value& row : rows.GetArray()) {
            if (!row.IsObject()) continue;
            // A dungeon's title picture spells its name.
            if (row.HasMember("title") && row["title"].IsString() && row["title"].GetStringLength() > 0) {
                ArtRequest title = plainTile(150, 36);
                if (row.HasMember("dungeonName") && row["dungeonName"].IsString() &&
                    row["dungeonName"].GetStringLength() > 0) {
                    title.kind = kArtWord;
                    title.word = row["dungeonName"].GetString();
                }
                wishes.add(folder / (std::string(row["title"].GetString()) + ".png"), title);
            }
            if (row.HasMember("desc") && row["desc"].IsString() && row["desc"].GetStringLength() > 0)
                tileOf(folder / (std::string(row["desc"].GetString()) + ".png"), 520, 110);
        }
    }
    tileOf(folder / "11.png", 520, 110);
    tileOf(root / "android/ui/Common/limitActivity.png", 160, 48);
    tileOf(root / "android/ui/Common/DailyTask.png", 160, 48);
    tileOf(root / "android/ui/Common/ModuleFriendTitle.png", 160, 48);
    tileOf(root / "android/ui/Common/ViewOtherTitle.png", 160, 48);
    tileOf(root / "android/ui/Common/OtherDetailTitle.png", 160, 48);
    tileOf(root / "android/ui/Common/ModuleMail.png", 160, 48);
    tileOf(root / "android/ui/Common/TeamAchievement.png", 160, 48);
    tileOf(root / "android/ui/Common/RankingListTitle.png", 160, 48);
}

// The recharge window's pictures that the package table and code name: each package's picture ("icon"
// of ChargeConfig) and the two page titles.
void wishCharge(const fs::path& root, Wishes& wishes)
{
    const auto tileOf = [&](const fs::path& path, int width, int height) { wishes.add(path, plainTile(width, height)); };
    rapidjson::Document rows;
    rows.Parse(readText(root / "data/ChargeConfig.json").c_str());
    if (!rows.HasParseError() && rows.IsArray()) {
        for (const rapidjson::Value& row : rows.GetArray()) {
            if (row.IsObject() && row.HasMember("icon") && row["icon"].IsString() && row["icon"].GetStringLength() > 0)
                tileOf(root / "android/goods/item" / (std::string(row["icon"].GetString()) + ".png"), 90, 90);
        }
    }
    for (const char* title : {"ModuleChargeTitle", "ModuleVipRightTitle"})
        tileOf(root / "android/ui/Common" / (std::string(title) + ".png"), 160, 48);
}

// The story book's pictures that the story table and code name: each story task's picture ("picture" of
// MissionConfig), the tabs' chosen face and the book's title.
void wishStoryBook(const fs::path& root, Wishes& wishes)
{
    const fs::path folder = root / "android/ui/Task";
    rapidjson::Document rows;
    rows.Parse(readText(root / "data/MissionConfig.json").c_str());
    if (!rows.HasParseError() && rows.IsArray()) {
        for (const rapidjson::Value& row : rows.GetArray()) {
            if (row.IsObject() && row.HasMember("picture") && row["picture"].IsString() &&
                row["picture"].GetStringLength() > 0)
                wishes.add(folder / (std::string(row["picture"].GetString()) + ".png"), plainTile(260, 140));
        }
    }
    wishes.add(folder / "task_tab_select.png", plainTile(100, 56));
    wishes.add(root / "android/ui/Common/BannedBook.png", plainTile(160, 48));
}

// The shop windows' titles, which the code names by shop.
void wishShopTitles(const fs::path& root, Wishes& wishes)
{
    for (const char* title :
         {"ShopSpaceTitle", "ShopDarkTitle", "ShopJadeTitle", "ShopHonorTitle", "ShopExchangeTitle", "StarStoreTitle"})
        wishes.add(root / "android/ui/Common" / (std::string(title) + ".png"), plainTile(160, 48));
}

// Pictures the code names by their own path and draws in its own way: the digit maps of counts, levels
// and timers (the "/" cell first), and the words a picture spells.
void wishCodeNamed(const fs::path& root, Wishes& wishes)
{
    const fs::path common = root / "android/ui/Common";
    const struct
    {
        const char* path;
        int width;
        int height;
    } digitMaps[] = {{"android/ui/Common/commonNumber.png", 14, 16},
                     {"android/ui/Common/white_nums.png", 12, 15},
                     {"android/ui/Common/red_nums.png", 12, 15},
                     {"android/ui/Common/time_num.png", 12, 15}};
    for (const auto& map : digitMaps) wishes.add(root / map.path, charMap(map.width, map.height, '/'));
    // The emoticons and the chat's category icons.
    const fs::path chat = root / "android/ui/Chat";
    for (int n = 1; n <= 44; ++n) wishes.add(chat / "phiz" / ("phiz_" + std::to_string(n) + ".png"), plainTile(36, 36));
    for (const char* icon : {"icon_phiz", "icon_equip", "icon_item"})
        wishes.add(chat / (std::string(icon) + ".png"), plainTile(64, 64));
    for (const char* word : {"LV", "jie"}) {
        ArtRequest request = plainTile(word[0] == 'L' ? 24 : 16, word[0] == 'L' ? 16 : 19);
        request.kind = kArtWord;
        wishes.add(common / (std::string(word) + ".png"), request);
    }
}

// The equipment tower's pictures that code names: the window's title, the two halves of its background and
// the tower's jade.
void wishEquipTower(const fs::path& root, Wishes& wishes)
{
    // Goods pictures are 64 points square, as the shipped ones.
    ArtRequest jade = plainTile(64, 64);
    jade.kind = kArtGoods;
    wishes.add(root / "android/goods/item/10005.png", jade);
    wishes.add(root / "android/ui/Common/EquipTowerTitle.png", plainTile(160, 48));
    for (const char* half : {"EquipTower_bg1", "EquipTower_bg2"})
        wishes.add(root / "android/ui/EquipTower/EquipTower" / (std::string(half) + ".png"), plainTile(480, 640));
}

// The activity centre's and the seven-day login's pictures that tables and code name: the entries' icons
// ("image" of ActivityIconConfig, under the goods folder), the default icon of a notice and the titles.
void wishActivity(const fs::path& root, Wishes& wishes)
{
    ArtRequest icon = plainTile(64, 64);
    icon.kind = kArtGoods;
    rapidjson::Document rows;
    rows.Parse(readText(root / "data/ActivityIconConfig.json").c_str());
    if (!rows.HasParseError() && rows.IsArray()) {
        for (const rapidjson::Value& row : rows.GetArray()) {
            if (row.IsObject() && row.HasMember("image") && row["image"].IsString() && row["image"].GetStringLength() > 0)
                wishes.add(root / "android/goods" / (std::string(row["image"].GetString()) + ".png"), icon);
        }
    }
    wishes.add(root / "android/goods/item/sw1.png", icon);
    for (const char* title : {"Activity", "WeekLoginTitle"})
        wishes.add(root / "android/ui/Common" / (std::string(title) + ".png"), plainTile(160, 48));
}

// The gold-monster window's titles, one for each of its views.
void wishGoldMonster(const fs::path& root, Wishes& wishes)
{
    for (const char* title : {"TowerMain", "intruder", "Variation"})
        wishes.add(root / "android/ui/Common" / (std::string(title) + ".png"), plainTile(160, 48));
}

// The lottery's pictures that the module table and code name: each module's title (its name spelt), logo
// and slogan, the card and page backgrounds, the chests, the window's title and the chest key.
void wishLottery(const fs::path& root, Wishes& wishes)
{
    const fs::path folder = root / "android/ui/LuckyDraw";
    // A module's title picture ("title" of LotteryModuleConfig) spells the module's name.
    // Its slogan picture ("lotteryslogan") says what the module gives, in its description's words.
    std::map<int, std::string> names;
    std::map<std::string, std::string> slogans;
    rapidjson::Document modules;
    modules.Parse(readText(root / "data/LotteryModuleConfig.json").c_str());
    if (!modules.HasParseError() && modules.IsArray()) {
        for (const rapidjson::Value& row : modules.GetArray()) {
            if (row.IsObject() && row.HasMember("title") && row["title"].IsInt() && row.HasMember("name") &&
                row["name"].IsString())
                names[row["title"].GetInt()] = row["name"].GetString();
            if (row.IsObject() && row.HasMember("lotteryslogan") && row["lotteryslogan"].IsString() &&
                row.HasMember("description") && row["description"].IsString())
                slogans[row["lotteryslogan"].GetString()] = row["description"].GetString();
        }
    }
    for (int n = 1; n <= 3; ++n) {
        const std::string number = std::to_string(n);
        ArtRequest title = plainTile(160, 48);
        if (!names[n].empty()) {
            title.kind = kArtWord;
            title.word = names[n];
        }
        wishes.add(folder / ("title" + number + ".png"), title);
        wishes.add(folder / ("logo" + number + ".png"), plainTile(200, 200));
        ArtRequest publicity = plainTile(360, 60);
        if (!slogans[number].empty()) {
            publicity.kind = kArtWord;
            publicity.word = slogans[number];
        }
        wishes.add(folder / ("publicity" + number + ".png"), publicity);
    }
    for (const char* name : {"background2", "light"}) wishes.add(folder / (std::string(name) + ".png"), plainTile(240, 240));
    for (const char* name : {"openChests", "closeChests", "openChests1"})
        wishes.add(folder / (std::string(name) + ".png"), plainTile(240, 200));
    wishes.add(root / "android/ui/Common/luckyDraw.png", plainTile(160, 48));
    ArtRequest key = plainTile(64, 64);
    key.kind = kArtGoods;
    wishes.add(root / "android/goods/item/21006.png", key);
}

// Goods pictures of a currency show its coin: those the item table names for a currency (type 0, by
// "image") and those whose own name is a currency's ("golden", "crystal"). Other goods show an emblem.
void markCurrencies(const fs::path& root, Wishes& wishes)
{
    std::map<std::string, std::string> currencies;
    rapidjson::Document rows;
    rows.Parse(readText(root / "data/ItemConfig.json").c_str());
    if (!rows.HasParseError() && rows.IsArray()) {
        for (const rapidjson::Value& row : rows.GetArray()) {
            if (!row.IsObject() || !row.HasMember("type") || !row["type"].IsInt() || row["type"].GetInt() != 0 ||
                !row.HasMember("image") || !row["image"].IsString() || !row.HasMember("name") || !row["name"].IsString())
                continue;
            std::string name = row["name"].GetString();
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            currencies[row["image"].GetString()] = name;
        }
    }
    wishes.forEach([&](const fs::path& path, ArtRequest& request) {
        if (request.kind != kArtGoods) return;
        const std::string stem = path.stem().string();
        const auto found = currencies.find(stem);
        const std::string currency = found != currencies.end() ? found->second : stem;
        if (coinLetterOf(currency) != "?") request.word = currency;
    });
}

// The size a PNG file's header gives, or false.
bool pngSize(const fs::path& path, int& width, int& height)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N' ||
        header[3] != 'G')
        return false;
    const auto bigEndian = [&header](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    width = bigEndian(16);
    height = bigEndian(20);
    return width > 0 && height > 0;
}

// Goods pictures the item table names ("image" of ItemConfig) that are missing; those already there keep
// their own size, drawn again with the rest.
void wishItems(const fs::path& root, Wishes& wishes)
{
    rapidjson::Document rows;
    rows.Parse(readText(root / "data/ItemConfig.json").c_str());
    if (rows.HasParseError() || !rows.IsArray()) return;
    ArtRequest icon = plainTile(64, 64);
    icon.kind = kArtGoods;
    for (const rapidjson::Value& row : rows.GetArray()) {
        if (!row.IsObject() || !row.HasMember("image") || !row["image"].IsString() || row["image"].GetStringLength() == 0)
            continue;
        const fs::path path = root / "android/goods/item" / (std::string(row["image"].GetString()) + ".png");
        std::error_code error;
        if (!fs::exists(path, error)) wishes.add(path, icon);
    }
}

// The icons of the systems a level opens, which the new-system board shows by the unlock table's "image"
// (107 shows 105's): each spells its system's name.
void wishSystemIcons(const fs::path& root, Wishes& wishes)
{
    const std::map<std::string, const char*> kNames = {
        {"arena", "Arena"}, {"equipTower", "Tower"}, {"lottery", "Lottery"},     {"goldPress", "Press"},
        {"equipForge", "Forge"}, {"rank", "Ranks"},  {"dailyTask", "Daily"}, {"starShop", "Star Shop"}};
    rapidjson::Document rows;
    rows.Parse(readText(root / "data/ConditionConfig.json").c_str());
    if (rows.HasParseError() || !rows.IsArray()) return;
    for (const rapidjson::Value& row : rows.GetArray()) {
        // The board shows the systems of order 1 or more.
        if (!row.IsObject() || !row.HasMember("image") || !row["image"].IsInt() || !row.HasMember("module") ||
            !row["module"].IsString() || !row.HasMember("order") || !row["order"].IsInt() || row["order"].GetInt() < 1)
            continue;
        const int image = row["image"].GetInt() == 107 ? 105 : row["image"].GetInt();
        const auto name = kNames.find(row["module"].GetString());
        if (image < 0 || name == kNames.end()) continue;
        ArtRequest request = plainTile(80, 80);
        request.kind = kArtWord;
        request.word = name->second;
        const fs::path path = root / "android/ui/Common/sysIcon" / (std::to_string(image) + ".png");
        // Two systems of one icon: the first row's name.
        if (!wishes.has(path)) wishes.add(path, request);
    }
}

// Pictures that are there but that nothing above names (goods, figures, marks the code places): drawn
// again at their own size in the same looks, so --force leaves no picture in an older style.
void wishTheRest(const fs::path& root, Wishes& wishes)
{
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        int width = 0;
        int height = 0;
        if (!it->is_regular_file() || it->path().extension() != ".png" || wishes.has(it->path()) ||
            !pngSize(it->path(), width, height))
            continue;
        ArtRequest request = plainTile(width, height);
        // The folder of goods also holds the figures of the guide's and shops' characters, which are no goods.
        const fs::path folder = it->path().parent_path();
        if (folder.parent_path().filename() == "goods" && folder.filename() != "npc") request.kind = kArtGoods;
        // Heads nothing else names, and the figures of the guide's and shops' characters.
        if (folder.filename() == "head" || folder.filename() == "npc") request.kind = kArtHead;
        wishes.add(it->path(), request);
    }
}

bool decodes(const std::string& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    CCTexture2D* texture = new CCTexture2D();
    const bool ok = texture->initWithImageFile(path) && texture->getPixelsWide() > 0 &&
                    !texture->getPixels()->isPlaceholder();
    texture->release();
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--force") != 0)) {
        std::fprintf(stderr, "usage: %s RESOURCES_DIR [--force]\n", argv[0]);
        return 2;
    }
    const fs::path root = fs::absolute(argv[1]);
    const bool force = argc == 3;
    CCFileUtils::sharedFileUtils()->setResourceRootPath(root.string());

    // Skins are written first so that the scan below finds their sheets.
    writeFigureSkins(root);

    Wishes wishes;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file()) continue;
        const fs::path& path = it->path();
        const std::string extension = path.extension().string();
        if (extension == ".plist") {
            wishSheet(path, wishes);
        } else if (extension == ".json" && path.parent_path() == root / "data") {
            wishHeads(path, root, wishes);
        } else if (extension == ".json" || extension == ".ExportJson") {
            const std::string text = readText(path);
            if (text.find("\"widgetTree\"") == std::string::npos) continue;
            rapidjson::Document document;
            document.Parse(text.c_str());
            if (document.HasParseError() || !document.IsObject() || !document.HasMember("widgetTree")) {
                std::fprintf(stderr, "make_art: %s does not parse; skipped\n", path.c_str());
                continue;
            }
            wishWidget(document["widgetTree"], path.parent_path(), wishes);
        }
    }

    wishBattleLabels(root, wishes);
    wishArenaMedals(root, wishes);
    wishBattleHud(root, wishes);
    wishCommonUi(root, wishes);
    wishMonsterKing(root, wishes);
    wishTeam(root, wishes);
    wishWorldMap(root, wishes);
    wishMapPanel(root, wishes);
    wishTimeDungeon(root, wishes);
    wishCharge(root, wishes);
    wishStoryBook(root, wishes);
    wishShopTitles(root, wishes);
    wishCodeNamed(root, wishes);
    wishEquipTower(root, wishes);
    wishGoldMonster(root, wishes);
    wishLottery(root, wishes);
    wishActivity(root, wishes);
    wishSystemIcons(root, wishes);
    wishItems(root, wishes);
    wishTheRest(root, wishes);
    markCurrencies(root, wishes);

    int written = 0;
    int kept = 0;
    for (const auto& entry : wishes.all()) {
        if (!force && decodes(entry.first)) {
            ++kept;
            continue;
        }
        if (!writeArt(entry.first, entry.second)) {
            std::fprintf(stderr, "make_art: cannot write %s\n", entry.first.c_str());
            return 1;
        }
        std::printf("make_art: drew %s\n", entry.first.c_str());
        ++written;
    }
    std::printf("make_art: %d drawn, %d kept\n", written, kept);
    return 0;
}
