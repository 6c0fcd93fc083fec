// The equipment enhancement chore: four rows, one character each (its place
// in the partner list, the place of a piece of equipment, how many times).
// Each row's driver opens the enhancement window, selects the character and
// the equipment, and presses the enhance control until the row's count is
// reached or the red cool-down label shows; row 4 then closes what is open
// and hands over to training. One function per step serves every row.
#pragma once

#include "tasks/task_context.h"

namespace tasks {

// State 1 (all rows): a training room or event list open waits; the partner
// list open moves every row to 2; else the green "强化冷却" is clicked; with
// none of them the rows finish at once.
void EnhanceOpenList(TaskContext& ctx);
// State 2: the row's character clicked at its offset from "伙伴列表"; on to 3.
void EnhanceSelectCharacter(TaskContext& ctx);
// State 3: the row's piece of equipment clicked; on to 4.
void EnhanceSelectEquipment(TaskContext& ctx);
// State 4, every tick: a confirmation box closed, or the red cool-down or the
// row's count finishes the row, or the enhance control pressed and counted.
void Enhance(TaskContext& ctx);

}  // namespace tasks
