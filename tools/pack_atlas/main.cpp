// pack_atlas pack|list INDEX.json SVG_FOLDER PNG_FOLDER ADDRESS...
//
// Writes the index that `Sprite` reads. `pack` also gathers the pictures on one page, INDEX.png; `list` leaves each
// where it is, as a page of its own.

#include <array>
#include <cstdio>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "engine/render/Bitmap.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

/// Each picture's edge is repeated this far outward, and pictures start at multiples of it, so that neighbours stay
/// apart in the page's smaller copies too.
constexpr int padding = 1 << Bitmap::reductions;
// Holds for either side of a packed page; the single pictures of `list` are not measured against
// it.
constexpr int maxPageSide = 4096;

// The bitmap holds all frames side by side, so its width is a multiple of `frames`.
struct Picture {
    std::string address;
    Bitmap bitmap;
    int frames = 1;
    std::array<int, 4> border{};
    Int2 corner{0};  ///< Upper left, on its page.

    // Rounds the size up to a multiple of the padding, then adds one padding on each side. Were
    // the padding 8, a width of 20 would become 24 + 16 = 40.
    Int2 PaddedSize() const { return (bitmap.size + padding - 1) / padding * padding + 2 * padding; }
};

/// The text of an attribute of the root element; empty when it has none.
std::string RootAttribute(const std::string& svg, const std::string& name) {
    // Without an "<svg" this is npos, from where the next search finds nothing either, so the
    // result is empty.
    const size_t root = svg.find("<svg");
    const size_t found = svg.find(name + "=\"", root);
    // A match beyond the first '>' belongs to a child element or to text, not to the root.
    if (found == std::string::npos || found > svg.find('>', root)) return {};
    const size_t start = found + name.size() + 2;
    return svg.substr(start, svg.find('"', start) - start);
}

Picture ReadPicture(const std::string& address, const fs::path& svgFolder, const fs::path& pngFolder) {
    Picture picture{address, Bitmap::ReadPng(pngFolder / (address + ".png"))};
    std::string svg;
    // With '\0' as the delimiter this takes in the whole text, line breaks included. If the file
    // cannot be opened the text stays empty, and the defaults for frames and border hold.
    std::getline(std::ifstream(svgFolder / (address + ".svg")), svg, '\0');

    // Reading from an empty string leaves the 1 in place, while text that is no number sets 0 and
    // is refused below.
    std::istringstream(RootAttribute(svg, "data-frames")) >> picture.frames;
    // The test for less than 1 comes first, which keeps a 0 out of the remainder.
    if (picture.frames < 1 || picture.bitmap.size.x % picture.frames != 0) {
        throw std::runtime_error(address + ": data-frames does not divide the width");
    }
    std::istringstream border(RootAttribute(svg, "data-border"));
    // Margins that are not given stay 0: "4 2" yields 4, 2, 0, 0.
    for (int& margin : picture.border) border >> margin;
    return picture;
}

/// Sets the pictures in rows, tallest first, each in the first row that has room. Returns the page's size.
Int2 Arrange(std::span<Picture> pictures) {
    // The order matters below: a row is as high as its first picture, so none set later may be
    // taller. Being stable, the sort keeps equal heights in the order of the command line. The
    // caller's own pictures are reordered.
    std::ranges::stable_sort(pictures, std::greater(), [](const Picture& one) { return one.bitmap.size.y; });
    int area = 0;
    int width = padding;
    for (const Picture& picture : pictures) {
        area += picture.PaddedSize().x * picture.PaddedSize().y;
        width = std::max(width, picture.PaddedSize().x);
    }
    // Aims at a square page that is no narrower than its widest picture. Four pictures of 40 by
    // 40, padded, cover 6400, so the width is 80 and they fill two rows of two.
    width = std::max(width, static_cast<int>(std::sqrt(area)) / padding * padding);

    // For each row, where its next picture goes: x grows as the row fills, y is the row's top.
    std::vector<Int2> rowEnds;
    int height = 0;
    for (Picture& picture : pictures) {
        const Int2 size = picture.PaddedSize();
        auto row = std::ranges::find_if(rowEnds, [&](Int2 end) { return end.x + size.x <= width; });
        if (row == rowEnds.end()) {
            // A new row has room for any picture, as the width is at least that of the widest.
            row = rowEnds.insert(row, Int2(0, height));
            height += size.y;
        }
        // Steps inside the padded area, leaving room on the left and above for the repeated edge.
        picture.corner = *row + padding;
        row->x += size.x;
    }
    if (std::max(width, height) > maxPageSide) throw std::runtime_error("the page is full; split it in Art.cmake");
    return {width, height};
}

// Fills the whole padded area, clamping coordinates to the picture so that its border pixels
// repeat outward. With a padding of 8 and a width of 20, x runs from -8 to 31 and reads columns 0
// to 19.
void Paste(const Picture& picture, Bitmap& page) {
    const Int2 end = picture.PaddedSize() - padding;
    const Int2 last = picture.bitmap.size - 1;
    for (int y = -padding; y < end.y; ++y) {
        for (int x = -padding; x < end.x; ++x) {
            page.At(picture.corner.x + x, picture.corner.y + y) =
                picture.bitmap.At(std::clamp(x, 0, last.x), std::clamp(y, 0, last.y));
        }
    }
}

// The rectangles leave the padding out. For `list` the corner is still 0, 0, since nothing was
// arranged.
std::string DescribePage(const std::string& file, Int2 size, std::span<const Picture> pictures) {
    std::vector<std::string> sprites;
    for (const Picture& one : pictures) {
        sprites.push_back(fmt::format(R"(  "{}": {{"rect": [{}, {}, {}, {}], "frames": {}, "border": [{}]}})",
                                      one.address, one.corner.x, one.corner.y, one.bitmap.size.x, one.bitmap.size.y,
                                      one.frames, fmt::join(one.border, ", ")));
    }
    return fmt::format("{{\"file\": \"{}\", \"size\": [{}, {}], \"sprites\": {{\n{}\n}}}}", file, size.x, size.y,
                       fmt::join(sprites, ",\n"));
}

std::string Pack(std::span<Picture> pictures, const fs::path& pageFile) {
    // `Arrange` gives both the page's size and each picture's corner, so it must run before the
    // pasting.
    Bitmap page(Arrange(pictures));
    for (const Picture& picture : pictures) Paste(picture, page);
    page.WritePng(pageFile);
    return DescribePage(pageFile.filename(), page.size, pictures);
}

void Run(std::span<char*> arguments) {
    // Four fixed arguments and at least one address; the program's name is already cut off.
    if (arguments.size() < 5) throw std::runtime_error("usage: pack|list INDEX.json SVG_FOLDER PNG_FOLDER ADDRESS...");
    const fs::path index = arguments[1];
    std::vector<Picture> pictures;
    for (const char* address : arguments.subspan(4)) {
        pictures.push_back(ReadPicture(address, arguments[2], arguments[3]));
    }

    std::vector<std::string> pages;
    if (std::string_view(arguments[0]) == "pack") {
        pages.push_back(Pack(pictures, fs::path(index).replace_extension(".png")));
    } else {
        for (const Picture& one : pictures) {
            pages.push_back(DescribePage(one.address + ".png", one.bitmap.size, {&one, 1}));
        }
    }
    // The flush brings a failed write to light while the stream can still be tested; otherwise it
    // might only happen in the destructor, unnoticed.
    if (!(std::ofstream(index) << fmt::format("[\n{}\n]\n", fmt::join(pages, ",\n")) << std::flush)) {
        throw std::runtime_error("cannot write " + index.string());
    }
}

}  // namespace
}  // namespace Ember

int main(int argc, char** argv) {
    try {
        Ember::Run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pack_atlas: {}\n", error.what());
        return 1;
    }
}
