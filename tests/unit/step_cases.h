// One step of a chore against composed frames, as a table of cases: each
// case sets the screen shown and the game's counters, starts the chore's
// state variable at the step's state, runs the step once, and checks the
// state it left and the items its clicks hit. A chore test is its table.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "composed_game.h"
#include "rig.h"

namespace testing_rig {

using ComposedRig = RigOf<scenes::ComposedGame>;

struct StepCase {
  std::string screen;                                      // the screen shown
  std::vector<std::pair<std::string, int>> counters = {};  // the game's counters set first
  int32_t state;                                           // the chore's state after the step
  std::vector<std::string> hits;                           // what the step's clicks hit, in order
  std::string scene = "";                                  // the case's own scene lines
  std::optional<std::vector<std::string>> lines = {};      // the log lines it wrote, when checked
  // What a case may set beyond its table: combo boxes' selections, the row
  // whose driver runs the step (a chore of rows), and a step of its own with
  // the state it starts in (a table of several steps).
  std::vector<std::pair<std::string, int>> selections = {};
  int row = 0;
  int32_t from = 0;
  void (*step)(tasks::TaskContext&) = nullptr;
};

// Where and what a table of step cases runs: the scene files and the case's
// own scene lines, the state variable and the state it starts in, the step.
// `prepare` readies the panel before each step, `check` looks further after it.
struct StepUnderTest {
  std::vector<std::string> scenes;
  std::string extra = "";
  tasks::StateField state = nullptr;
  int32_t from = 0;
  void (*step)(tasks::TaskContext&) = nullptr;
  int row = 0;
  std::function<void(ComposedRig&)> prepare = {};
  std::function<void(ComposedRig&, const StepCase&)> check = {};
  // A chore of rows: each row's state variable, from row 1; a case's `row` picks its driver.
  std::vector<tasks::StateField> rows = {};
};

inline void RunStepCases(const StepUnderTest& under, std::span<const StepCase> cases) {
  for (const StepCase& c : cases) {
    std::string trace = c.screen + c.scene;
    for (const auto& [name, value] : c.counters) trace += " " + name + "=" + std::to_string(value);
    for (const auto& [unit, index] : c.selections) trace += " " + unit + ":" + std::to_string(index);
    if (c.row != 0) trace += " row " + std::to_string(c.row);
    if (c.step) trace += " from " + std::to_string(c.from);
    SCOPED_TRACE(trace);
    const tasks::StateField state = c.row != 0 ? under.rows.at(c.row - 1) : under.state;
    ComposedRig rig(under.scenes, under.extra + c.scene);
    rig.game.Show(c.screen);
    for (const auto& [name, value] : c.counters) rig.game.SetCounter(name, value);
    for (const auto& [unit, index] : c.selections) rig.panel.SetSelection(unit, index);
    if (under.prepare) under.prepare(rig);
    state(rig.states) = c.step ? c.from : under.from;
    auto ctx = rig.Context(state, c.row != 0 ? c.row : under.row);
    (c.step ? c.step : under.step)(ctx);
    EXPECT_EQ(state(rig.states), c.state);
    EXPECT_EQ(rig.game.Hits(), c.hits);
    if (c.lines) {
      EXPECT_EQ(rig.Actions(), *c.lines);
    }
    if (under.check) under.check(rig, c);
  }
}

}  // namespace testing_rig
