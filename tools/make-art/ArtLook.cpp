#include "ArtLook.h"

#include <algorithm>
#include <cctype>

namespace {

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Marks laid over a picture whose names say nothing of it, and glows played over a button or a figure,
// whose "_fill" would otherwise read as a bar's fill and hide the title or figure under it.
const char* const kOverlays[] = {"slot_mark",          "guide_mark",
                                 "head_slot",          "mk_head_slot",
                                 "target_cursor_animation",
                                 "summon_button_fill", "choose_protagonist_fill",
                                 "task_tab_mark"};

// Words of lights and bursts that effects play; and the lights behind a chest or a box, which name the
// light plainly.
const char* const kGlowWords[] = {"glow", "lumin", "firework", "flash", "halo", "guang", "burst"};
const char* const kGlowLights[] = {"light",          "star_chest_light",  "loop_box_light",
                                   "openeyes_light", "sweep_finish_light",
                                   // the burst the result board plays above its verdict on a win, and the
                                   // rays it turns behind it
                                   "newanimation1_body", "newanimation2_body"};

bool isGlow(const std::string& name)
{
    if (contains(name, "bg")) return false;
    for (const char* word : kGlowWords)
        if (contains(name, word)) return true;
    // The shimmers that play over a currency's box ("zhujiemian_jinbi", "zhujiemian_zuanshi") and over the
    // map button ("maoxian_tubiao").
    return std::find(std::begin(kGlowLights), std::end(kGlowLights), name) != std::end(kGlowLights) ||
           startsWith(name, "synthetic_light") || startsWith(name, "zhujiemian_") || startsWith(name, "maoxian_tubiao");
}

// Whole-screen pictures: the login and loading scenes' halves, the map quarters, the scene backgrounds.
const char* const kBackgrounds[] = {"bg", "bg1", "bg2", "a", "b", "c", "d", "login", "loading"};

// Pictures that are words or signs, whose names do not spell them: the card's worn mark, the result
// board's verdict, the count boxes' step buttons, the arrow from a level to the next, the windows' close
// and return buttons, the windows' titles at the top left of their frames and the plates under a skill's
// icon that name its kind (the texts of the kinds' keys "1_zhudongSkin" to "1_talentSkill").
const struct
{
    const char* name;
    const char* word;
} kWords[] = {{"goodsinfo_equip_mark", "Worn"},
               {"result_encourage", "Victory!"},
               {"result_encourage_failure", "Defeated"},
               {"gain_title", "Rewards"},
               {"newsystem_title", "New System"},
               {"upgrade_quality_hero", "King's Quality"},
               {"upgrade_quality_pet", "Hero's Quality"},
               {"btn_potential_once", "Train"},
               {"btn_potential_top", "To top"},
               {"btn_minus", "-"},
               {"btn_plus", "+"},
               {"arrow_next", ">"},
               {"btn_cross_1_defalut", "X"},
               {"btn_cross_1_down", "X"},
               {"btn_return_1_defalut", "<"},
               {"btn_return_1_down", "<"},
               // The system bar's fold button: the folded panel comes in from the right, the open one goes.
               {"Components/btn_open", "<"},
               {"Components/btn_close", ">"},
               // The system bar's module buttons (the synthesis board's titled buttons have frames of their
               // own, btn_synthesise: the frame cache keeps one picture a name).
               {"SystemBar0:btn_synthesis", "Synthesis"},
               {"btn_arena", "Arena"},
               {"btn_relic", "Tower"},
               {"btn_diary", "Daily"},
               {"btn_task", "Tasks"},
               {"btn_forge", "Forge"},
               {"btn_backpack", "Bag"},
               {"btn_team", "Heroes"},
               {"btn_devils", "King"},
               {"btn_goldmst", "Gold"},
               {"btn_contact", "Friends"},
               {"Activity", "Activities"},
               {"BannedBook", "Story Book"},
               {"Battlespace", "Battles"},
               {"DailyTask", "Daily Tasks"},
               {"EquipCtrlTitle", "Forge"},
               {"EquipTowerTitle", "Equip Tower"},
               {"ModuleArenaTitle", "Arena"},
               {"ModuleChargeTitle", "Recharge"},
               {"ModuleFriendTitle", "Friends"},
               {"ModuleMail", "Mail"},
               {"ModuleVipRightTitle", "VIP Rights"},
               {"MstKing", "Monster King"},
               {"OtherDetailTitle", "Hero Details"},
               {"ViewOtherTitle", "Profile"},
               {"PotentialTitle", "Talents"},
               {"Press", "Gold Press"},
               {"RankingListTitle", "Rankings"},
               {"ShopDarkTitle", "Dark Shop"},
               {"ShopSpaceTitle", "Space Shop"},
               {"ShopExchangeTitle", "Exchange"},
               {"ShopHonorTitle", "Honour Shop"},
               {"ShopJadeTitle", "Jade Shop"},
               {"StarStoreTitle", "Star Shop"},
               {"Synthesis", "Synthesis"},
               {"TeamAchievement", "Achievements"},
               {"Teams", "Heroes"},
               {"TeamMessage", "Hero Details"},
               {"TowerMain", "Gold Monster"},
               {"intruder", "Intruders"},
               {"Variation", "Evil Monster"},
               {"WeekLoginTitle", "7-Day Login"},
               {"backpack", "Backpack"},
               {"defenseFormat", "Defence"},
               {"limitActivity", "Dungeons"},
               {"luckyDraw", "Lottery"},
               {"skillTitle_1", "Active"},
               {"skillTitle_2", "Passive"},
               {"skillTitle_3", "Ultimate"},
               {"skillTitle_4", "Combo"},
               {"skillTitle_5", "Talent"},
               // The home screen's entries, each by what it opens (the lottery's and the daily tasks' by
               // the picture over their button's face).
               {"btnAchievements", "Feats"},
               {"ranking", "Ranks"},
               {"BtnLimitActivity", "Dungeon"},
               {"Image_21", "Draw"},
               {"btnWeekLogin", "7 Days"},
               {"ButtonActivity", "Events"},
               {"btnSign", "Sign In"},
               {"btnStore", "Shop"},
               {"Image_21_activity", "Daily"},
               {"btnFriend", "Friends"},
               {"btnMail", "Mail"},
               {"chat", "Chat"},
               {"btn_msg", "Messages"},
               {"btnFormation", "Heroes"},
               {"btnTask", "Story"},
               {"btnSkill", "King"},
               {"btnBackpack", "Bag"},
               {"btnArena", "Arena"},
               {"btnSynthesis", "Synthesis"},
               {"btnForge", "Forge"},
               {"btnShortcutMap", "Map"},
               {"onlyBtnMonster", "Monsters"},
               {"setting", "Settings"},
               {"btnStar", "Star Shop"},
               {"btnCharge", "Recharge"},
               // Switches the home buttons' state.
               {"btnOnOff", "On/Off"},
               // VIP marks beside a name or a level, and the player's own VIP button.
               {"btnVIP", "VIP"},
               {"vip_badge", "VIP"},
               {"img_vip", "VIP"},
               {"friend_vip", "VIP"},
               {"vip_now", "VIP"},
               {"vip_next", "Next VIP"},
               // Marks of what is new.
               {"new", "New"},
               {"NEW", "New"},
               {"NEW2", "New"},
               {"icon_new", "New"},
               {"new_mark", "New"},
               {"new_flag", "New"},
               {"flag_new", "New"},
               {"item_new", "New"},
               {"img_new", "New"},
               {"img_tip", "!"},
               {"week_title", "7-Day Login"},
               // The system bar's map button, and a resource's add button beside its count.
               {"btn_map", "Map"},
               {"btn_res_add_default", "+"},
               {"btn_res_add_down", "+"},
               {"hot_title", "Hot Rewards"},
               // The world map's toggles between the normal and the elite stages.
               {"iconNormal", "Normal"},
               {"iconElite", "Elite"},
               // The plus between the heads of a combination.
               {"icon_add", "+"},
               // The words the battle floats over a unit whose attribute rises or falls, and over a
               // critical strike or a block.
               {"attr_text_shengming", "HP"},
               {"attr_text_mingzhong", "Hit"},
               {"attr_text_shanbi", "Dodge"},
               {"attr_text_wugong", "Attack"},
               {"attr_text_fagong", "Magic"},
               {"attr_text_wufang", "Defence"},
               {"attr_text_fafang", "Resist"},
               {"attr_text_baoji", "Critical"},
               {"attr_text_kangbao", "Crit.res"},
               {"attr_text_sudu", "Speed"},
               {"attr_text_gedang", "Block"},
               {"attr_text_jizhong", "Focus"},
               {"crit_text_eff", "Crit!"},
               {"block_text_eff", "Block!"},
               // The world map's titles beside an area's name for the elite and hell kinds, and the
               // caption of the button that leads to the evil monsters.
               {"eliteTitle", "Elite"},
               {"hellTitle", "Hell"},
               {"wenzi", "Monsters"},
               {"vs", "VS"},
               // The lottery result's banner for a draw of the best quality.
               {"best_quality", "Best!"},
               // The world map's page buttons (the left one is this face turned round) and a drop list's
               // button.
               {"btn_green_page", ">"},
               // The page buttons of the formation editors and the hero sheet (whose back button is the
               // same face turned round).
               {"btn_page_pre", "<"},
               {"btn_page_next", ">"},
               {"btn_page", ">"},
               // An attribute's gain, and the add button of the evil monsters' vigour.
               {"value_up", "\u25B2"},
               {"btn_add", "+"},
               {"btn_add_pressed", "+"},
               // A record's rank went up or down.
               {"arena_up", "\u25B2"},
               {"arena_down", "\u25BC"},
               {"btn_down", "\u25BC"},
               // The battle's automatic-fight and speed buttons: not allowed, then their two states.
               {"btn_auto_0", "No auto"},
               {"btn_auto_1", "Auto"},
               {"btn_auto_2", "Auto on"},
               {"btn_speed_0", "x1"},
               {"btn_speed_1", "x1.5"},
               {"btn_speed_2", "x2"},
               // The role creation's captions over the chosen king: its sex and its class.
               {"title_male", "Male"},
               {"title_female", "Female"},
               {"title_warrior", "Warrior"},
               {"title_mage", "Mage"},
               // The monster king's next-star rise mark.
               {"mk_up_arrow", "\u25B2"}};

// Signs by the picture's name (a pressed face's "_down" left out): what each icon stands for.
const struct
{
    const char* name;
    ArtLook look;
} kSigns[] = {{"star_chest_closed", kLookChest},   {"star_chest_open", kLookChest},
              {"icon_box_gold", kLookChest},       {"icon_box_gold_open", kLookChest},
              {"icon_box_silver", kLookChest},     {"icon_box_silver_open", kLookChest},
              {"icon_box_bronze", kLookChest},     {"icon_box_bronze_open", kLookChest},
              {"closechests", kLookChest},         {"openchests", kLookChest},
              {"openchests1", kLookChest},         {"icon_troop_sword", kLookSword},
              {"icon_physi_attack", kLookSword},   {"icon_attack_pos", kLookSword},
              {"icon_warrior", kLookSword},        {"icon_physi_defense", kLookShield},
              {"icon_on_defence", kLookShield},    {"icon_critical_resist", kLookShield},
              {"icon_assist", kLookHeal},          {"icon_hp", kLookHeart},
              {"icon_hit", kLookTarget},           {"icon_speed", kLookBolt},
              {"icon_critical", kLookBurst},       {"icon_archer", kLookBow},
              {"icon_mage", kLookStaff},          {"position_boss", kLookPin},
              {"position_limit", kLookPin},        {"position_normal", kLookPin},
              {"shadow", kLookShadow},             {"circle", kLookRing},
              {"guide_target", kLookRing},         {"pet_icon_ring", kLookRing},
              {"finger", kLookArrow},
              // The attribute icons of the attribute table, by attribute key.
              {"attr_2001", kLookHeart},           {"attr_3000", kLookTarget},
              {"attr_3001", kLookArrow},           {"attr_3002", kLookSword},
              {"attr_3003", kLookStaff},           {"attr_3004", kLookShield},
              {"attr_3005", kLookShield},          {"attr_3006", kLookBurst},
              {"attr_3007", kLookShield},          {"attr_3008", kLookBolt},
              // Not yet had (a skin, a monster of the handbook): a padlock.
              {"nonactivated", kLookLock},
              // The role creation's random name: a die.
              {"btn_random_name", kLookDie},
              {"btn_random_name_default", kLookDie},
              // The monster king's star arrows.
              {"btn_mk_left", kLookArrowBack},
              {"btn_mk_right", kLookArrow},
              // The battle hub's entries: the gold monsters' gold, the arena's sword.
              {"goldmonster", kLookCoin},
              {"arena", kLookSword}};

}  // namespace

bool isSignLook(ArtLook look)
{
    for (const auto& sign : kSigns)
        if (sign.look == look) return true;
    return false;
}

std::string coinLetterOf(const std::string& stem)
{
    static const struct
    {
        const char* currency;
        const char* letter;
    } kCoins[] = {{"gold", "G"},  {"jade", "J"},  {"honor", "H"}, {"honour", "H"}, {"soul", "S"},  {"tili", "E"}, {"zhanyi", "V"},
                  {"energy", "E"}, {"stamina", "E"}, {"exp", "XP"}, {"zhyi", "M"},  {"iron", "I"}, {"crystal", ""}};
    for (const auto& coin : kCoins)
        if (contains(stem, coin.currency)) return coin.letter;
    return "?";
}

std::string wordOf(const std::string& stem)
{
    for (const auto& entry : kWords)
        if (stem == entry.name) return entry.word;
    // A button's pressed face spells what its face does.
    const std::string pressed = "_down";
    if (endsWith(stem, pressed)) return wordOf(stem.substr(0, stem.size() - pressed.size()));
    return std::string();
}

ArtLook artLookOf(const std::string& stem)
{
    std::string name = stem;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::find(std::begin(kBackgrounds), std::end(kBackgrounds), name) != std::end(kBackgrounds) ||
        endsWith(stem, "Bg"))
        return kLookBackground;
    if (std::find(std::begin(kOverlays), std::end(kOverlays), name) != std::end(kOverlays)) return kLookFrame;
    if (name == "guideranimation_animation") return kLookFinger;
    if (startsWith(name, "createrole_head_")) return kLookBust;
    if (startsWith(name, "icon_star_") || name == "result_star" || name == "site_star" || name == "star_small")
        return kLookStar;
    if (!wordOf(stem).empty()) return kLookWord;
    const std::string pressed = "_down";
    const std::string face = endsWith(name, pressed) ? name.substr(0, name.size() - pressed.size()) : name;
    for (const auto& sign : kSigns)
        if (face == sign.name) return sign.look;
    if (isGlow(name)) return kLookGlow;
    // A stage's flag; the goods card's marks ("icon_equip_flag") are small tiles.
    if (endsWith(name, "_flag") && !startsWith(name, "icon_")) return kLookFlag;
    if (endsWith(name, "_num_stick")) return kLookDash;
    // The story book writes in dark ink on its pages and its chosen bookmark, and in light ink on the
    // other bookmarks, which are dark leather.
    if (name == "task_tab_default") return kLookPanel;
    // The story book's marks at the end of a task's line, and the ruled line under the first.
    if (name == "enter" || name == "btn_play") return kLookPointer;
    if (name == "paper_line") return kLookRule;
    // The cover over a unit's head, the mark over a recipe's goods the player is short of and the one over
    // a skill that waits for its condition.
    if (name == "grid_cover" || name == "grid_item" || name == "skill_default") return kLookShade;
    if (startsWith(name, "icon_res_") || name == "icon_gold_small" || name == "arena_honour" || name == "icon_zhanyi" ||
        name == "potential_gold" || name == "golden_press")
        return kLookCoin;
    if (startsWith(name, "icon_mail_")) return kLookEnvelope;
    if (name == "lock" || name == "seat_lock" || name == "icon_gold_lock") return kLookLock;
    if (startsWith(name, "crown_")) return kLookCrown;
    if (name == "red_dot") return kLookDot;
    // The light laid over a chosen cell or icon.
    if (name == "bg_light_yellow") return kLookFrame;
    if (startsWith(name, "paper_") || startsWith(name, "task_tab_")) return kLookPaper;
    // The sign-in day's VIP ribbon carries its caption in dark red.
    if (name == "sign_vip_mark") return kLookPaper;
    // "namebg": the ground of a name the code writes over it.
    const bool background = endsWith(name, "bg") || startsWith(name, "bg_") || endsWith(name, "_bg1") || endsWith(name, "_bg2");
    // The loading bar's end is the end of its groove.
    if (endsWith(name, "bar_bg") || name == "progress_bg" || name == "progress_end") return kLookTrough;
    if (startsWith(name, "quality_") || (contains(name, "frame") && !background) ||
        (contains(name, "select") && !background && !startsWith(name, "tab_")) || contains(name, "highlight"))
        return kLookFrame;
    if ((startsWith(name, "progress_") && !background && name != "progress_end" && name != "progress_glow") ||
        endsWith(name, "_fill") || endsWith(name, "_bar") || contains(name, "_progress_"))
        return kLookBar;
    if (background) return kLookPanel;
    if (startsWith(name, "btn") || startsWith(name, "tab_")) return kLookButton;
    return kLookTile;
}
