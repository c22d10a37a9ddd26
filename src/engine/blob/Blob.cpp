/*
 * Reads blob files, strips their header and checks what they hold. The payload is copied into an
 * aligned block of its own, and array and flag checks then run against that copy. A failed check
 * throws an error that names the file, the field and the problem.
 */
#include "engine/blob/Blob.h"

#include <cstring>
#include <new>

#include <fmt/core.h>

#include "engine/platform/Files.h"

namespace Ember {

void BlobValidator::Check(bool condition, std::string_view field, std::string_view problem) const {
    if (!condition) throw BlobError(fmt::format("{}: {}: {}", fileName, field, problem));
}

void BlobValidator::CheckBool(const bool& flag, std::string_view field) const {
    // Looks at the raw byte, because reading a `bool` that holds anything but 0 or 1 is undefined.
    Check(*reinterpret_cast<const uint8_t*>(&flag) <= 1, field, "is neither true nor false");
}

// The offset counts from the array field itself, not from the payload's start. A field at byte 16
// with offset 24 and three 8-byte elements covers bytes 40 to 64.
void BlobValidator::CheckRange(const void* array, int offset, int count, size_t size, size_t alignment,
                               std::string_view field) const {
    Check(count >= 0, field, "has a negative length");
    // An empty array passes whatever its offset, as there is no element to reach.
    if (count == 0) return;
    const int64_t first = static_cast<const std::byte*>(array) - payload.data() + offset;
    // Computed in 64 bits: 500,000,000 elements of 8 bytes would overflow an `int`.
    const int64_t end = first + count * static_cast<int64_t>(size);
    Check(first >= 0 && end <= std::ssize(payload), field, "lies outside the file");
    Check(static_cast<size_t>(first) % alignment == 0, field, "is misaligned");
}

BlobPayload BlobPayload::Unframe(std::string_view file, size_t rootSize, std::string_view fileName) {
    const BlobValidator validator({}, fileName);
    BlobHeader header;
    validator.Check(file.size() >= sizeof header, "header", "is cut short");
    // Copied out, since the file's text need not be aligned for a `BlobHeader`.
    std::memcpy(&header, file.data(), sizeof header);
    file.remove_prefix(sizeof header);
    // The signed comparison also rejects a negative length, before the cast below could make it
    // huge.
    validator.Check(header.payloadLength >= static_cast<int64_t>(rootSize), "payload", "is too small for its root");
    validator.Check(header.payloadLength <= std::ssize(file), "payload", "is cut short");

    const auto size = static_cast<size_t>(header.payloadLength);
    auto* bytes = static_cast<std::byte*>(::operator new(size, std::align_val_t(blobAlignment)));
    std::memcpy(bytes, file.data(), size);
    // Memory from the aligned `operator new` must be released with the same alignment, so the
    // pointer carries its own deleter.
    return {{bytes, [](std::byte* block) { ::operator delete(block, std::align_val_t(blobAlignment)); }}, size};
}

std::string ReadBlobFile(const std::filesystem::path& file) {
    auto contents = Files::Read(file);
    if (!contents) throw BlobError(file.string() + ": cannot be read");
    return std::move(*contents);
}

}  // namespace Ember
