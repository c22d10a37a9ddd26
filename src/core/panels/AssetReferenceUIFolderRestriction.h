#pragma once

#include <string>
#include <string_view>

namespace Ember {

/// For design tools: confines a reference to the assets of one folder. The running game does not consult it.
class AssetReferenceUIFolderRestriction {
public:
    explicit AssetReferenceUIFolderRestriction(std::string folder) : folder(std::move(folder)) {}

    bool Accepts(std::string_view path) const { return path.starts_with(folder); }
    std::string ToString() const { return ',' + folder; }

private:
    std::string folder;
};

}  // namespace Ember
