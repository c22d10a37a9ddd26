#include "core/publishing/CouldGift.h"

#include "engine/base/TextUtil.h"

namespace Ember::TarnwellSDK {

std::vector<int> ColdGiftItem::GetTypeAndId() const {
    std::vector<int> numbers;
    for (const std::string_view part : TextUtil::Split(iteminfo, '|')) {
        const auto number = TextUtil::Parse<int>(part);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<std::string> CouldGiftOne::GetExtra() const {
    const auto parts = TextUtil::Split(extradata, ';');
    return {parts.begin(), parts.end()};
}

}  // namespace Ember::TarnwellSDK
