// The set of platform services handed to the program's logic.
#pragma once

namespace platform {

class TimeThreads;
class Sound;
class HotKeys;
class Desktop;
class Tray;

struct Services {
  TimeThreads* time = nullptr;
  Sound* sound = nullptr;
  HotKeys* hotkeys = nullptr;
  Desktop* desktop = nullptr;
  Tray* tray = nullptr;
};

}  // namespace platform
