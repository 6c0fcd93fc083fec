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
  std::string screen;                                // the screen shown
  std::vector<std::pair<std::string, int>> counters;  // the game's counters set first
  int32_t state;                                     // the chore's state after the step
  std::vector<std::string> hits;                     // what the step's clicks hit, in order
  std::string scene = "";                            // the case's own scene lines
  std::optional<std::vector<std::string>> lines = {};  // the log lines it wrote, when checked
};

// Where and what a table of step cases runs: the scene files and the case's
// own scene lines, the state variable and the state it starts in, the step.
// `prepare` readies the panel before each step, `check` looks further after it.
struct StepUnderTest {
  std::vector<std::string> scenes;
  std::string extra = "";
  tasks::StateField state;
  int32_t from;
  void (*step)(tasks::TaskContext&);
  int row = 0;
  std::function<void(ComposedRig&)> prepare = {};
  std::function<void(ComposedRig&, const StepCase&)> check = {};
};

inline void RunStepCases(const StepUnderTest& under, std::span<const StepCase> cases) {
  for (const StepCase& c : cases) {
    std::string trace = c.screen + c.scene;
    for (const auto& [name, value] : c.counters) trace += " " + name + "=" + std::to_string(value);
    SCOPED_TRACE(trace);
    ComposedRig rig(under.scenes, under.extra + c.scene);
    rig.game.Show(c.screen);
    for (const auto& [name, value] : c.counters) rig.game.SetCounter(name, value);
    if (under.prepare) under.prepare(rig);
    rig.states.*under.state = under.from;
    auto ctx = rig.Context(under.state, under.row);
    under.step(ctx);
    EXPECT_EQ(rig.states.*under.state, c.state);
    EXPECT_EQ(rig.game.Hits(), c.hits);
    if (c.lines) {
      EXPECT_EQ(rig.Actions(), *c.lines);
    }
    if (under.check) under.check(rig, c);
  }
}

}  // namespace testing_rig
