// HTTP(S) GET of small files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

struct HttpLimits {
  int timeout_ms = 5000;          // for the whole exchange
  int max_redirects = 3;
  size_t max_body_bytes = 64 * 1024;
};

class Http {
 public:
  virtual ~Http() = default;

  // The body of a 2xx answer to a GET of `url`; nothing on any failure, a
  // timeout, more redirects than allowed, a redirect from https to http, or a
  // body over the limit. Blocks the calling thread, which may be any thread.
  virtual std::optional<std::string> Get(const std::string& url, const HttpLimits& limits) = 0;
};

}  // namespace platform
