// The close-open-windows step shared by the arena, enhancement and training
// chores: Escape, then every close picture found is clicked; afterwards the
// three drivers that use it are sent to their hand-over.
#pragma once

#include "tasks/task_context.h"

namespace tasks {

// The close pictures, in the order they are searched.
inline constexpr const char* kClosePictures[] = {"CloseButton", "CloseButtonLit", "CloseMark4",
                                                 "CloseMark3",  "CloseMark1",     "CloseMark2"};

void CloseOpenWindows(TaskContext& ctx);

}  // namespace tasks
