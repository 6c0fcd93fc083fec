#include "platform/qt/qt_key_map.h"

#include <Qt>

namespace platform::qt {

QtKey QtKeyFor(uint32_t vk, bool shift, bool keypad) {
  if (vk >= 0x41 && vk <= 0x5A) {
    const QChar c(static_cast<char16_t>(shift ? vk : vk + 0x20));
    return {Qt::Key_A + static_cast<int>(vk - 0x41), QString(c)};
  }
  if (vk >= 0x30 && vk <= 0x39) return {Qt::Key_0 + static_cast<int>(vk - 0x30), QString(QChar(char16_t(vk)))};
  if (vk >= 0x60 && vk <= 0x69) return {Qt::Key_0 + static_cast<int>(vk - 0x60), QString(QChar(char16_t('0' + vk - 0x60)))};
  if (vk >= 0x70 && vk <= 0x87) return {Qt::Key_F1 + static_cast<int>(vk - 0x70), {}};
  switch (vk) {
    case 0x08: return {Qt::Key_Backspace, QStringLiteral("\b")};
    case 0x09: return {Qt::Key_Tab, QStringLiteral("\t")};
    case 0x0D: return {keypad ? Qt::Key_Enter : Qt::Key_Return, QStringLiteral("\r")};
    case 0x10: return {Qt::Key_Shift, {}};
    case 0x11: return {Qt::Key_Control, {}};
    case 0x12: return {Qt::Key_Alt, {}};
    case 0x13: return {Qt::Key_Pause, {}};
    case 0x14: return {Qt::Key_CapsLock, {}};
    case 0x1B: return {Qt::Key_Escape, QStringLiteral("\x1b")};
    case 0x20: return {Qt::Key_Space, QStringLiteral(" ")};
    case 0x21: return {Qt::Key_PageUp, {}};
    case 0x22: return {Qt::Key_PageDown, {}};
    case 0x23: return {Qt::Key_End, {}};
    case 0x24: return {Qt::Key_Home, {}};
    case 0x25: return {Qt::Key_Left, {}};
    case 0x26: return {Qt::Key_Up, {}};
    case 0x27: return {Qt::Key_Right, {}};
    case 0x28: return {Qt::Key_Down, {}};
    case 0x2D: return {Qt::Key_Insert, {}};
    case 0x2E: return {Qt::Key_Delete, {}};
    case 0x6A: return {Qt::Key_Asterisk, QStringLiteral("*")};
    case 0x6B: return {Qt::Key_Plus, QStringLiteral("+")};
    case 0x6D: return {Qt::Key_Minus, QStringLiteral("-")};
    case 0x6E: return {Qt::Key_Period, QStringLiteral(".")};
    case 0x6F: return {Qt::Key_Slash, QStringLiteral("/")};
    case 0x90: return {Qt::Key_NumLock, {}};
    case 0x91: return {Qt::Key_ScrollLock, {}};
    default: return {};
  }
}

}  // namespace platform::qt
