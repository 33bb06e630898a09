#pragma once

#include <functional>
#include <string>

namespace engine {

/// The text that printf would print.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// Writes one line to the log. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

/// Sends the log's lines to `sink` in place of the standard error stream; an empty function restores that.
void setLogSink(std::function<void(const std::string& line)> sink);

} // namespace engine
