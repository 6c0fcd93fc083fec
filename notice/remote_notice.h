// The remote notice: a four-line file fetched once at start that sets the
// captions and targets of the panel's two links (超级链接框6, 超级链接框5).
#pragma once

#include <string>

#include "platform/desktop.h"
#include "platform/http.h"
#include "panel/panel.h"

namespace notice {

// Where the notice is fetched when neither the command line (--notice-url)
// nor the environment (CHENFAN_NOTICE_URL) names another address. Empty: no
// notice server is set up, so nothing is fetched and the links keep their
// built-in content.
inline constexpr const char* kDefaultNoticeUrl = "";

inline constexpr const char* kUnreachableTitle = "无法连接服务器";
inline constexpr const char* kUnreachableText = "请检查您的网络连接，或者等待服务器维护结束后再试。";

// One GET of `url`; the body, in GBK, split at CR LF, one line break (CR LF
// or LF) at its very end not counted. Exactly four lines set caption and
// target of 超级链接框6, then of 超级链接框5. Anything else (no answer, an
// empty body, three or five lines, two breaks at the end) shows the message
// box and leaves the links as they were. Runs on its own thread.
void FetchNotice(const std::string& url, platform::Http& http, panel::Panel& panel,
                 platform::Desktop& desktop);

}  // namespace notice
