/*
 * Fetches the response headers of a web address with curl on a worker thread, while the owner
 * polls for the result. The worker fills `headers` and `succeeded` first and sets the atomic
 * `done` last; readers look at `done` before they touch the other two, which therefore need no
 * lock. An address that fails the check sends no request and ends as done without success.
 */
#include "engine/platform/Web.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

#include "engine/base/TextUtil.h"

namespace Ember::Web {
namespace {

// Curl calls this during the transfer, and a result other than 0 ends it. The jthread's destructor
// requests the stop, so destroying a request need not wait out the timeout.
int AbortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char character) { return character <= ' '; });
}

HeaderRequest::HeaderRequest(std::string address, std::chrono::seconds timeout)
    : worker([this, address = std::move(address), timeout](const std::stop_token& stop) {
          if (IsWebAddress(address)) Perform(address, timeout, stop);
          done = true;
      }) {}

std::optional<std::string> HeaderRequest::Header(std::string_view name) const {
    if (!done) return std::nullopt;
    const auto header = headers.find(TextUtil::ToLower(name));
    return header == headers.end() ? std::nullopt : std::optional(header->second);
}

void HeaderRequest::Perform(const std::string& address, std::chrono::seconds timeout, const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    if (!curl) return;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeout.count()));
    // Curl calls the progress function only while progress reports are switched on.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    succeeded = curl_easy_perform(curl) == CURLE_OK;

    // -1 picks the last request. The lower-case key is what `Header` looks up; of a header that
    // comes twice, the later value stays.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(curl, CURLH_HEADER, -1, header));) {
        headers[TextUtil::ToLower(header->name)] = header->value;
    }
}

}  // namespace Ember::Web
