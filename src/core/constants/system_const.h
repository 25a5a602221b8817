#pragma once

#include <array>
#include <cstdint>

#include "core/constants/const_map.h"
#include "core/events/event.h"

/// Constants that many features read.
namespace jade::SystemConst {

// Separators in the texts of packets and tables

inline constexpr char BLANK = ' ';
inline constexpr char VERTICAL = '|';
inline constexpr char HYPHEN = '-';
inline constexpr char ASTERISK = '*';
inline constexpr char EQUAL = '=';
inline constexpr char COMMA = ',';

inline constexpr auto BLANK_STRING = "";
inline constexpr auto KEY_ESC = "\x1b";
inline constexpr auto KEY_BACKSPACE = "\b";

/// Stands for the NPC of a task that is accepted or handed in without one.
inline constexpr uint64_t NPCID_FARAWAY = 5;

/// The application went to the background (true) or came back (false).
inline constexpr Event<bool> ONAPPLICATION_PAUSE{"onapplication_pause"};

// Flags of a hit's result

inline constexpr int BATTLE_NONE = 0;
inline constexpr int BATTLE_DODGE = 1;
inline constexpr int BATTLE_INGOERDEF = 2;
inline constexpr int BATTLE_CRIT = 4;
inline constexpr int BATTLE_FATAL = 8;
inline constexpr int BATTLE_PARRY = 16;
inline constexpr int BATTLE_SUPRESS = 32;
inline constexpr int BATTLE_ADDBLOOD = 64;
inline constexpr int BATTLE_IMMUNE = 128;
inline constexpr int BATTLE_LUCK = 256;
inline constexpr int BATTLE_DOUBLEDMG = 512;
inline constexpr int BATTLE_CLIENT = 1024;
inline constexpr int BATTLE_CLIENT_LIFE = 2048;
inline constexpr int BATTLE_REBOUND = 65536;

/// A hit shows only the first of these flags that it carries.
inline constexpr std::array BATTLE_TYPE_PRIORITY{BATTLE_SUPRESS,   BATTLE_REBOUND, BATTLE_CRIT,      BATTLE_PARRY,
                                                 BATTLE_INGOERDEF, BATTLE_FATAL,   BATTLE_DOUBLEDMG, BATTLE_DODGE};

// Flags of what the hero gained

inline constexpr int PROPS_EXP = 1;
inline constexpr int PROPS_MONEY2 = 2;
inline constexpr int PROPS_REIKI = 4;
inline constexpr int PROPS_ATK = 8;
inline constexpr int PROPS_DEF = 16;
inline constexpr int PROPS_LIFE = 32;
inline constexpr int PROPS_HIT = 64;
inline constexpr int PROPS_DODGE = 128;
inline constexpr int PROPS_CRITPERCENT = 256;
inline constexpr int PROPS_CRITTENACITY = 512;
inline constexpr int PROPS_LOVE_VALUE = 1024;
inline constexpr int PROPS_SPAR = 2048;

// Colours, as six hex digits

/// By item colour.
inline constexpr std::array SYSTEM_COLOR_STRING{"ffffff", "6bff1b", "0ab7ff", "a524ff", "ff8916", "fff22a",
                                                "fff22a", "ff3838", "ff3838", "6bff1b", "8f8f8f"};
/// By the rank of a random property of equipment.
inline constexpr std::array PROPERTY_RANDOM_COLOR{"5C5C5C", "0099ff", "ff00ff", "ff6600", "ffff00"};
/// By dungeon difficulty - 1.
inline constexpr std::array DUPLICATE_DIFFICULT_COLOR{"6bff1b", "0ab7ff", "a524ff", "ff8916", "fff22a", "ff3838"};

inline constexpr int COLOR_STATE_VALUE_NONE = 0;
inline constexpr int COLOR_STATE_VALUE_YELLOW = 1;
inline constexpr int COLOR_STATE_VALUE_RED = 100;
inline constexpr int TO_RED_PKVALUE = 100;
/// The colour of a player's name, by colour state.
inline constexpr auto ROLE_NAME_COLORS = constMap<int, const char*>({
    {COLOR_STATE_VALUE_NONE, "FFF8E9"},
    {COLOR_STATE_VALUE_YELLOW, "FF8916"},
    {COLOR_STATE_VALUE_RED, "FF3838"},
});

// Shader names

inline constexpr auto SHADER_STANDARD = "Tavel/Mesh/MeshStandard";
inline constexpr auto SHADER_STANDARD_Alpha_Test_Origin = "Tavel/Mesh/MeshStandarAlphaTest";
inline constexpr auto SHADER_STANDARD_Alpha_Test = "Tavel/Mesh/MeshStandarAlphaTestR";
inline constexpr auto SHADER_MAP_NORMAL = "Tavel/Map/StandardAndShadow";
inline constexpr auto SHADER_MAP_TRANSPORT = "Tavel/Map/MapTransport";
inline constexpr auto SHADER_UV_MOVE = "Tavel/UVMove";

// Sprites of the floating combat texts

inline constexpr auto REMOVE = "remove";
inline constexpr auto ADD = "add";
inline constexpr auto YELLOWADD = "yellowadd";
inline constexpr auto GREENADD = "greenadd";
inline constexpr auto GREEN = "green";
inline constexpr auto YELLOW = "yellow";
inline constexpr auto OTHER = "other";
inline constexpr auto CRIT = "crit";
inline constexpr auto DODGE = "dodge";
inline constexpr auto DOUBLEDMG = "doubledmg";
inline constexpr auto IMMUNE = "immune";
inline constexpr auto EXP = "exp";
inline constexpr auto MONEY = "money";
inline constexpr auto PROP_ATK = "prop_atk";
inline constexpr auto PROP_DEF = "prop_def";
inline constexpr auto PROP_LIFE = "prop_life";
inline constexpr auto PROP_HIT = "prop_hit";
inline constexpr auto PROP_DODGE = "prop_dodge";
inline constexpr auto PROP_CRIT = "prop_crit";
inline constexpr auto PROP_CRITTENACITY = "prop_critenacity";
inline constexpr auto GODWEAPON = "godweapon";
inline constexpr auto PET = "pet";

// Movement and skills

inline constexpr int MAGICSORT_ALWAYS = 8;
inline constexpr int MOVE_BUFF_NEW_PLAYER_ADD_SPEED = 20;
inline constexpr int MOVE_BUFF_IN_LEVEL = 41;
inline constexpr int SPEED_FATOR_WALK = 150;
inline constexpr int SPEED_FATOR_RUN = 255;
inline constexpr int SPEED_MONSTER_WALK = 250;
inline constexpr int SPEED_FATOR_PET_WALK = 180;
inline constexpr int SPEED_FATOR_PET_RUN = 275;
inline constexpr int USE_PILL_CD_TIME = 5;

// Levels, and delays in milliseconds

/// Up to this level an idle hero goes on with the main task by itself.
inline constexpr int AUTO_TASK_LEVEL = 39;
/// Up to this level map changes are reported as action points.
inline constexpr int reportChangeMapActionLevel = 40;
inline constexpr int ATTR_ACTIVATION_PANEL_SHOW_TIME = 3000;
inline constexpr int UPDATE_BATTERY_VALUE_DELAY_TIME = 10000;
inline constexpr int UPDATE_NETWORK_TYPE_DELAY_TIME = 1000;
/// The screen dims after this long without a touch.
inline constexpr int AUTO_SET_BRIGHTNESS_TIME = 180000;
/// By profession: how long role creation waits before it plays the start animation.
inline constexpr auto DELAY_PLAY_TIMES = constMap<int, int>({{1, 1620}, {2, 1800}, {3, 3000}, {4, 1500}});

// States in the server list

inline constexpr int SERVER_STATE_NORMAL = 1;
inline constexpr int SERVER_STATE_NEW = 2;
inline constexpr int SERVER_STATE_MAINTENANCE = 3;
inline constexpr int SERVER_STATE_RECOMMENDATION = 4;
inline constexpr int SERVER_STATE_COMMING_SOON = 5;

}  // namespace jade::SystemConst
