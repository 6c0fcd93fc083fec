#include "panel/unit_table.h"

#include <array>

namespace panel {
namespace {

using K = UnitKind;

constexpr const char* kPageNames[] = {"竞技类", "强化", "伙伴训练", "科技", "挂机",
                                      "活动", "刷图", "其他功能", "辅助说明"};

constexpr const char* kPlaces[] = {"1排1", "1排2", "2排1", "2排2", "3排1",
                                   "3排2", "4排1", "4排2", "5排1", "5排2"};
constexpr std::span<const char* const> kCharacterPlaces{kPlaces, 10};
constexpr std::span<const char* const> kEquipmentPlaces{kPlaces, 8};
constexpr const char* kTrainModes[] = {"轻松训练", "普通训练", "加强训练", "噩梦训练", "地狱训练"};
constexpr const char* kTrainHours[] = {"1小时", "4小时", "8小时", "24小时", "48小时", "72小时"};
constexpr const char* kResearch[] = {"物理攻击", "物理防御", "必杀攻击", "必杀防御",
                                     "魔法攻击", "魔法防御", "生命"};
constexpr const char* kMineColours[] = {"黄矿", "绿矿", "红矿"};

constexpr const char* kChatText = "晨帆辅助—成就免费的好辅助";
constexpr const char* kHowTo =
    "说明:\n1：在平台登录那里输入你玩的平台地址点GO\n2：进入游戏后如果辅助没有激活请点下重新激活\n"
    "3：根据自己的需要设置辅助";

// clang-format off
const UnitSpec kUnits[] = {
  // The window outside the page control.
  {"分组框14", K::GroupBox, "", "", {}, false, 0, 0},
  {"画板1", K::DrawingBoard, "分组框14", "", {}, false, 0, 0},
  {"超文本浏览框1", K::WebView, "画板1", "", {}, false, 0, 0},
  {"高级选择夹1", K::PageControl, "", "", {}, false, 1, 0},
  {"列表框1", K::ListBox, "", "", {}, false, 2, 0},
  {"图片框21", K::PictureBox, "", "", {}, false, 3, 0},
  {"超级链接框6", K::Hyperlink, "图片框21", "晨帆辅助", {}, false, 0, 0},
  {"超级链接框5", K::Hyperlink, "图片框21", "辅助公告", {}, false, 0, 1},

  // Page 竞技类.
  {"时钟1", K::Timer, "竞技类", ""},
  {"分组框3", K::GroupBox, "竞技类", "游戏平台登录", {}, false, 0, 0},
  {"标签7", K::Label, "分组框3", "平台地址：", {}, false, 0, 0},
  {"编辑框5", K::Edit, "分组框3", "", {}, false, 0, 1, 2},
  {"按钮2", K::Button, "分组框3", "GO", {}, false, 0, 3},
  {"单选框1", K::Radio, "分组框3", "浏览器大小 1024*768", {}, true, 1, 0, 2},
  {"单选框2", K::Radio, "分组框3", "浏览器大小 1366*768", {}, false, 1, 2, 2},
  {"选择框19", K::CheckBox, "分组框3", "保存地址", {}, false, 2, 0, 2},
  {"按钮18", K::Button, "分组框3", "读取保存地址", {}, false, 2, 2, 2},
  {"分组框2", K::GroupBox, "竞技类", "选择激活窗口", {}, false, 0, 1},
  {"组合框1", K::Combo, "分组框2", "", {}, false, 0, 0, 2},
  {"标签3", K::Label, "分组框2", "游戏窗口认证_宽：", {}, false, 1, 0},
  {"标签4", K::Label, "分组框2", "0", {}, false, 1, 1},
  {"标签2", K::Label, "分组框2", "游戏窗口认证_高：", {}, false, 2, 0},
  {"标签6", K::Label, "分组框2", "0", {}, false, 2, 1},
  {"按钮5", K::Button, "分组框2", "重新激活辅助", {}, false, 3, 0, 2},
  {"按钮3", K::Button, "分组框2", "测试是否激活", {}, false, 4, 0, 2},
  {"分组框1", K::GroupBox, "竞技类", "竞技场", {}, false, 1, 0, 2},
  {"选择框2", K::CheckBox, "分组框1", "开启竞技", {}, false, 0, 0},
  {"单选框7", K::Radio, "分组框1", "最低级开始", {}, true, 0, 1},
  {"单选框8", K::Radio, "分组框1", "最高级开始", {}, false, 0, 2},
  {"标签29", K::Label, "分组框1", "已经竞技", {}, false, 0, 3},
  {"标签32", K::Label, "分组框1", "0", {}, false, 0, 4},
  {"选择框17", K::CheckBox, "分组框1", "是否需要记次运行", {}, false, 1, 0, 2},
  {"编辑框18", K::Edit, "分组框1", "", {}, false, 1, 2, 1, 1, 48},
  {"标签50", K::Label, "分组框1", "次后停止", {}, false, 1, 3, 2},

  // Page 强化.
  {"分组框7", K::GroupBox, "强化", "强化说明：次数如果设置0的话就会跳过强化", {}, false, 0, 0},
  {"选择框1", K::CheckBox, "分组框7", "开启强化", {}, false, 0, 0, 2},
  {"标签8", K::Label, "分组框7", "人物选择1", {}, false, 1, 0},
  {"组合框2", K::Combo, "分组框7", "", kCharacterPlaces, false, 1, 1},
  {"标签9", K::Label, "分组框7", "装备选择", {}, false, 1, 2},
  {"组合框3", K::Combo, "分组框7", "", kEquipmentPlaces, false, 1, 3},
  {"标签10", K::Label, "分组框7", "强化次数", {}, false, 1, 4},
  {"编辑框10", K::Edit, "分组框7", "", {}, false, 1, 5, 1, 1, 48},
  {"标签11", K::Label, "分组框7", "次 已强化：", {}, false, 1, 6},
  {"标签24", K::Label, "分组框7", "", {}, false, 1, 7},
  {"标签15", K::Label, "分组框7", "人物选择2", {}, false, 2, 0},
  {"组合框5", K::Combo, "分组框7", "", kCharacterPlaces, false, 2, 1},
  {"标签12", K::Label, "分组框7", "装备选择", {}, false, 2, 2},
  {"组合框4", K::Combo, "分组框7", "", kEquipmentPlaces, false, 2, 3},
  {"标签13", K::Label, "分组框7", "强化次数", {}, false, 2, 4},
  {"编辑框6", K::Edit, "分组框7", "", {}, false, 2, 5, 1, 1, 48},
  {"标签14", K::Label, "分组框7", "次 已强化：", {}, false, 2, 6},
  {"标签16", K::Label, "分组框7", "", {}, false, 2, 7},
  {"标签19", K::Label, "分组框7", "人物选择3", {}, false, 3, 0},
  {"组合框7", K::Combo, "分组框7", "", kCharacterPlaces, false, 3, 1},
  {"标签17", K::Label, "分组框7", "装备选择", {}, false, 3, 2},
  {"组合框6", K::Combo, "分组框7", "", kEquipmentPlaces, false, 3, 3},
  {"标签18", K::Label, "分组框7", "强化次数", {}, false, 3, 4},
  {"编辑框7", K::Edit, "分组框7", "", {}, false, 3, 5, 1, 1, 48},
  {"标签20", K::Label, "分组框7", "次 已强化：", {}, false, 3, 6},
  {"标签25", K::Label, "分组框7", "", {}, false, 3, 7},
  {"标签23", K::Label, "分组框7", "人物选择4", {}, false, 4, 0},
  {"组合框9", K::Combo, "分组框7", "", kCharacterPlaces, false, 4, 1},
  {"标签21", K::Label, "分组框7", "装备选择", {}, false, 4, 2},
  {"组合框8", K::Combo, "分组框7", "", kEquipmentPlaces, false, 4, 3},
  {"标签22", K::Label, "分组框7", "强化次数", {}, false, 4, 4},
  {"编辑框8", K::Edit, "分组框7", "", {}, false, 4, 5, 1, 1, 48},
  {"标签26", K::Label, "分组框7", "次 已强化：", {}, false, 4, 6},
  {"标签27", K::Label, "分组框7", "", {}, false, 4, 7},

  // Page 伙伴训练.
  {"分组框12", K::GroupBox, "伙伴训练", "伙伴训练", {}, false, 0, 0},
  {"选择框3", K::CheckBox, "分组框12", "开启伙伴训练", {}, false, 0, 0, 2},
  {"标签41", K::Label, "分组框12", "伙伴选择1", {}, false, 1, 0},
  {"组合框12", K::Combo, "分组框12", "", kCharacterPlaces, false, 1, 1},
  {"组合框15", K::Combo, "分组框12", "", kTrainModes, false, 1, 2},
  {"组合框16", K::Combo, "分组框12", "", kTrainHours, false, 1, 3},
  {"标签42", K::Label, "分组框12", "伙伴选择2", {}, false, 2, 0},
  {"组合框13", K::Combo, "分组框12", "", kCharacterPlaces, false, 2, 1},
  {"组合框17", K::Combo, "分组框12", "", kTrainModes, false, 2, 2},
  {"组合框18", K::Combo, "分组框12", "", kTrainHours, false, 2, 3},
  {"标签43", K::Label, "分组框12", "伙伴选择3", {}, false, 3, 0},
  {"组合框14", K::Combo, "分组框12", "", kCharacterPlaces, false, 3, 1},
  {"组合框19", K::Combo, "分组框12", "", kTrainModes, false, 3, 2},
  {"组合框20", K::Combo, "分组框12", "", kTrainHours, false, 3, 3},
  {"标签48", K::Label, "分组框12", "伙伴选择1", {}, false, 4, 0},
  {"组合框29", K::Combo, "分组框12", "", kCharacterPlaces, false, 4, 1},
  {"组合框28", K::Combo, "分组框12", "", kTrainModes, false, 4, 2},
  {"组合框27", K::Combo, "分组框12", "", kTrainHours, false, 4, 3},
  {"标签47", K::Label, "分组框12", "伙伴选择2", {}, false, 5, 0},
  {"组合框24", K::Combo, "分组框12", "", kCharacterPlaces, false, 5, 1},
  {"组合框25", K::Combo, "分组框12", "", kTrainModes, false, 5, 2},
  {"组合框26", K::Combo, "分组框12", "", kTrainHours, false, 5, 3},
  {"标签44", K::Label, "分组框12", "伙伴选择3", {}, false, 6, 0},
  {"组合框23", K::Combo, "分组框12", "", kCharacterPlaces, false, 6, 1},
  {"组合框22", K::Combo, "分组框12", "", kTrainModes, false, 6, 2},
  {"组合框21", K::Combo, "分组框12", "", kTrainHours, false, 6, 3},
  {"分组框8", K::GroupBox, "伙伴训练", "说明", {}, false, 0, 1},
  {"标签30", K::Label, "分组框8", "多余的位置如果不想训练可不选择 扫描周期为5分钟1次", {}, false, 0, 0},

  // Page 科技.
  {"分组框15", K::GroupBox, "科技", "科技", {}, false, 0, 0},
  {"选择框5", K::CheckBox, "分组框15", "研究科技", {}, false, 0, 0},
  {"标签45", K::Label, "分组框15", "优先1:", {}, false, 0, 1},
  {"组合框10", K::Combo, "分组框15", "", kResearch, false, 0, 2},
  {"标签46", K::Label, "分组框15", "优先2:", {}, false, 0, 3},
  {"组合框11", K::Combo, "分组框15", "", kResearch, false, 0, 4},
  {"标签49", K::Label, "分组框15", "优先3:", {}, false, 0, 5},
  {"组合框30", K::Combo, "分组框15", "", kResearch, false, 0, 6},
  {"选择框12", K::CheckBox, "分组框15", "历练", {}, false, 1, 0},
  {"选择框15", K::CheckBox, "分组框15", "订单", {}, false, 1, 1, 2},
  {"选择框6", K::CheckBox, "分组框15", "寻宝", {}, false, 1, 3},
  {"单选框3", K::Radio, "分组框15", "刷新帽子", {}, false, 1, 4},
  {"单选框4", K::Radio, "分组框15", "刷新披风", {}, true, 1, 5, 2},
  {"选择框13", K::CheckBox, "分组框15", "升级船舱", {}, false, 2, 0},
  {"选择框14", K::CheckBox, "分组框15", "占领金矿", {}, false, 2, 1, 2},
  {"选择框18", K::CheckBox, "分组框15", "开启淘金模式", {}, false, 2, 3, 2},
  {"标签51", K::Label, "分组框15", "↓分三轮", {}, false, 2, 5},
  {"分组框9", K::GroupBox, "分组框15", "续矿功能(注：无矿会自动切换占矿)", {}, false, 3, 0, 7},
  {"单选框6", K::Radio, "分组框9", "续矿", {}, false, 0, 0},
  {"单选框5", K::Radio, "分组框9", "占领无人矿", {}, true, 0, 1},
  {"选择框20", K::CheckBox, "分组框9", "续矿1区域", {}, false, 1, 0},
  {"编辑框19", K::Edit, "分组框9", "", {}, false, 1, 1, 1, 1, 48},
  {"标签52", K::Label, "分组框9", "矿色", {}, false, 1, 2},
  {"组合框31", K::Combo, "分组框9", "", kMineColours, false, 1, 3},
  {"选择框21", K::CheckBox, "分组框9", "续矿2区域", {}, false, 2, 0},
  {"编辑框20", K::Edit, "分组框9", "", {}, false, 2, 1, 1, 1, 48},
  {"标签53", K::Label, "分组框9", "矿色", {}, false, 2, 2},
  {"组合框32", K::Combo, "分组框9", "", kMineColours, false, 2, 3},

  // Page 挂机.
  {"分组框16", K::GroupBox, "挂机", "挂机", {}, false, 0, 0},
  {"选择框4", K::CheckBox, "分组框16", "长时间挂机拦截屏保（长时间挂机必勾选）", {}, false, 0, 0, 2},
  {"标签28", K::Label, "分组框16", "设置好前方的设置点这里开始挂机", {}, false, 1, 0, 2},
  {"按钮9", K::Button, "分组框16", "保存以上设置", {}, false, 2, 0},
  {"按钮10", K::Button, "分组框16", "读取上次配置", {}, false, 2, 1},
  {"按钮1", K::Button, "分组框16", "开始", {}, false, 3, 0},
  {"按钮12", K::Button, "分组框16", "将游戏窗口后台化", {}, false, 3, 1},

  // Page 活动.
  {"分组框10", K::GroupBox, "活动", "活动", {}, false, 0, 0},
  {"选择框7", K::CheckBox, "分组框10", "BOSS1", {}, false, 0, 0},
  {"编辑框11", K::Edit, "分组框10", "", {}, false, 0, 1, 1, 1, 48},
  {"标签31", K::Label, "分组框10", "点", {}, false, 0, 2},
  {"编辑框12", K::Edit, "分组框10", "", {}, false, 0, 3, 1, 1, 48},
  {"标签33", K::Label, "分组框10", "分", {}, false, 0, 4},
  {"选择框8", K::CheckBox, "分组框10", "BOSS2", {}, false, 1, 0},
  {"编辑框16", K::Edit, "分组框10", "", {}, false, 1, 1, 1, 1, 48},
  {"标签34", K::Label, "分组框10", "点", {}, false, 1, 2},
  {"编辑框15", K::Edit, "分组框10", "", {}, false, 1, 3, 1, 1, 48},
  {"标签37", K::Label, "分组框10", "分", {}, false, 1, 4},
  {"选择框16", K::CheckBox, "分组框10", "宴会", {}, false, 2, 0},
  {"编辑框9", K::Edit, "分组框10", "", {}, false, 2, 1, 1, 1, 48},
  {"标签39", K::Label, "分组框10", "点", {}, false, 2, 2},
  {"编辑框17", K::Edit, "分组框10", "", {}, false, 2, 3, 1, 1, 48},
  {"标签40", K::Label, "分组框10", "分", {}, false, 2, 4},
  {"标签35", K::Label, "分组框10", "阅历鼓舞：", {}, false, 3, 0},
  {"编辑框13", K::Edit, "分组框10", "", {}, false, 3, 1, 1, 1, 48},
  {"标签36", K::Label, "分组框10", "次", {}, false, 3, 2},
  {"选择框11", K::CheckBox, "分组框10", "直接复活几次", {}, false, 4, 0},
  {"编辑框14", K::Edit, "分组框10", "", {}, false, 4, 1, 1, 1, 48},
  {"标签38", K::Label, "分组框10", "次", {}, false, 4, 2},
  {"分组框11", K::GroupBox, "分组框10", "附加选项", {}, false, 0, 5, 1, 4},
  {"选择框9", K::CheckBox, "分组框11", "自动战斗", {}, false, 0, 0},
  {"选择框10", K::CheckBox, "分组框11", "是否花10金币减少30秒", {}, false, 1, 0},
  {"按钮11", K::Button, "分组框10", "开始", {}, false, 4, 5},
  {"时钟3", K::Timer, "分组框10", ""},
  {"时钟5", K::Timer, "分组框10", ""},

  // Page 刷图.
  {"分组框13", K::GroupBox, "刷图", "此功能会追踪最新刷出来的怪一直刷下去（进入地图后开启）", {}, false, 0, 0},
  {"按钮14", K::Button, "分组框13", "开始", {}, false, 0, 0},
  {"时钟4", K::Timer, "分组框13", ""},

  // Page 其他功能.
  {"分组框4", K::GroupBox, "其他功能", "其他功能", {}, false, 0, 0},
  {"分组框5", K::GroupBox, "分组框4", "喊话", {}, false, 0, 0, 3},
  {"编辑框1", K::Edit, "分组框5", kChatText, {}, false, 0, 0, 3},
  {"编辑框2", K::Edit, "分组框5", kChatText, {}, false, 1, 0, 3},
  {"编辑框3", K::Edit, "分组框5", kChatText, {}, false, 2, 0, 3},
  {"编辑框4", K::Edit, "分组框5", "", {}, false, 3, 0, 1, 1, 48},
  {"标签1", K::Label, "分组框5", "秒一次", {}, false, 3, 1},
  {"按钮6", K::Button, "分组框5", "开始", {}, false, 3, 2},
  {"时钟2", K::Timer, "分组框5", ""},
  {"按钮4", K::Button, "分组框4", "主程序托盘", {}, false, 1, 0},
  {"按钮7", K::Button, "分组框4", "1024*768游戏窗口托盘", {}, false, 1, 1},
  {"按钮8", K::Button, "分组框4", "1366*768游戏窗口托盘", {}, false, 1, 2},

  // Page 辅助说明.
  {"分组框6", K::GroupBox, "辅助说明", "辅助说明", {}, false, 0, 0},
  {"标签5", K::Label, "分组框6", kHowTo, {}, false, 0, 0},
  {"按钮13", K::Button, "分组框6", "视频教程", {}, false, 1, 0},
};
// clang-format on

}  // namespace

std::span<const char* const> Pages() { return kPageNames; }

std::span<const UnitSpec> Units() { return kUnits; }

const UnitSpec* FindUnit(std::string_view name) {
  for (const UnitSpec& u : kUnits) {
    if (name == u.name) return &u;
  }
  return nullptr;
}

std::string_view KindName(UnitKind kind) {
  static constexpr std::array<const char*, 14> kNames = {
      "group box", "label",    "button",      "check box",     "radio button",
      "combo box", "edit box", "list box",    "timer",         "page control",
      "picture box", "drawing board", "web view", "hyperlink box"};
  return kNames[static_cast<size_t>(kind)];
}

}  // namespace panel
