#pragma once

#include "trellan/analytics/sdk/impl/HttpClient.h"

namespace trellan::sender {

// The game's sender and the client's own share one request class: both release the loader after
// every outcome and end each request exactly once.
using HttpClient = analytics::sdk::impl::HttpClient;

}  // namespace trellan::sender
