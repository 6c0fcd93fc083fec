// The colours the game draws its labels in, by name. The chores ask for a
// label in one of these; a label in another colour is another label.
#pragma once

#include "game/colour.h"

namespace game::palette {

// A cool-down that has run out: the way in is open ("竞技冷却", "强化冷却", "训练").
inline constexpr Colour kOpenGreen = Colour::Rgb(68, 255, 85);
// A cool-down still running ("强化冷却").
inline constexpr Colour kCoolingRed = Colour::Rgb(241, 63, 83);
// A control that acts now ("升级", "升级贝里", "占领", "是", "确定").
inline constexpr Colour kActionOrange = Colour::Rgb(255, 185, 50);
// A control with nothing to do ("升级").
inline constexpr Colour kIdleGrey = Colour::Rgb(195, 195, 195);
// The durations' "小时".
inline constexpr Colour kHoursMagenta = Colour::Rgb(255, 0, 174);

// The pale yellow of the town's and the map's names ("主船", "资源") and the
// one of list entries ("订", "轻松训练"). After the mask they are one colour,
// but the game's player draws a text field's channels one lower, and 136
// drawn as 135 masks apart from 136 while 137 drawn as 136 does not, so a
// search for the first also tries the drawn colour and one for the second
// needs no second try. Each keeps the value its labels are given.
inline constexpr Colour kTownYellow = Colour::Rgb(255, 237, 136);
inline constexpr Colour kEntryYellow = Colour::Rgb(255, 237, 137);

// The training modes' names, "轻松训练" .. "地狱训练", from the mildest.
inline constexpr Colour kModeYellow = Colour::Rgb(255, 246, 0);
inline constexpr Colour kModeAmber = Colour::Rgb(255, 168, 0);
inline constexpr Colour kModeOrange = Colour::Rgb(255, 102, 0);
inline constexpr Colour kModeScarlet = Colour::Rgb(255, 42, 0);

}  // namespace game::palette
