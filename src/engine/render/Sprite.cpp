/*
 * Indexes the art folder on the first lookup and then answers by address from memory. Each JSON
 * file lists atlas pages; a page becomes one `Texture`, and its sprites point to it with their
 * rectangle scaled to the 0 to 1 range. A missing address gives null from `Find`, the white sprite
 * from `Get`, and a failed node from `ReadValue`.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <deque>
#include <map>

#include "engine/assets/DataNode.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Texture.h"

namespace Ember {
namespace {

/// Every sprite that the build has indexed. Reading it decodes no picture.
class Catalogue {
public:
    /// Never destroyed, since sprites live as long as the process.
    static const Catalogue& Instance() {
        static const auto* instance = new Catalogue(Paths::Assets() / "art");
        return *instance;
    }

    // `std::less<>` lets `find` take a `string_view` without building a string. Map nodes do not
    // move, so pointers to the sprites stay good.
    std::map<std::string, Sprite, std::less<>> sprites;

private:
    explicit Catalogue(const std::filesystem::path& folder) {
        // With an error code, a folder that cannot be opened gives an empty loop instead of an
        // exception, and so an empty catalogue.
        std::error_code noFolder;
        for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
            if (entry.path().extension() != ".json") continue;
            for (const DataNode& page : DataNode::ReadFile(entry.path()).Items()) AddPage(page, folder);
        }
    }

    void AddPage(const DataNode& page, const std::filesystem::path& folder) {
        const Texture& texture = pages.emplace_back(page["size"].As<Int2>(), folder / page["file"].As<std::string>());
        const Vec2 pageSize = texture.Size();
        for (const auto& [address, entry] : page["sprites"].Members()) {
            const auto rect = entry["rect"].As<Vec4>();  // Left, top, width, height.
            const Vec2 size(rect.z, rect.w);
            // The index measures down from the top, but v rises from the bottom. On a page 256
            // high, a rectangle with top 10 and height 40 has its lower edge at 256 - 10 - 40 =
            // 206.
            const Vec2 lowerLeft(rect.x, pageSize.y - rect.y - size.y);
            const int frames = entry["frames"].As<int>();
            // The rectangle covers the whole strip, so 400 pixels with 4 frames make a `size` 100
            // wide. An address listed twice keeps the entry read last.
            sprites[address] = {.address = address,
                                .texture = &texture,
                                .uv = {lowerLeft / pageSize, (lowerLeft + size) / pageSize},
                                .size = size / Vec2(frames, 1),
                                .border = entry["border"].As<Vec4>(),
                                .frames = frames};
        }
    }

    // A deque, because growing at the end leaves its elements in place and the sprites hold
    // pointers to them.
    std::deque<Texture> pages;
};

const Sprite* CreateWhite() {
    constexpr std::array<uint8_t, 1> fullCoverage{255};
    auto* texture = new Texture(Int2(1), Texture::Format::Coverage);
    texture->Update(Int2(0), Int2(1), fullCoverage);
    // One texel stretched to `pixelsPerUnit` on each side, so that `WorldSize()` is exactly one
    // unit.
    return new Sprite{.address = "white", .texture = texture, .uv = {Vec2(0), Vec2(1)}, .size = Vec2(pixelsPerUnit)};
}

}  // namespace

const Sprite* Sprite::Find(std::string_view address) {
    const auto& sprites = Catalogue::Instance().sprites;
    const auto found = sprites.find(address);
    return found == sprites.end() ? nullptr : &found->second;
}

const Sprite* Sprite::Get(std::string_view address) {
    if (const Sprite* sprite = Find(address)) return sprite;
    Log::Fault("There is no picture \"{}\"", address);
    return White();
}

const Sprite* Sprite::White() {
    static const Sprite* white = CreateWhite();
    return white;
}

std::string_view Sprite::Name() const {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole
    // address.
    return std::string_view(address).substr(address.rfind('/') + 1);
}

Rect Sprite::FrameUv(int frame) const {
    const float width = uv.Size().x / static_cast<float>(frames);
    // For a strip from u = 0.2 to 0.6 with 4 frames, each is 0.1 wide: frame 2 starts at 0.4, and
    // frame 9 is clamped to 3, which starts at 0.5.
    const float left = uv.min.x + width * static_cast<float>(std::clamp(frame, 0, frames - 1));
    return {{left, uv.min.y}, {left + width, uv.max.y}};
}

void ReadValue(const DataNode& node, const Sprite*& sprite) {
    const auto address = node.As<std::string>();
    sprite = Sprite::Find(address);
    if (!sprite) node.Fail("there is no picture \"" + address + '"');
}

}  // namespace Ember
