/*
 * Formats each line once, then hands it to the console and to an optional observer. Formatting
 * needs no lock; the two deliveries share one, so lines from several threads reach both in the
 * same order. The console drops lines below its level, but the observer gets them all.
 */
#include "engine/base/Log.h"

#include <mutex>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/base/TypeName.h"

namespace Ember::Log {
namespace {

struct Sinks {
    // Recursive, so that an observer may itself log from inside its callback.
    std::recursive_mutex mutex;
    // The sink is spdlog's single-threaded kind and relies on `mutex` for its locking.
    spdlog::logger console{"emberfield", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Observer observer;

    Sinks() {
        console.set_pattern("%T %^%l%$ %v");
        console.set_level(spdlog::level::warn);
    }
};

// Never destroyed, so that other statics may log from their destructors.
Sinks& TheSinks() {
    static auto* sinks = new Sinks;
    return *sinks;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    // Indexed by `Level`, so the order must match that enum: `Warning` is 2 and gives `warn`.
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                spdlog::level::critical};
    return levels.at(static_cast<size_t>(level));
}

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(std::back_inserter(buffer), format, arguments);
    const std::string_view line(buffer.data(), buffer.size());

    Sinks& sinks = TheSinks();
    const std::scoped_lock lock(sinks.mutex);
    // Passed as finished text, not as a format, so braces in it print unchanged.
    sinks.console.log(ToSpdlog(level), line);
    if (sinks.observer) sinks.observer(level, line);
}

void SetConsoleLevel(Level level) {
    TheSinks().console.set_level(ToSpdlog(level));
}

void SetObserver(Observer observer) {
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().observer = std::move(observer);
}

void Escaped(const std::exception& error, const std::type_info& culprit) {
    Fault("exception in {}: {}", TypeName(culprit), error.what());
}

}  // namespace Ember::Log
