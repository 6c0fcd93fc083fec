#include "panel/memory_panel.h"

#include "panel/unit_values.h"

namespace panel {

MemoryPanel::MemoryPanel() {
  for (const UnitSpec& entry : Units()) {
    Unit u;
    u.entry = &entry;
    u.checked = entry.selected;
    u.text = entry.caption;
    for (const char* item : entry.items) u.items.emplace_back(item);
    if (entry.kind == UnitKind::PageControl) u.selection = 0;
    units_.emplace(entry.name, std::move(u));
  }
}

MemoryPanel::Unit* MemoryPanel::Find(std::string_view unit) {
  auto it = units_.find(unit);
  return it == units_.end() ? nullptr : &it->second;
}

bool MemoryPanel::Checked(std::string_view unit) {
  std::lock_guard lock(mu_);
  Unit* u = Find(unit);
  return u && u->checked;
}

void MemoryPanel::SelectRadioLocked(Unit& u, bool on) {
  if (on && u.entry->kind == UnitKind::Radio) {
    for (auto& [name, other] : units_) {
      if (other.entry->kind == UnitKind::Radio && std::string_view(other.entry->parent) == u.entry->parent)
        other.checked = false;
    }
  }
  u.checked = on;
}

void MemoryPanel::SetChecked(std::string_view unit, bool on) {
  std::lock_guard lock(mu_);
  if (Unit* u = Find(unit)) SelectRadioLocked(*u, on);
}

int MemoryPanel::Selection(std::string_view unit) {
  std::lock_guard lock(mu_);
  Unit* u = Find(unit);
  return u ? u->selection : -1;
}

void MemoryPanel::SetSelection(std::string_view unit, int index) {
  std::lock_guard lock(mu_);
  Unit* u = Find(unit);
  if (!u) return;
  const int count = u->entry->kind == UnitKind::PageControl ? static_cast<int>(Pages().size())
                                                           : static_cast<int>(u->items.size());
  u->selection = ClampSelection(index, count);
}

std::vector<std::string> MemoryPanel::Items(std::string_view unit) {
  std::lock_guard lock(mu_);
  Unit* u = Find(unit);
  return u ? u->items : std::vector<std::string>{};
}

int MemoryPanel::ItemCount(std::string_view unit) {
  std::lock_guard lock(mu_);
  Unit* u = Find(unit);
  return u ? static_cast<int>(u->items.size()) : 0;
}

void MemoryPanel::SetItems(std::string_view unit, const std::vector<std::string>& items) {
  std::lock_guard lock(mu_);
  if (Unit* u = Find(unit)) {
    u->items = items;
    u->selection = -1;
  }
}

void MemoryPanel::AddItem(std::string_view unit, const std::string& item) {
  std::lock_guard lock(mu_);
  if (Unit* u = Find(unit)) u->items.push_back(item);
}

std::string MemoryPanel::Text(std::string_view unit) {
  std::lock_guard lock(mu_);
  Unit* u = Find(unit);
  if (!u) return {};
  if (u->entry->kind == UnitKind::Combo) return u->selection >= 0 ? u->items[u->selection] : "";
  return u->text;
}

void MemoryPanel::SetText(std::string_view unit, const std::string& text) {
  std::lock_guard lock(mu_);
  if (Unit* u = Find(unit)) u->text = text;
}

std::string MemoryPanel::LinkTarget(std::string_view unit) {
  std::lock_guard lock(mu_);
  Unit* u = Find(unit);
  return u ? u->target : std::string{};
}

void MemoryPanel::SetLinkTarget(std::string_view unit, const std::string& url) {
  std::lock_guard lock(mu_);
  if (Unit* u = Find(unit)) u->target = url;
}

int MemoryPanel::TimerInterval(std::string_view unit) {
  std::lock_guard lock(mu_);
  Unit* u = Find(unit);
  return u ? u->interval : 0;
}

void MemoryPanel::SetTimerInterval(std::string_view unit, int ms) {
  std::lock_guard lock(mu_);
  if (Unit* u = Find(unit)) u->interval = ms < 0 ? 0 : ms;
}

bool MemoryPanel::Enabled(std::string_view unit) {
  std::lock_guard lock(mu_);
  Unit* u = Find(unit);
  return u && u->enabled;
}

void MemoryPanel::SetEnabled(std::string_view unit, bool on) {
  std::lock_guard lock(mu_);
  if (Unit* u = Find(unit)) u->enabled = on;
}

void MemoryPanel::OnEvent(std::string_view unit, std::function<void()> handler) {
  std::lock_guard lock(mu_);
  if (Unit* u = Find(unit)) u->handler = std::move(handler);
}

void MemoryPanel::Click(std::string_view unit) {
  {
    std::lock_guard lock(mu_);
    Unit* u = Find(unit);
    if (!u || !u->enabled) return;
    if (u->entry->kind == UnitKind::CheckBox) u->checked = !u->checked;
    if (u->entry->kind == UnitKind::Radio) SelectRadioLocked(*u, true);
  }
  RunHandler(unit);
}

void MemoryPanel::RunHandler(std::string_view unit) {
  std::function<void()> handler;
  {
    std::lock_guard lock(mu_);
    if (Unit* u = Find(unit)) handler = u->handler;
  }
  if (handler) handler();
}

}  // namespace panel
