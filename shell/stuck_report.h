// A report of a chore that stopped moving, for the player or a developer to
// read later: a folder "stuck-2026-12-13T05-20-01" in the state folder with
// the last captures of the game surface (capture-N.bmp, oldest first), what
// was searched in them since the chore stopped moving (searches.txt), the
// last log lines (log.txt) and what was stuck (summary.txt).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/time_threads.h"
#include "screen/search_history.h"

namespace shell {

// The folder written, or "" when nothing could be written (the reason on
// standard error). searches.txt holds the history's records from `since_ms`
// on (the clock's TickCount when the chore last moved).
std::string WriteStuckReport(const std::string& state_dir, const platform::LocalTime& now,
                             const std::string& summary, const screen::SearchHistory* history,
                             const std::vector<std::string>& log_lines, int64_t since_ms = 0);

}  // namespace shell
