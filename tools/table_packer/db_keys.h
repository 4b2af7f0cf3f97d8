/*
 * Gives the code that fills the tables one place for the worksheets' headings. The text of a
 * constant has to agree with the heading in the sheet, while its C++ name matters just to the code
 * that uses it.
 */
#pragma once

// The names of the worksheets' columns. Those with braces are formats.
namespace Ostrel::DBKeys {

inline constexpr char id[] = "id";
inline constexpr char name[] = "name";
inline constexpr char item_type[] = "item_type";
inline constexpr char ui_path[] = "ui_path";
inline constexpr char price[] = "price";
inline constexpr char sale[] = "sale";
inline constexpr char star[] = "star";
inline constexpr char number[] = "number";
inline constexpr char stats_type[] = "stats_type";
inline constexpr char math_type[] = "math_type";
inline constexpr char pack_type[] = "pack_type";
// Cells here and under rewards2 hold lists in the form that Cell::Rewards reads, such as "[Coin,
// 300; Car, 1, 18]".
inline constexpr char rewards[] = "rewards";
inline constexpr char rewards2[] = "rewards2";
inline constexpr char iap_id[] = "iap_id";
inline constexpr char quest_type[] = "quest_type";
inline constexpr char max_count[] = "max_count";
inline constexpr char exp[] = "exp";
inline constexpr char group_id[] = "group_id";
inline constexpr char unlock_type[] = "unlock_type";
inline constexpr char mission_type[] = "mission_type";
inline constexpr char car_type[] = "car_type";
inline constexpr char handling[] = "handling";
inline constexpr char max_speed[] = "max_speed";
inline constexpr char acceleration[] = "acceleration";
inline constexpr char name_in_atlas[] = "name_in_atlas";
inline constexpr char level_unlock[] = "level_unlock";
inline constexpr char max_star[] = "max_star";
inline constexpr char wheel_scale[] = "wheel_scale";
inline constexpr char material_id[] = "material_id";
inline constexpr char material_type[] = "material_type";
inline constexpr char show_in_garage[] = "show_in_garage";
inline constexpr char rarity_type[] = "rarity_type";
inline constexpr char color[] = "color";
inline constexpr char wheel_id[] = "wheel_id";
inline constexpr char percent[] = "percent";
inline constexpr char is_special[] = "is_special";
// ReadLadder puts in 1 to 48, so the headings run from "column_1" to "column_48".
inline constexpr char column[] = "column_{0}";
// The day in this and the next two runs from 1 to DB_7DayMission::kDays, which makes the first
// heading "day_1_count".
inline constexpr char day_count[] = "day_{0}_count";
inline constexpr char day_exp[] = "day_{0}_exp";
inline constexpr char day_coin[] = "day_{0}_coin";

// Not a column: what a price or ladder cell holds when it has no value.
inline constexpr char empty[] = "empty";

}  // namespace Ostrel::DBKeys
