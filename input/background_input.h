// Background input: mouse, keyboard and character messages posted to a window
// at client coordinates, as a real click or key stroke would produce them,
// without moving the real pointer or bringing the window to the front.
// One object is shared by every thread of the program; it holds only the two
// delays, so concurrent calls need no lock (their messages may interleave).
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "platform/time_threads.h"
#include "platform/windows.h"

namespace input {

using platform::Point;
using platform::WindowHandle;

// Modifier mask bits of every button and key operation.
enum Modifier : int { kAlt = 1, kCtrl = 2, kShift = 4 };
// Extra bits of MouseMove's state mask: buttons held during the move.
enum HeldButton : int { kLeftHeld = 8, kRightHeld = 16, kMiddleHeld = 32 };

// The messages of one mouse button.
struct ButtonMessages {
  uint32_t down, up, double_click;
  uint64_t flag;  // its wParam flag on down messages
};

class BackgroundInput {
 public:
  BackgroundInput(platform::Windows& windows, platform::TimeThreads& time)
      : windows_(windows), time_(time) {}

  // The real pointer in `w`'s client coordinates (the screen's when w = 0).
  void CursorPosition(WindowHandle w, Point* out);
  // w != 0: a pointer move posted to `w`; w = 0: moves the real pointer.
  void MoveTo(WindowHandle w, const Point& at);
  void MouseMove(WindowHandle w, const Point& at, int state);

  // Delays in ms between down and up (and between the clicks of a double
  // click) and between key down and key up; never below 1.
  void SetButtonDelay(int32_t ms);
  void SetKeyDelay(int32_t ms);
  int32_t ButtonDelay() const { return button_delay_; }
  int32_t KeyDelay() const { return key_delay_; }

  void LeftDown(WindowHandle w, const Point& at, int modifiers);
  void LeftUp(WindowHandle w, const Point& at, int modifiers);
  void LeftClick(WindowHandle w, const Point& at, int modifiers);
  void LeftDoubleClick(WindowHandle w, const Point& at, int modifiers);
  void RightDown(WindowHandle w, const Point& at, int modifiers);
  void RightUp(WindowHandle w, const Point& at, int modifiers);
  void RightClick(WindowHandle w, const Point& at, int modifiers);
  void RightDoubleClick(WindowHandle w, const Point& at, int modifiers);
  void MiddleDown(WindowHandle w, const Point& at, int modifiers);
  void MiddleUp(WindowHandle w, const Point& at, int modifiers);
  void MiddleClick(WindowHandle w, const Point& at, int modifiers);
  void MiddleDoubleClick(WindowHandle w, const Point& at, int modifiers);
  // notches > 0 turns towards the user (delta -120 each), otherwise away (+120).
  void Wheel(WindowHandle w, int notches, const Point& at, int modifiers);

  // `vk` is a Windows virtual-key code; 0x0E, 0x89..0x8C and 0x3A..0x3E stand
  // for keypad variants (see key_codes.h).
  void KeyDown(WindowHandle w, int vk, int modifiers);
  void KeyUp(WindowHandle w, int vk, int modifiers);
  void KeyPress(WindowHandle w, int vk, int modifiers);
  // Only when `w` exists: the text onto the clipboard, select all when asked,
  // then paste.
  void PasteText(WindowHandle w, std::string_view utf8, int select_all);
  // One character message per byte of the text in GBK (a Chinese character is
  // two, lead byte first); no waits.
  void SendText(WindowHandle w, std::string_view utf8);

 private:
  class Bracket;

  void Down(const ButtonMessages& b, WindowHandle w, const Point& at, int modifiers);
  void Up(const ButtonMessages& b, WindowHandle w, const Point& at, int modifiers);
  void Click(const ButtonMessages& b, WindowHandle w, const Point& at, int modifiers);
  void DoubleClick(const ButtonMessages& b, WindowHandle w, const Point& at, int modifiers);
  void Key(WindowHandle w, int vk, int modifiers, bool down, bool up);
  void Wait(int32_t ms);

  platform::Windows& windows_;
  platform::TimeThreads& time_;
  std::atomic<int32_t> button_delay_{1};
  std::atomic<int32_t> key_delay_{1};
};

}  // namespace input
