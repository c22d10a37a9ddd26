#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Ember::Web {

/// It begins with http:// or https:// and holds no blanks or control characters.
bool IsWebAddress(std::string_view address);

/// Asks a web address for its response headers, on a thread of its own. Destroying the request abandons it.
class HeaderRequest {
public:
    HeaderRequest(std::string address, std::chrono::seconds timeout);

    bool IsDone() const { return done; }
    /// Once it is done: the server answered, and not with an error.
    bool Succeeded() const { return done && succeeded; }
    /// Once it is done. Letter case does not matter.
    std::optional<std::string> Header(std::string_view name) const;

private:
    void Perform(const std::string& address, std::chrono::seconds timeout, const std::stop_token& stop);

    std::map<std::string, std::string> headers;  ///< By lower-case name.
    bool succeeded = false;
    std::atomic<bool> done = false;
    std::jthread worker;
};

}  // namespace Ember::Web
