/*
 * Reads the service's answer about gift packs from JSON into plain structures. `FromJson` checks
 * the envelope and hands each pack to `ReadPack`, which reads its goods in turn; a failure below
 * travels up as false and costs that one pack, while a broken envelope costs the whole answer. The
 * packed text fields are split later, on request.
 */
#include "core/publishing/CouldGift.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/TextUtil.h"

namespace Ember::TarnwellSDK {
namespace {

using Json = nlohmann::json;

/// Null when it is absent or null.
const Json* Member(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

// Each of these is false when the member is of the wrong kind. The service is loose about quoting numbers.

bool Read(const Json& object, const char* name, std::string& text) {
    const Json* member = Member(object, name);
    // An absent member is no error: the text keeps the value it had before the call.
    if (!member) return true;
    if (!member->is_string() && !member->is_number()) return false;
    // A bare number is taken as its JSON text, so 15 and "15" both give "15".
    text = member->is_string() ? member->get<std::string>() : member->dump();
    return true;
}

template <std::integral Number>
bool Read(const Json& object, const char* name, Number& number) {
    // The starting "0" is what an absent member parses to, so it counts as a valid zero. Text that
    // is no number also leaves 0 but returns false.
    std::string text = "0";
    const auto parsed = Read(object, name, text) ? TextUtil::Parse<Number>(text) : std::nullopt;
    number = parsed.value_or(0);
    return parsed.has_value();
}

bool ReadGoods(const Json& object, ColdGiftItem& goods) {
    return object.is_object() && Read(object, "itemid", goods.itemid) && Read(object, "iteminfo", goods.iteminfo) &&
           Read(object, "itemname", goods.itemname) && Read(object, "num", goods.num);
}

bool Read(const Json& object, const char* name, std::vector<ColdGiftItem>& list) {
    const Json* member = Member(object, name);
    if (!member) return true;
    // Each entry is read in place and the first bad one stops the loop, leaving it half filled at
    // the end of the list. That does no harm because the pack is then dropped.
    return member->is_array() && std::all_of(member->begin(), member->end(),
                                             [&](const Json& goods) { return ReadGoods(goods, list.emplace_back()); });
}

bool ReadPack(const Json& object, CouldGiftOne& pack) {
    // Reading stops at the first failure. The id comes first so that the warning in `FromJson` can
    // name a pack whose later members are at fault.
    return object.is_object() && Read(object, "activityid", pack.activityid) &&
           Read(object, "activityinfo", pack.activityinfo) && Read(object, "starttime", pack.starttime) &&
           Read(object, "endtime", pack.endtime) && Read(object, "extradata", pack.extradata) &&
           Read(object, "gameitems", pack.gameitems) && Read(object, "title", pack.title);
}

}  // namespace

std::vector<int> ColdGiftItem::GetTypeAndId() const {
    std::vector<int> numbers;
    for (const std::string_view part : TextUtil::Split(iteminfo, '|')) {
        const auto number = TextUtil::Parse<int>(part);
        // One bad part voids the whole result: "3|12" gives 3 and 12, but "3|x" gives an empty
        // list, not a lone 3.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<std::string> CouldGiftOne::GetExtra() const {
    const auto parts = TextUtil::Split(extradata, ';');
    return {parts.begin(), parts.end()};
}

std::optional<CouldGiftInfo> CouldGiftInfo::FromJson(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // ends in `nullopt` below.
    const Json envelope = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    CouldGiftInfo info;
    if (!envelope.is_object() || !Read(envelope, "code", info.code)) return std::nullopt;
    const Json* packs = Member(envelope, "data");
    // No "data", or a null one, is a valid answer with no packs. Callers can tell it from
    // `nullopt`, which means that the answer could not be read.
    if (!packs) return info;
    if (!packs->is_array()) return std::nullopt;

    for (const Json& object : *packs) {
        // A fresh pack for each object, so nothing from a rejected one leaks into the next.
        if (CouldGiftOne pack; ReadPack(object, pack)) {
            info.data.push_back(std::move(pack));
        } else {
            Log::Warning("gift pack {} cannot be read and is not offered", pack.activityid);
        }
    }
    return info;
}

}  // namespace Ember::TarnwellSDK
