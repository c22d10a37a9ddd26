/*
 * Gives a test a folder of its own in the system's temporary directory and deletes it, contents
 * included, with the object.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/Require.h"
#include "engine/platform/Files.h"

namespace Ember {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "emberfield-XXXXXX";
    // mkdtemp replaces the six X in place, so the real name is known only after this call.
    Require(mkdtemp(pattern.data()), "a temporary folder can be made");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code is used because an exception must not leave a destructor.
    std::error_code ignored;
    remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view contents) const {
    create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << contents;
}

std::string TemporaryFolder::Read(const std::filesystem::path& file) const {
    return Files::Read(path / file).value_or("");
}

}  // namespace Ember
