// The control panel's unit vocabulary: every unit's name, kind, caption or
// items, initial state and place. Both the real window and the in-memory panel
// used by tests are built from this one table.
#pragma once

#include <span>
#include <string_view>

namespace panel {

enum class UnitKind {
  GroupBox, Label, Button, CheckBox, Radio, Combo, Edit, ListBox, Timer,
  PageControl, PictureBox, DrawingBoard, WebView, Hyperlink,
};

struct UnitSpec {
  const char* name;
  UnitKind kind;
  // The containing unit, a page caption of 高级选择夹1, or "" for the window.
  const char* parent;
  // Caption, or the initial text of an edit box.
  const char* caption;
  std::span<const char* const> items = {};
  bool selected = false;  // radio buttons: initially selected
  // Place in the parent's grid; timers have no place (row -1).
  int row = -1, col = 0, col_span = 1, row_span = 1;
  // A fixed width in pixels for short number fields; 0 = as wide as the layout gives.
  int width = 0;
};

// The window's title and initial geometry.
inline constexpr const char* kPanelTitle = "晨帆辅助系列_热血海贼王V2.0";
inline constexpr int kPanelLeft = 50, kPanelTop = 50, kPanelWidth = 555, kPanelHeight = 503;

// The page control and its pages, in order.
inline constexpr const char* kPageControl = "高级选择夹1";
std::span<const char* const> Pages();

// Every unit, containers before what they contain.
std::span<const UnitSpec> Units();

// The entry for `name`, or nullptr.
const UnitSpec* FindUnit(std::string_view name);

std::string_view KindName(UnitKind kind);

}  // namespace panel
