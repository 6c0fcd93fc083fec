// Windows for tests: a set of window handles with client origins, a record of
// every posted message (with the virtual time and the modifiers the target
// saw), per-thread key-state tables, a pointer and a clipboard.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/time_threads.h"
#include "platform/windows.h"

namespace platform::memory {

struct PostedMessage {
  WindowHandle window;
  uint32_t message;
  uint64_t wparam;
  int64_t lparam;
  int64_t time;        // TickCount when posted
  bool delivered;      // false: window 0 or gone, the message was lost
  bool joined;         // the poster's input state was joined to the target's
  uint8_t alt, ctrl, shift;  // the poster's key-state bytes the target saw while joined
};

class RecordingWindows : public Windows {
 public:
  explicit RecordingWindows(TimeThreads* time = nullptr) : time_(time) {}

  // A window whose client area starts at `origin` on the screen; with a
  // parent it is a child window, else a top-level one (added at the back).
  void AddWindow(WindowHandle w, Point origin = {}, WindowHandle parent = 0,
                 const std::string& title = "", const std::string& class_name = "");
  void Destroy(WindowHandle w);

  bool Exists(WindowHandle w) override;
  std::vector<WindowHandle> TopLevelWindows() override;
  std::vector<WindowHandle> Descendants(WindowHandle w) override;
  std::string Title(WindowHandle w) override;
  std::string ClassName(WindowHandle w) override;
  WindowHandle Parent(WindowHandle w) override;
  void Post(WindowHandle w, uint32_t message, uint64_t wparam, int64_t lparam) override;
  bool JoinInput(WindowHandle w) override;
  void PartInput(WindowHandle w) override;
  KeyStateTable KeyState() override;
  void SetKeyState(const KeyStateTable& table) override;
  uint8_t ScanCode(uint32_t vk) override;
  Point CursorPosition(WindowHandle w) override;
  void SetCursorPosition(Point screen) override;
  void SetClipboardText(const std::string& utf8) override;

  std::vector<PostedMessage> Posted();
  // Forgets the messages recorded so far, so a long run's record stays bounded.
  void ClearPosted();
  std::string Clipboard();
  int Joins();
  int Parts();

 private:
  TimeThreads* time_;
  std::mutex mu_;
  struct Info {
    Point origin;
    WindowHandle parent = 0;
    std::string title, class_name;
  };
  void DescendantsLocked(WindowHandle w, std::vector<WindowHandle>* out);
  std::map<WindowHandle, Info> windows_;
  std::vector<WindowHandle> order_;  // creation order
  std::map<std::thread::id, KeyStateTable> key_states_;
  std::map<std::thread::id, WindowHandle> joined_;
  std::vector<PostedMessage> posted_;
  Point cursor_{};
  std::string clipboard_;
  int joins_ = 0, parts_ = 0;
};

}  // namespace platform::memory
