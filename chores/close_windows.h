// The close-open-windows step: Escape, then every close picture found is
// clicked. It ends the arena, enhancement row 4 and training row 6, and
// afterwards sends those three drivers to their hand-over, whichever ran it;
// the gold mine's renew mode also runs it beside itself when it gives up.
#pragma once

#include "ring/task_context.h"

namespace tasks {

// The close pictures, in the order they are searched.
inline constexpr const char* kClosePictures[] = {"CloseButton", "CloseButtonLit", "CloseMark4",
                                                 "CloseMark3",  "CloseMark1",     "CloseMark2"};

void CloseOpenWindows(TaskContext& ctx);

}  // namespace tasks
