#include "ring/ring_spec.h"

#include <algorithm>

namespace tasks {

const Chore* RingTable::ChoreOf(const DriverSpec& driver) const {
  for (const Chore* chore : ring_) {
    for (const DriverSpec& d : chore->drivers)
      if (&d == &driver) return chore;
  }
  return nullptr;
}

const HandOverRule* RingTable::FindHandOver(const DriverSpec& from, int32_t at) const {
  const Chore* chore = ChoreOf(from);
  if (!chore) return nullptr;
  for (const HandOverRule& rule : chore->hand_overs)
    if (rule.from == &from && rule.at == at) return &rule;
  return nullptr;
}

const Chore& RingTable::After(const Chore& chore) const {
  const auto it = std::find(ring_.begin(), ring_.end(), &chore);
  return it == ring_.end() || it + 1 == ring_.end() ? First() : **(it + 1);
}

std::vector<const DriverSpec*> RingTable::Drivers() const {
  std::vector<const DriverSpec*> out;
  for (const Chore* chore : ring_)
    for (const DriverSpec& d : chore->drivers) out.push_back(&d);
  return out;
}

std::string DriverTitle(const RingTable& ring, const DriverSpec& driver) {
  if (driver.title) return driver.title;
  const Chore* chore = ring.ChoreOf(driver);
  const std::string name = chore ? chore->name : driver.name;
  return driver.row == 0 ? name : name + " 第" + std::to_string(driver.row) + "行";
}

std::string_view StateName(const DriverSpec& driver, int32_t state) {
  if (state == 0) return "未开始";
  for (const StateEntry& entry : driver.states) {
    if (entry.state != state) continue;
    switch (entry.role) {
      case StateRole::HandOver: return "交给下一个任务";
      case StateRole::Idle: return "空闲";
      case StateRole::Step: return entry.name ? entry.name : "未知步骤";
    }
  }
  return "未知步骤";
}

std::vector<game::CatalogLabel> LabelsOf(const RingTable& ring) {
  std::vector<game::CatalogLabel> out;
  auto add = [&out](std::span<const Chore* const> chores) {
    for (const Chore* chore : chores) {
      for (const Target& t : chore->targets) {
        if (t.kind != Target::Label) continue;
        const bool known = std::any_of(out.begin(), out.end(),
                                       [&t](const game::CatalogLabel& l) { return l.text == t.name; });
        if (!known) out.push_back({t.name, t.height});
      }
    }
  };
  add(ring.Chores());
  add(ring.Beside());
  return out;
}

}  // namespace tasks
