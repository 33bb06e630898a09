/*
 * Turns printf patterns into text and sends whole lines to one process-wide output: the installed
 * sink, or standard error without one. Formatting happens before the lock is taken, so the mutex
 * covers only delivery and the exchange of sinks.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogOutput {
    // Recursive, since the sink runs with the lock held and may call log() itself.
    std::recursive_mutex mutex;
    std::function<void(const std::string&)> sink;
};

// Never destroyed: other threads may still log while the process ends.
LogOutput& output()
{
    static auto& instance = *new LogOutput;
    return instance;
}

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments)
{
    // Measuring uses up its list, so it works on a copy and leaves `arguments` for the second
    // pass.
    std::va_list measured;
    va_copy(measured, arguments);
    char shortText[256];
    const int length = std::vsnprintf(shortText, sizeof shortText, pattern, measured);
    va_end(measured);
    if (length < 0)
        return {};
    // The length leaves out the terminator: 255 characters fit, 256 need the second pass.
    if (length < static_cast<int>(sizeof shortText))
        return std::string(shortText, length);

    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

} // namespace

std::string format(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);

    const std::lock_guard lock(output().mutex);
    if (output().sink)
        output().sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void setLogSink(std::function<void(const std::string& line)> sink)
{
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

} // namespace engine
