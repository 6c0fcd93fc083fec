// HTTP(S) GET with Qt Network, on the calling thread's own event loop.
#pragma once

#include "platform/http.h"

namespace platform::qt {

class QtHttp : public Http {
 public:
  // Only http and https addresses are fetched.
  std::optional<std::string> Get(const std::string& url, const HttpLimits& limits) override;
};

}  // namespace platform::qt
