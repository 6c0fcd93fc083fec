// The chore kit: the few moves every chore's steps are made of. A step finds
// a label text or a picture (in a colour, a region and a scan order), clicks
// at a fixed offset from what it found, takes the first of several searches,
// picks an offset from a table by a radio unit or a combo box's selection,
// and applies the panel's "times" limits. Chores name their targets, offsets
// and units as tables and walk them with these functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "game/colour.h"
#include "game/palette.h"
#include "recognition/scan_order.h"
#include "ring/chore_states.h"
#include "ring/step_table.h"
#include "ring/target.h"
#include "ring/task_context.h"

namespace tasks {

namespace palette = game::palette;
using recognition::ScanOrder;
using recognition::kBottomUp;
using recognition::kLeftRight;
using recognition::kRightLeft;
using recognition::kRings;
using recognition::kTopDown;

inline constexpr int kEscapeKey = 27;

// Where a search looks: the screen's size from (1, 1), or the game window's
// size from (1, 1) grown by (dw, dh) (the "W-228, H-10" regions), scanned in
// `order`; a band lower down starts (dx, dy) further on.
struct Where {
  enum Base { Screen, GameWindow };
  Base base = Screen;
  int dw = 0, dh = 0;
  ScanOrder order = kBottomUp;
  int dx = 0, dy = 0;
};

inline constexpr Where kScreen{};
// The game window's size from (1, 1), rows bottom to top.
inline constexpr Where kGameWindow{Where::GameWindow};
constexpr Where InGameWindow(int dw = 0, int dh = 0, ScanOrder order = kBottomUp) {
  return {Where::GameWindow, dw, dh, order};
}
constexpr Where OnScreen(ScanOrder order) { return {Where::Screen, 0, 0, order}; }
// The game window's region from (x, y), its size grown by (dw, dh): the band
// (1, 411, W-1, H-411) is InGameWindowAt(1, 411, -1, -411).
constexpr Where InGameWindowAt(int x, int y, int dw, int dh, ScanOrder order = kBottomUp) {
  return {Where::GameWindow, dw, dh, order, x - 1, y - 1};
}

// The same region scanned in another order.
constexpr Where Scanned(Where where, ScanOrder order) {
  where.order = order;
  return where;
}

SearchRegion RegionOf(TaskContext& ctx, const Where& where);

// The point where `target` was found (a label's reported point, a picture's centre).
std::optional<GamePoint> Find(TaskContext& ctx, const Target& target, const Where& where = kScreen);

constexpr GamePoint Plus(GamePoint at, GamePoint offset) { return {at.x + offset.x, at.y + offset.y}; }

// Finds `target` and clicks at the found point plus `offset`; whether it was found.
bool ClickFound(TaskContext& ctx, const Target& target, GamePoint offset = {},
                const Where& where = kScreen);

// Finds `target` and double-clicks at the found point plus `offset`; whether it was found.
bool DoubleClickFound(TaskContext& ctx, const Target& target, GamePoint offset = {},
                      const Where& where = kScreen);

// Clicks each of `targets` that is found, searched one after the other in the
// given order (a click may change what the next search sees); how many were
// clicked.
size_t ClickEachFound(TaskContext& ctx, std::span<const Target> targets, const Where& where = kScreen);

// The first of `targets` found, searched one after the other in the given
// order: its index and point.
struct FirstFound {
  size_t index;
  GamePoint at;
};
std::optional<FirstFound> FindFirst(TaskContext& ctx, std::span<const Target> targets,
                                    const Where& where = kScreen);
// The same for catalogued label texts and glyph pictures, all searched in one
// capture of the whole of `where`'s base (screen or game window), each within
// `where`'s region of it: what is seen together was on screen together.
std::optional<FirstFound> FindFirstInOneCapture(TaskContext& ctx, std::span<const Target> targets,
                                                const Where& where);

// A window a chore works in, known by `open` (its title or a control of it):
// kOpen when that is seen; else its way in is clicked where found
// (kOpening: the next tick sees it open); kNoWayIn when neither shows.
enum class WindowSeen { kOpen, kOpening, kNoWayIn };
WindowSeen OpenWindow(TaskContext& ctx, const Target& open, const Target& way_in, const Where& where = kScreen);

// A radio unit and the offset it selects.
struct RadioOffset {
  const char* radio;
  GamePoint offset;
};
// The offset of the first selected radio unit of `choices`; (0, 0) when none is.
GamePoint OffsetByRadio(TaskContext& ctx, std::span<const RadioOffset> choices);

// The entry at `index` of a table indexed by a combo box's selection;
// `none` for no selection (-1) or an index past the table.
template <class T>
T TableAt(std::span<const T> table, int index, T none = T{}) {
  if (index < 0 || static_cast<size_t>(index) >= table.size()) return none;
  return table[static_cast<size_t>(index)];
}
// The same as a pointer into the table; nullptr for an index outside it.
template <class T, size_t N>
const T* EntryAt(const T (&table)[N], int index) {
  return index >= 0 && static_cast<size_t>(index) < N ? &table[index] : nullptr;
}
inline GamePoint OffsetAt(std::span<const GamePoint> table, int index) { return TableAt(table, index); }
// The same, reading the selection of `combo`.
GamePoint OffsetBySelection(TaskContext& ctx, const char* combo, std::span<const GamePoint> table);

// The panel's "times" rule: `done` has come up to the number in the text
// `limit` (an empty or non-numeric text counts as 0).
bool LimitReached(double done, std::string_view limit);

// Counting to a limit and moving on. Reached: the count so far has come up
// to `limit`; if so it starts again from 0. Counted: one more counted first.
// A step that counts and then looks uses Counted, one that looks before it
// counts uses Reached; either way the chore moves on when it says true.
bool Reached(Counter& count, int32_t limit);
bool Counted(Counter& count, int32_t limit);
// Reached by the panel's "times" rule, against the number in the text `limit`.
bool Reached(Counter& count, std::string_view limit);

// Adds one to a counter kept for the whole process and shows the new value
// as decimal text in the label unit `shown_in`; the new value.
int32_t CountInto(TaskContext& ctx, Counter& counter, const char* shown_in);

// The state variable of the driver that runs the step.
inline StateVariable& OwnState(TaskContext& ctx) { return ctx.state(ctx.states); }

// A chore of several drivers keeps a table of rows, one per driver, each
// naming its state variable in `state`. RowOf: the row whose driver runs the
// step (ctx.row, from 1); nullptr for a step no row started.
template <class Row, size_t N>
const Row* RowOf(const TaskContext& ctx, const Row (&rows)[N]) {
  return EntryAt(rows, ctx.row - 1);
}
// Every row's state variable moved to `state` (a step that acts for the
// whole chore, such as opening its window, moves them all).
template <class Row, size_t N, class State>
void AllRows(TaskContext& ctx, const Row (&rows)[N], State state) {
  for (const Row& row : rows) Go(row.state(ctx.states), state);
}
// Every row's state variable moved to the state its row names in `each`.
template <class Row, size_t N, class State>
void AllRows(TaskContext& ctx, const Row (&rows)[N], State Row::*each) {
  for (const Row& row : rows) Go(row.state(ctx.states), row.*each);
}

// A table of rows one per state of a routine several states share: the row
// whose `state` is `state`; nullptr when none is. A row that serves several
// routines names its state for each in a field of its own: `which` picks it.
template <class Row, size_t N, class State>
const Row* RowAt(const Row (&rows)[N], State state, State Row::*which = &Row::state) {
  for (const Row& row : rows)
    if (row.*which == state) return &row;
  return nullptr;
}

// The step of one state made of a routine several states share, each state
// picking its own row of the chore's table: `StepAt<CabinNextPlaceAt, CabinStep::kToPlace2>`.
template <auto kRoutine, auto kState>
void StepAt(TaskContext& ctx) {
  kRoutine(ctx, kState);
}

// Starts `step` on a thread of its own, not waited for (a step that closes
// what is open while the chore goes on).
void StartStep(TaskContext& ctx, StepRoutine step);

// A line of the run in the activity log, indented under its time stamp.
inline void LogLine(TaskContext& ctx, std::string_view text) { ctx.log.Log(Indented(text)); }

// A chore's step counters count within one run of the chore. Its driver
// clears them when it starts (the `fresh` routine of its table row), so a run
// stopped or parked halfway carries no count into the next lap.
inline void ClearCounters(std::initializer_list<Counter*> counters) {
  for (Counter* c : counters) *c = 0;
}

// A chore outside the ring taking it over: PauseChain parks the running ring
// driver in its idle state (it ticks and starts nothing), ResumeChain makes it
// hand over to the next chore at its next tick. The park holds until the
// release or a stop of the ring: it is written again every 500 ms, sooner
// than a successor's first tick, so a driver caught in the middle of its
// hand-over, and training row 6 (whose idle value is its hand-over), leave
// at most the next chore started and parked at once.
void PauseChain(TaskContext& ctx);
void ResumeChain(TaskContext& ctx);

}  // namespace tasks
