#pragma once

#include <string>
#include <typeinfo>

namespace Ember {

/// A class's name as written in the source, without namespaces: "HallPanel".
std::string TypeName(const std::type_info& type);

}  // namespace Ember
