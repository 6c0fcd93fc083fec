// The chores' steps in the player's words: a short Chinese name for every
// state of every ring driver ("打开地图", "交给下一个任务"), so the status line
// and the stuck warning say where a chore stands without a state number.
#pragma once

#include <cstdint>
#include <string_view>

#include "chores/ring_table.h"

namespace tasks {

// The name of `state` of driver `id`: its step's name, "交给下一个任务" for a
// hand-over, "空闲" for the idle state, "未开始" for 0, "未知步骤" for a state
// the driver's table does not hold.
std::string_view StateName(DriverId id, int32_t state);

// The name of a step routine, or "" when the table has none.
std::string_view StepName(StepRoutine step);

}  // namespace tasks
