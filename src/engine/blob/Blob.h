#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/blob/BlobArray.h"

namespace Ember {

/// A blob file that is missing or damaged. The message names the file and what is wrong with it.
class BlobError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The 32 bytes in front of every blob's payload.
struct BlobHeader {
    uint64_t unused0 = 0;
    int32_t payloadLength = 0;
    uint32_t unused1 = 0;
    uint64_t hash = 0;  ///< Of the payload; it identifies the blob and is not checked.
    uint64_t unused2 = 0;
};
static_assert(sizeof(BlobHeader) == 32);

/// No record of a blob may need more.
inline constexpr size_t blobAlignment = 16;

/// Checks a blob once, as it is loaded, so that its readers need not. Every check throws `BlobError`.
class BlobValidator {
public:
    BlobValidator(std::span<const std::byte> payload, std::string_view fileName)
        : payload(payload), fileName(fileName) {}

    /// The elements lie inside the blob. Check this before touching them.
    template <class T>
    void CheckArray(const BlobArray<T>& array, std::string_view field) const {
        CheckRange(&array, array.offset, array.count, sizeof(T), alignof(T), field);
    }
    /// The byte is 0 or 1.
    void CheckBool(const bool& flag, std::string_view field) const;
    void Check(bool condition, std::string_view field, std::string_view problem) const;

private:
    void CheckRange(const void* array, int offset, int count, size_t size, size_t alignment,
                    std::string_view field) const;

    std::span<const std::byte> payload;
    std::string_view fileName;
};

/// The bytes of a blob without its header, aligned to `blobAlignment`.
struct BlobPayload {
    std::shared_ptr<const std::byte> bytes;
    size_t size = 0;

    static BlobPayload Unframe(std::string_view file, size_t rootSize, std::string_view fileName);
};

std::string ReadBlobFile(const std::filesystem::path& file);

/// Immutable data that jobs read without locks. Copies share the bytes; a `const Root*` is good while one lives.
///
/// `Root` comes with a `void Validate(const Root&, const BlobValidator&)` in its own namespace.
template <class Root>
class Blob {
public:
    Blob() = default;

    static Blob Load(const std::filesystem::path& file) { return Parse(ReadBlobFile(file), file.string()); }
    /// From a header and a payload, as `BlobBuilder::Serialize` gives them.
    static Blob Parse(std::string_view file, std::string_view fileName) {
        Blob blob;
        blob.payload = BlobPayload::Unframe(file, sizeof(Root), fileName);
        Validate(*blob, BlobValidator({blob.payload.bytes.get(), blob.payload.size}, fileName));
        return blob;
    }

    explicit operator bool() const { return Get() != nullptr; }
    const Root* Get() const { return reinterpret_cast<const Root*>(payload.bytes.get()); }
    const Root* operator->() const { return &**this; }
    const Root& operator*() const {
        Require(Get() != nullptr, "the blob is loaded");
        return *Get();
    }

private:
    BlobPayload payload;
};

}  // namespace Ember
