/*
 * Works out the time from the "Date" header of a web server. One readable answer is turned into
 * the moment of the game's launch, and `GetNowTime` adds the running time to it, so no second
 * request is needed. Until then `GetNowTime` uses the device's clock. `IServerTime` does the
 * asking as a coroutine and leaves the text to `GMT2Local`.
 */
#include "core/publishing/DateTimeManager.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/base/TextUtil.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Web.h"
#include "engine/scene/SceneObject.h"

namespace Ember {
namespace {

constexpr std::chrono::seconds requestTimeout(10);
constexpr float firstRetrySeconds = 2;
constexpr float longestRetrySeconds = 300;

constexpr std::array<std::string_view, 12> monthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::optional<DateTime> ParseHttpDate(std::string_view text) {
    enum { weekday, day, month, year, time, zone, wordCount };
    const auto words = TextUtil::Split(text, ' ');
    if (words.size() != wordCount) return std::nullopt;

    const auto monthNumber = std::ranges::find(monthNames, words[month]) - monthNames.begin() + 1;
    const auto face = DateTime::Parse(fmt::format("{}-{}-{} {}", words[year], monthNumber, words[day], words[time]));
    const std::string offset = TextUtil::ReplaceAll(TextUtil::ReplaceAll(std::string(words[zone]), "GMT", ""), ":", "");
    if (!face || offset.empty()) return face;

    const auto hhmm = TextUtil::Parse<int>(offset.substr(offset.starts_with('+') ? 1 : 0));
    if (!hhmm) return std::nullopt;
    // The sign stays with both parts: 17:05 at +0800 loses 8 hours and becomes 09:05, while -0330
    // gives -3 hours and -30 minutes, which are thereby added.
    return *face - TimeSpan{*hhmm / 100 * TimeSpan::hour + *hhmm % 100 * TimeSpan::minute};
}

}  // namespace

DateTimeManager& DateTimeManager::Instance() {
    if (!instance) SceneObject::Create("DateTimeManager").Add<DateTimeManager>();
    return *instance;
}

void DateTimeManager::Awake() {
    instance = this;
    Owner().DontDestroyOnLoad();
    url = Preferences::GetString(addressKey);
}

void DateTimeManager::getServerTime() {
    // A loop still waiting for its retry would otherwise run beside the new one.
    StopAllCoroutines();
    StartCoroutine(IServerTime());
}

Routine DateTimeManager::IServerTime() {
    // The waits are 2, 4, 8 and so on to 256, then 300 seconds. The address is read anew each
    // round, so clearing it ends the loop.
    for (float retry = firstRetrySeconds; Web::IsWebAddress(url); retry = std::min(2 * retry, longestRetrySeconds)) {
        Log::Info("开始获取“+url+”的服务器时间（GMT DATE）");
        const Web::HeaderRequest request(url, requestTimeout);
        while (!request.IsDone()) co_await NextFrame();
        if (request.Succeeded()) {
            if (const DateTime now = GMT2Local(request.Header("DATE").value_or("")); now != DateTime()) {
                // An answer of 09:05:00 that comes 20 seconds after launch is kept as 09:04:40.
                dateTime = now.AddSeconds(-Time().unscaledTime);
                isGetWebTime = true;
            }
            co_return;
        }
        co_await WaitForSecondsRealtime(retry);
    }
}

DateTime DateTimeManager::GetNowTime() const {
    return isGetWebTime ? dateTime.AddSeconds(Time().unscaledTime) : Calendar::Now();
}

DateTime DateTimeManager::GMT2Local(std::string_view gmt) {
    return ParseHttpDate(gmt).value_or(DateTime::Parse(gmt).value_or(DateTime()));
}

}  // namespace Ember
