#pragma once

#include "engine/base/math.h"

namespace jade {

namespace GuideConst {

// A guide row's "type"
inline constexpr int GUIDE_TYPE_TASK_MAIN_QUICK_ACCEPT = 1;
inline constexpr int GUIDE_TYPE_TASK_DIALOG_ACCEPT = 2;
inline constexpr int GUIDE_TYPE_EQUIP_EXTRANCTION = 3;
inline constexpr int GUIDE_TYPE_DREAMBOSS = 4;
inline constexpr int GUIDE_TYPE_DAILYDUPLICATE = 5;
inline constexpr int GUIDE_TYPE_RIDE_AUTO_UPGRAND = 6;
inline constexpr int GUIDE_TYPE_SKILL_AUTO_UPGRAND = 7;
inline constexpr int GUIDE_TYPE_SKILL_USE_FIREST = 8;
inline constexpr int GUIDE_TYPE_BRANCH_TASK_FAIRY_ISLAND = 9;
inline constexpr int GUIDE_TYPE_LOOP_TASK_ROOT = 10;

// Where a hotspot lies. Only LAYER_TYPE_DIALOG and LAYER_TYPE_MAIN_SCENE change what the pointer does.
inline constexpr int LAYER_TYPE_SCENE_BOTTOM_RIGHT = 1;
inline constexpr int LAYER_TYPE_SCENE_TOP = 2;
inline constexpr int LAYER_TYPE_SCENE_TOP_RIGHT = 3;
inline constexpr int LAYER_TYPE_SCENE_TASK = 4;
inline constexpr int LAYER_TYPE_DIALOG = 5;  ///< In the dialog of the guide's "funid", which has to be open.
inline constexpr int LAYER_TYPE_SCENE_SKILL_USE = 6;
inline constexpr int LAYER_TYPE_SCENE_OTHER = 7;
inline constexpr int LAYER_TYPE_MAIN_SCENE = 8;  ///< On the bare main screen: all dialogs are closed for it.

// The way that the arrow points. The two of a pair look the same.
inline constexpr int DIR_TYPE_LEFT_UP = 0;
inline constexpr int DIR_TYPE_LEFT_DOWN = 1;
inline constexpr int DIR_TYPE_TOP_R = 2;
inline constexpr int DIR_TYPE_TOP_L = 3;
inline constexpr int DIR_TYPE_RIGHT_UP = 4;
inline constexpr int DIR_TYPE_RIGHT_DOWN = 5;
inline constexpr int DIR_TYPE_BOTTOM_R = 6;
inline constexpr int DIR_TYPE_BOTTOM_L = 7;

// Where the middle of the tip stands for the hotspots that have no widget, from the middle of the screen
/// Over the mount dialog's auto button.
inline constexpr Vec3 POS_RIDE_AUTO_UPLEVEL_BTN{670, -222, 0};
/// Over the first card's challenge button, in the daily dungeons' layout.
inline constexpr Vec3 POS_CLG_DAILY_DUP_BTN{-640, -280, 0};
/// Over the dreamland boss panel's challenge button.
inline constexpr Vec3 POS_CLG_BOSS_BTN_CLG{700, -265, 0};
inline constexpr Vec3 POS_CLG_BOSS_TOGGLE_DREAMBOSS{-490, 235, 0};
inline constexpr Vec3 POS_ADDITION_EQUIP_BTN{335, -265, 0};
inline constexpr Vec3 POS_SKILL_UPLEVEL_BTN{30, -270, 0};
inline constexpr Vec3 POS_DIALOG_CLOSE_BTN{520, 490, 0};

// The ids of the hotspots
/// Is never completed, so a list of steps that holds it stops there.
inline constexpr auto DLG_CLOSE_BUTTON = "dlg_close_button";
inline constexpr auto TASK_MAIN_QUICK_ACCEPT = "task_main_quick_accept";
inline constexpr auto TASK_DIALOG_ACCEPT = "task_dialog_accept";
inline constexpr auto EQUIP_TRANS_TO_MAIN_ICON = "equip_trans_to_main_icon_part";
inline constexpr auto EQUIP_MAIN_ICON = "equip_main_icon";
inline constexpr auto EQUIP_BTN_ADDITION = "equip_btn_addition";
inline constexpr auto EQUIP_DLG_CLOSE_BUTTON = "equip_dlg_close_button";
inline constexpr auto EQUIP_TRANS_TO_SKILL_USE = "equip_trans_to_skill_use";
inline constexpr auto EQUIP_GO_ON_TASK = "equip_go_on_task";
inline constexpr auto CHALLENGE_BOSS_MAIN_ICON = "challenge_boss_main_icon";
inline constexpr auto CHALLENGE_BOSS_TOGGLE_DREAMBOSS = "challenge_boss_toggle_dreamboss";
inline constexpr auto CHALLENGE_BOSS_BTN_CHALLENGE = "challenge_boss_btn_challenge";
inline constexpr auto CHALLENGE_BOSS_EXIT = "challenge_boss_exit";
inline constexpr auto QUVARDEN_MAIN_ICON = "quvarden_main_icon";
inline constexpr auto QUVARDEN_BTN_CHALLENGE_DAILYDUPLICATE = "quvarden_btn_challenge_dailyduplicate";
inline constexpr auto RIDE_TRANS_TO_MAIN_ICON = "ride_trans_to_main_icon_part";
inline constexpr auto RIDE_MAIN_ICON = "ride_main_icon";
inline constexpr auto RIDE_BTN_AUTO_UPGRAND = "ride_btn_auto_upgrand";
inline constexpr auto RIDE_DLG_CLOSE_BUTTON = "ride_dlg_close_button";
inline constexpr auto RIDE_TRANS_TO_SKILL_USE = "ride_trans_to_skill_use";
inline constexpr auto RIDE_GO_ON_TASK = "ride_go_on_task";
inline constexpr auto SKILL_TRANS_TO_MAIN_ICON = "skill_trans_to_main_icon_part";
inline constexpr auto SKILL_MAIN_ICON = "skill_main_icon";
inline constexpr auto SKILL_AUTO_UPGRAND = "skill_auto_upgrand";
inline constexpr auto SKILL_DLG_CLOSE_BUTTON = "skill_dlg_close_button";
inline constexpr auto SKILL_TRANS_TO_SKILL_USE = "skill_trans_to_skill_use";
inline constexpr auto SKILL_GO_ON_TASK = "skill_go_on_task";
inline constexpr auto SKILL_USE_FIRST = "skill_use_first";
inline constexpr auto BRANCH_TASK_FAIRY_ISLAND_BUTTON = "branch_task_fairy_island_button";
inline constexpr auto FAIRY_ISLAND_CHALLENGE_BUTTON = "fairy_island_challenge_button";
inline constexpr auto LOOP_TASK_ROOT = "loop_task_root";

}  // namespace GuideConst

/// The tips of the hotspots.
namespace GuideStrings {

inline constexpr auto DLG_CLOSE = "点击关闭界面";
inline constexpr auto TRANS_TO_MAIN_ICON = "点击切换功能界面";
inline constexpr auto TRANS_TO_SKILL_USE = "点击切回主界面";
inline constexpr auto GO_ON_TASK = "点击寻路继续任务";
inline constexpr auto BRANCH_TASK_FIARY_ISLAND_STEP_1 = "支线奖励大量经验";
inline constexpr auto BRANCH_TASK_FAIRY_ISLAND_GO_ON = "继续点击";
inline constexpr auto BRANCH_TASK_FAIRY_ISLANG_STEP_2 = "点击挑战";
inline constexpr auto RIDE_AUTO_UPGRAND_STEP_1 = "点击这里打开坐骑";
inline constexpr auto RIDE_AUTO_UPGRAND_STEP_2 = "点击这里自动进阶";
inline constexpr auto EQUIP_EXTRANCTION_STEP_1 = "点击查看锻造界面";
inline constexpr auto EQUIP_EXTRANCTION_STEP_5 = "点击追加装备";
inline constexpr auto CHALLENGE_BOSS_DREAMLANE_STEP_1 = "点击这里挑战BOSS";
inline constexpr auto CHALLENGE_BOSS_DREAMLANE_STEP_2 = "点击个人";
inline constexpr auto CHALLENGE_BOSS_DREAMLANE_STEP_3 = "点击挑战";
inline constexpr auto CHALLENGE_BOSS_DREAMLANE_STEP_4 = "点击离开";
inline constexpr auto QUVARDEN_DAILYDUPLICATE_STEP_1 = "点击打开副本";
inline constexpr auto QUVARDEN_DAILYDUPLICATE_STEP_2 = "点击前往仙岛秘境";
inline constexpr auto QUVARDEN_DAILYDUPLICATE_STEP_3 = "点击挑战";
inline constexpr auto TASK_ACCEPT = "点击进行任务寻路";
inline constexpr auto TASK_CONTINUE = "继续任务";
inline constexpr auto SKILL_AUTO_UPGRAND_STEP_1 = "点击这里打开技能";
inline constexpr auto SKILL_AUTO_UPGRAND_STEP_2 = "点击这里一键升级";
inline constexpr auto SKILL_USE_FIRST = "点击释放技能";
inline constexpr auto STR_RIDE_UPLEVEL_STEP_1 = "开始坐骑进阶";
inline constexpr auto STR_SKILL_UPLEVEL_STEP_1 = "开始技能升级";
inline constexpr auto STR_LOOP_TASK_ROOT = "继续任务升级";

}  // namespace GuideStrings

}  // namespace jade
