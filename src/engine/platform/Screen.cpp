#include "engine/platform/Screen.h"

namespace Ember::Screen {
namespace {

Int2 size{540, 960};

}  // namespace

Int2 Size() {
    return size;
}

void SetSize(Int2 pixels) {
    size = glm::max(pixels, Int2(1));
}

}  // namespace Ember::Screen
