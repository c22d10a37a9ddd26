/*
 * Demangles a type's name and strips its namespaces, keeping the raw name if demangling fails.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Ember {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' leaves template arguments alone:
    // "Ember::Handle<Ember::Object>" becomes "Handle<Ember::Object>".
    const size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace Ember
