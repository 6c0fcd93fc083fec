#include "shell/search_words.h"

#include <cstdio>

namespace shell {
namespace {

struct PictureNote {
  const char* name;
  const char* what;
};

// Every catalog picture, what it shows and which chore looks for it.
constexpr PictureNote kPictureNotes[] = {
    {"TimerMark0005", "续矿倒计时 00:05（绿色）"},
    {"TimerMark0004", "续矿倒计时 00:04（绿色）"},
    {"TimerMarkZero", "倒计时 00:00:00（浅蓝色）"},
    {"MapGrindMark1", "刷图：怪物身上的青色竖条"},
    {"MapGrindMark2", "刷图：怪物身上的青白色碎片"},
    {"MapGrindMark3", "刷图：较长的青色竖条"},
    {"CloseMark1", "窗口关闭按钮上的黄色碎片"},
    {"CloseMark2", "窗口关闭按钮上的黄色碎片（宽）"},
    {"CloseMark3", "窗口关闭按钮上的深色碎片"},
    {"CloseMark4", "窗口关闭按钮上的黄色碎片（白底）"},
    {"CloseButton", "关闭按钮（红底白叉）"},
    {"CloseButtonLit", "鼠标移上时的关闭按钮（橙色）"},
    {"AdventureMark1", "历练：黄褐色竖条（继续航行）"},
    {"AdventureMark2", "历练：蓝色横条"},
    {"TreasureMark1", "寻宝：金色边框左上角"},
    {"TreasureMark2", "寻宝：金色边框右下角"},
    {"TreasureMark3", "寻宝：蓝灰色碎片"},
    {"TreasureMark4", "寻宝：浅蓝灰色碎片"},
    {"TreasureMark5", "寻宝：黄色按钮左上角"},
    {"TreasureMark6", "寻宝：黄色按钮右下角"},
    {"ZeroDigitMark1", "船舱：浅底上的棕色数字 0"},
    {"ZeroDigitMark2", "船舱：浅底上的棕色数字 0（另一种）"},
    {"MineMarkYellow", "金矿地图上的黄矿标记"},
    {"MineMarkGreen", "金矿地图上的绿矿标记"},
    {"MineMarkRed", "金矿地图上的红矿标记"},
    {"UnownedMineMark", "金矿：无人占领的矿（蓝色竖条）"},
    {"OrderMark1", "下单：米色碎片"},
    {"OrderMark2", "下单：米绿色碎片"},
    {"OrderMark3", "下单：淡黄色竖条"},
    {"OrderMark4", "下单：淡黄色竖条（另一种）"},
    {"NowMark", "活动：绿色“立即”按钮"},
    {"EventFrameMark", "活动：棕边深色方框"},
    {"EventEntryMark1", "活动入口：青色碎片"},
    {"EventEntryMark2", "活动入口：灰青色碎片"},
    {"BanquetMark1", "宴会：橙棕色横条"},
    {"BanquetMark2", "宴会：金色横条"},
};

}  // namespace

std::string ColourWords(int32_t colour) {
  if (colour < 0) return "任意单色";
  return std::to_string(colour & 0xFF) + "," + std::to_string((colour >> 8) & 0xFF) + "," +
         std::to_string((colour >> 16) & 0xFF);
}

std::string OrderWords(int order) {
  switch (order) {
    case 1: return "从上往下";
    case 2: return "从下往上";
    case 3: return "从左往右";
    case 4: return "从右往左";
    case 5: return "由外向内";
  }
  return "顺序 " + std::to_string(order);
}

std::string KindWords(std::string_view kind) {
  if (kind == "label") return "文字";
  if (kind == "text") return "现场文字";
  if (kind == "picture") return "图片";
  if (kind == "glyphs") return "字形";
  return std::string(kind);
}

std::string DescribeSearchInWords(const screen::SearchRecord& r) {
  char head[32];
  std::snprintf(head, sizeof head, "%02d:%02d:%02d ", r.when.hour, r.when.minute, r.when.second);
  std::string line = head + KindWords(r.kind) + " " + r.name;
  if (r.kind != "picture") line += " 颜色 " + ColourWords(r.colour);
  line += " 区域 " + std::to_string(r.region.x) + "," + std::to_string(r.region.y) + " " +
          std::to_string(r.region.width) + "×" + std::to_string(r.region.height) + " " + OrderWords(r.order);
  line += r.found ? " 找到于 " + std::to_string(r.found->x) + "," + std::to_string(r.found->y) : " 未找到";
  char took[32];
  std::snprintf(took, sizeof took, " %.2f 毫秒", r.took_ms);
  line += took;
  if (!r.capture_id) line += "（没有截图）";
  return line;
}

std::string CheckLineInWords(const screen::CheckResult& r) {
  const char* kind = r.kind == screen::CheckResult::Label ? "文字" : r.kind == screen::CheckResult::GlyphPicture ? "字形" : "图片";
  std::string line = std::string(kind) + " " + r.name;
  return line + (r.found ? " 找到于 " + std::to_string(r.x) + "," + std::to_string(r.y) : " 未找到");
}

std::string_view PictureDescription(std::string_view name) {
  for (const PictureNote& note : kPictureNotes)
    if (name == note.name) return note.what;
  return "";
}

}  // namespace shell
