// The recogniser's records in the player's words, for the search view and
// the crop tool: what was looked for ("文字", "图片"), its colour as R,G,B (the
// form chenfan-probe takes), the scan order in words, and what each stored
// picture is in the game.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "screen/catalog_check.h"
#include "screen/search_history.h"

namespace shell {

// A colour value (0x00BBGGRR) as "R,G,B"; -1 as "任意单色".
std::string ColourWords(int32_t colour);
// A scan order 1..5 in words ("从下往上"); another number as "顺序 N".
std::string OrderWords(int order);
// A record's kind in words: "文字", "现场文字", "图片", "字形".
std::string KindWords(std::string_view kind);

// One record as a line: "10:04:05 文字 确定 颜色 任意单色 区域 1,1 1000×600
// 从下往上 找到于 153,159 2.10 毫秒".
std::string DescribeSearchInWords(const screen::SearchRecord& r);
// One line of "检查全部": "文字 主船 找到于 34,526" or "图片 NowMark 未找到".
std::string CheckLineInWords(const screen::CheckResult& r);

// What the stored picture `name` is in the game ("关闭按钮（红底白叉）"); "" for an unknown name.
std::string_view PictureDescription(std::string_view name);

}  // namespace shell
