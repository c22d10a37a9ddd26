#pragma once

#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace Ember {

/// The time according to a web server, which the device's clock cannot bend. Lives for the whole process.
class DateTimeManager : public Component {
public:
    /// The preference that `url` starts from.
    static constexpr std::string_view addressKey = "Settings_TimeUrl";

    /// Creates it when there is none.
    static DateTimeManager& Instance();

    /// Whose "Date" header tells the time. Nothing is asked while this is not a web address.
    std::string url;

    /// Asks the server, and after a failure again at growing intervals. Also done when the component starts.
    void getServerTime();
    bool HasWebTime() const { return isGetWebTime; }
    /// The server's time, in UTC, once it has answered; until then the device's local time.
    DateTime GetNowTime() const;

    /// "Mon, 04 Jan 2027 09:05:00 GMT", or with an offset such as "GMT+0800", as UTC.
    /// Any other text goes to `DateTime::Parse`; one that cannot be read gives the smallest value.
    static DateTime GMT2Local(std::string_view gmt);

protected:
    void Awake() override;
    void Start() override { getServerTime(); }

private:
    Routine IServerTime();

    static inline Handle<DateTimeManager> instance;
    DateTime dateTime;  ///< The server's time at the game's launch.
    bool isGetWebTime = false;
};

}  // namespace Ember
