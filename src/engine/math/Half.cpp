/*
 * Converts between float and 16-bit storage through GLM's packing functions.
 */
#include "engine/math/Half.h"

#include <glm/gtc/packing.hpp>

namespace Ember {

Half::Half(float value) : bits(glm::packHalf1x16(value)) {}

Half::operator float() const {
    return glm::unpackHalf1x16(bits);
}

}  // namespace Ember
