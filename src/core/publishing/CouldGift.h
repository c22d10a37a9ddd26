#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ember::TarnwellSDK {

/// One kind of goods in a gift pack.
struct ColdGiftItem {
    std::string itemid;
    std::string iteminfo;  ///< The goods' type and id: "9|2001".
    std::string itemname;
    int num = 0;

    /// The numbers of `iteminfo`; empty when one of them is malformed.
    std::vector<int> GetTypeAndId() const;
};

/// A gift pack as the publishing service describes it.
struct CouldGiftOne {
    std::string activityid;
    std::string activityinfo;
    int64_t starttime = 0;  ///< Seconds since 1970 on the local clock's face.
    int64_t endtime = 0;
    std::string extradata;  ///< Condition, pack type, limit and captions, separated by ";".
    std::vector<ColdGiftItem> gameitems;
    std::string title;

    /// The parts of `extradata`, empty ones included.
    std::vector<std::string> GetExtra() const;
};

/// The envelope in which a list of packs arrives.
struct CouldGiftInfo {
    std::string code;
    std::vector<CouldGiftOne> data;

    /// Absent and null fields keep their defaults, and a pack with a field of the wrong kind is logged and left out.
    /// Nothing when the text is no such envelope.
    static std::optional<CouldGiftInfo> FromJson(std::string_view text);
};

}  // namespace Ember::TarnwellSDK
