// Windows and posted input messages: the target of every click and key the
// program sends. Messages use the Windows numbering (WM_LBUTTONDOWN ...) and
// parameter layout, so the input logic is written once for every platform.
// Windows are known by opaque handles; 0 is no window. Every implementation
// is safe for concurrent use from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using WindowHandle = uint64_t;

struct Point {
  int32_t x = 0, y = 0;
};

// The message numbers the program posts.
enum Message : uint32_t {
  kKeyDown = 0x0100, kKeyUp = 0x0101, kChar = 0x0102, kSysKeyDown = 0x0104, kSysKeyUp = 0x0105,
  kSetSelection = 0x00B1, kPaste = 0x0302,
  kMouseMove = 0x0200, kLButtonDown = 0x0201, kLButtonUp = 0x0202, kLButtonDblClk = 0x0203,
  kRButtonDown = 0x0204, kRButtonUp = 0x0205, kRButtonDblClk = 0x0206,
  kMButtonDown = 0x0207, kMButtonUp = 0x0208, kMButtonDblClk = 0x0209, kMouseWheel = 0x020A,
};

// A thread's table of key states, one byte per virtual-key code: bit 7 = down, bit 0 = toggled.
using KeyStateTable = std::array<uint8_t, 256>;

class Windows {
 public:
  virtual ~Windows() = default;

  // Whether `w` is a window that still exists.
  virtual bool Exists(WindowHandle w) = 0;

  // The window tree. Top-level windows front to back; the descendants of a
  // window depth first, each parent before its children. A window that is
  // gone has an empty title and class and parent 0.
  virtual std::vector<WindowHandle> TopLevelWindows() = 0;
  virtual std::vector<WindowHandle> Descendants(WindowHandle w) = 0;
  virtual std::string Title(WindowHandle w) = 0;
  virtual std::string ClassName(WindowHandle w) = 0;
  virtual WindowHandle Parent(WindowHandle w) = 0;

  // Queues a message for `w` and returns at once. A message to 0 or to a
  // window that is gone is lost silently. While the calling thread is joined
  // to `w`, its key-state table is what `w` sees as the keyboard's state.
  virtual void Post(WindowHandle w, uint32_t message, uint64_t wparam, int64_t lparam) = 0;

  // Joins the calling thread's input state to that of the thread owning `w`;
  // false when there is nothing to join (w = 0, gone, or owned by the caller).
  virtual bool JoinInput(WindowHandle w) = 0;
  // Undoes JoinInput for the same window.
  virtual void PartInput(WindowHandle w) = 0;

  // The calling thread's key-state table.
  virtual KeyStateTable KeyState() = 0;
  virtual void SetKeyState(const KeyStateTable& table) = 0;

  // The scan code of virtual-key `vk` in the calling thread's keyboard layout; 0 if none.
  virtual uint8_t ScanCode(uint32_t vk) = 0;

  // The real pointer: its position on the screen, or in `w`'s client
  // coordinates when w != 0; and moving it (screen coordinates).
  virtual Point CursorPosition(WindowHandle w) = 0;
  virtual void SetCursorPosition(Point screen) = 0;

  // Puts `utf8` on the system clipboard as plain text.
  virtual void SetClipboardText(const std::string& utf8) = 0;
};

}  // namespace platform
