#include "input/background_input.h"

#include <algorithm>
#include <cstdlib>

#include "input/key_codes.h"
#include "platform/gbk.h"

namespace input {
namespace {

constexpr uint64_t kMkLButton = 0x0001, kMkRButton = 0x0002, kMkShift = 0x0004,
                   kMkControl = 0x0008, kMkMButton = 0x0010;
constexpr uint8_t kVkShift = 0x10, kVkControl = 0x11, kVkMenu = 0x12;
constexpr int32_t kSettle = 2;  // ms after every posted operation

int64_t LParam(uint32_t value) { return static_cast<int32_t>(value); }
int64_t LParam(const Point& at) { return LParam(PointLParam(at.x, at.y)); }

constexpr ButtonMessages kLeftButton{platform::kLButtonDown, platform::kLButtonUp,
                                     platform::kLButtonDblClk, kMkLButton};
constexpr ButtonMessages kRightButton{platform::kRButtonDown, platform::kRButtonUp,
                                      platform::kRButtonDblClk, kMkRButton};
constexpr ButtonMessages kMiddleButton{platform::kMButtonDown, platform::kMButtonUp,
                                       platform::kMButtonDblClk, kMkMButton};

}  // namespace

// Joins the target's input state, puts the modifiers into the calling
// thread's key-state table for the messages posted meanwhile, and on leaving
// clears Alt, Ctrl and Shift again and parts the input states.
class BackgroundInput::Bracket {
 public:
  enum class KeyChange { None, Down, Up };

  Bracket(platform::Windows& windows, WindowHandle w)
      : windows_(windows), w_(w), joined_(w != 0 && windows.JoinInput(w)) {}
  Bracket(const Bracket&) = delete;
  Bracket& operator=(const Bracket&) = delete;
  ~Bracket() {
    platform::KeyStateTable table = windows_.KeyState();
    table[kVkMenu] = table[kVkControl] = table[kVkShift] = 0;
    windows_.SetKeyState(table);
    if (joined_) windows_.PartInput(w_);
  }

  // Writes the modifiers (and a key's own byte) into the key-state table and
  // returns the modifier flags of a mouse message's wParam.
  uint64_t Prepare(int modifiers, int key = -1, KeyChange change = KeyChange::None) {
    platform::KeyStateTable table = windows_.KeyState();
    table[kVkMenu] = (modifiers & kAlt) ? 0x81 : 0;
    table[kVkControl] = (modifiers & kCtrl) ? 0x81 : 0;
    table[kVkShift] = (modifiers & kShift) ? 0x81 : 0;
    if (key >= 0 && key <= 255) {
      if (change == KeyChange::Down) table[key] = static_cast<uint8_t>((table[key] | 0x80) ^ 0x01);
      if (change == KeyChange::Up) table[key] = static_cast<uint8_t>(table[key] & ~0x80);
    }
    windows_.SetKeyState(table);
    return ((modifiers & kCtrl) ? kMkControl : 0) | ((modifiers & kShift) ? kMkShift : 0);
  }

 private:
  platform::Windows& windows_;
  WindowHandle w_;
  bool joined_;
};

void BackgroundInput::Wait(int32_t ms) {
  time_.YieldAtIdlePriority();
  time_.Sleep(ms);
  time_.DispatchEvents();
}

void BackgroundInput::CursorPosition(WindowHandle w, Point* out) {
  *out = windows_.CursorPosition(w);
}

void BackgroundInput::MoveTo(WindowHandle w, const Point& at) {
  if (w != 0) {
    MouseMove(w, at, 0);
  } else {
    windows_.SetCursorPosition(at);
  }
}

void BackgroundInput::MouseMove(WindowHandle w, const Point& at, int state) {
  Bracket bracket(windows_, w);
  uint64_t wparam = bracket.Prepare(state & (kAlt | kCtrl | kShift));
  if (state & kLeftHeld) wparam |= kMkLButton;
  if (state & kRightHeld) wparam |= kMkRButton;
  if (state & kMiddleHeld) wparam |= kMkMButton;
  windows_.Post(w, platform::kMouseMove, wparam, LParam(at));
  Wait(kSettle);
}

void BackgroundInput::SetButtonDelay(int32_t ms) { button_delay_ = std::max<int32_t>(ms, 1); }
void BackgroundInput::SetKeyDelay(int32_t ms) { key_delay_ = std::max<int32_t>(ms, 1); }

void BackgroundInput::Down(const ButtonMessages& b, WindowHandle w, const Point& at, int modifiers) {
  Bracket bracket(windows_, w);
  windows_.Post(w, b.down, b.flag | bracket.Prepare(modifiers), LParam(at));
  Wait(kSettle);
}

void BackgroundInput::Up(const ButtonMessages& b, WindowHandle w, const Point& at, int modifiers) {
  Bracket bracket(windows_, w);
  windows_.Post(w, b.up, bracket.Prepare(modifiers), LParam(at));
  Wait(kSettle);
}

void BackgroundInput::Click(const ButtonMessages& b, WindowHandle w, const Point& at, int modifiers) {
  Bracket bracket(windows_, w);
  windows_.Post(w, b.down, b.flag | bracket.Prepare(modifiers), LParam(at));
  Wait(button_delay_);
  windows_.Post(w, b.up, bracket.Prepare(modifiers), LParam(at));
  Wait(kSettle);
}

void BackgroundInput::DoubleClick(const ButtonMessages& b, WindowHandle w, const Point& at,
                                  int modifiers) {
  Bracket bracket(windows_, w);
  windows_.Post(w, b.down, b.flag | bracket.Prepare(modifiers), LParam(at));
  Wait(1);
  windows_.Post(w, b.up, bracket.Prepare(modifiers), LParam(at));
  Wait(button_delay_);
  windows_.Post(w, b.double_click, b.flag | bracket.Prepare(modifiers), LParam(at));
  Wait(1);
  windows_.Post(w, b.up, bracket.Prepare(modifiers), LParam(at));
  Wait(kSettle);
}

void BackgroundInput::LeftDown(WindowHandle w, const Point& at, int m) { Down(kLeftButton, w, at, m); }
void BackgroundInput::LeftUp(WindowHandle w, const Point& at, int m) { Up(kLeftButton, w, at, m); }
void BackgroundInput::LeftClick(WindowHandle w, const Point& at, int m) { Click(kLeftButton, w, at, m); }
void BackgroundInput::LeftDoubleClick(WindowHandle w, const Point& at, int m) {
  DoubleClick(kLeftButton, w, at, m);
}
void BackgroundInput::RightDown(WindowHandle w, const Point& at, int m) { Down(kRightButton, w, at, m); }
void BackgroundInput::RightUp(WindowHandle w, const Point& at, int m) { Up(kRightButton, w, at, m); }
void BackgroundInput::RightClick(WindowHandle w, const Point& at, int m) { Click(kRightButton, w, at, m); }
void BackgroundInput::RightDoubleClick(WindowHandle w, const Point& at, int m) {
  DoubleClick(kRightButton, w, at, m);
}
void BackgroundInput::MiddleDown(WindowHandle w, const Point& at, int m) { Down(kMiddleButton, w, at, m); }
void BackgroundInput::MiddleUp(WindowHandle w, const Point& at, int m) { Up(kMiddleButton, w, at, m); }
void BackgroundInput::MiddleClick(WindowHandle w, const Point& at, int m) {
  Click(kMiddleButton, w, at, m);
}
void BackgroundInput::MiddleDoubleClick(WindowHandle w, const Point& at, int m) {
  DoubleClick(kMiddleButton, w, at, m);
}

void BackgroundInput::Wheel(WindowHandle w, int notches, const Point& at, int modifiers) {
  Bracket bracket(windows_, w);
  const int32_t delta = notches > 0 ? -120 : 120;
  const uint64_t wparam = (static_cast<uint32_t>(delta) << 16) | bracket.Prepare(modifiers);
  for (int i = 0; i < std::abs(notches); ++i) windows_.Post(w, platform::kMouseWheel, wparam, LParam(at));
  Wait(kSettle);
}

void BackgroundInput::Key(WindowHandle w, int code, int modifiers, bool down, bool up) {
  const TranslatedKey key = TranslateKey(static_cast<uint32_t>(code));
  const int vk = static_cast<int>(key.vk);
  const bool alt = modifiers & kAlt;
  const uint8_t scan = windows_.ScanCode(key.vk);
  Bracket bracket(windows_, w);
  if (down) {
    bracket.Prepare(modifiers, vk, Bracket::KeyChange::Down);
    windows_.Post(w, alt ? platform::kSysKeyDown : platform::kKeyDown, key.vk,
                  LParam(KeyLParam(scan, key.extended, alt, false)));
    Wait(up ? key_delay_.load() : kSettle);
  }
  if (up) {
    bracket.Prepare(modifiers, vk, Bracket::KeyChange::Up);
    windows_.Post(w, alt ? platform::kSysKeyUp : platform::kKeyUp, key.vk,
                  LParam(KeyLParam(scan, key.extended, alt, true)));
    Wait(kSettle);
  }
}

void BackgroundInput::KeyDown(WindowHandle w, int vk, int m) { Key(w, vk, m, true, false); }
void BackgroundInput::KeyUp(WindowHandle w, int vk, int m) { Key(w, vk, m, false, true); }
void BackgroundInput::KeyPress(WindowHandle w, int vk, int m) { Key(w, vk, m, true, true); }

void BackgroundInput::PasteText(WindowHandle w, std::string_view utf8, int select_all) {
  if (!windows_.Exists(w)) return;
  windows_.SetClipboardText(std::string(utf8));
  if (select_all != 0) windows_.Post(w, platform::kSetSelection, 0, -1);
  windows_.Post(w, platform::kPaste, 0, 0);
}

void BackgroundInput::SendText(WindowHandle w, std::string_view utf8) {
  for (unsigned char byte : platform::Utf8ToGbk(utf8)) windows_.Post(w, platform::kChar, byte, 1);
}

}  // namespace input
