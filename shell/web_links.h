// Opening link targets in the default browser. Targets that can come from
// outside the program (the remote notice) are opened only when they are web
// addresses, so a notice can never make the program open a local file, run
// a script or start a command.
#pragma once

#include <string>
#include <string_view>

#include "platform/desktop.h"

namespace shell {

// Whether `url` is an http:// or https:// address (scheme in any letter case).
bool IsWebAddress(std::string_view url);

// Opens `url` when it is a web address or exactly `own_page` (a page shipped
// with the program); anything else is refused silently. Returns whether it opened.
bool OpenLink(platform::Desktop& desktop, const std::string& url, const std::string& own_page = "");

}  // namespace shell
