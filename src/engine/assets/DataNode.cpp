/*
 * Reads JSON into a document and hands it out as nodes, each a pointer into the tree plus the path
 * that led there, which error messages quote. Nodes share ownership of the document, so any of
 * them keeps the tree alive. Find and Members note the fields they hand out, and RejectUnread
 * fails on a field that was not noted, so it belongs after all reading. Problems with the data are
 * thrown as `DataError`.
 */
#include "engine/assets/DataNode.h"

#include <charconv>
#include <fstream>
#include <unordered_set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Ember {
namespace {

using Json = nlohmann::ordered_json;

// The pointer must be to a Json value inside the node's own document.
const Json& ToJson(const void* value) {
    return *static_cast<const Json*>(value);
}

/// Watches a parse, in which the second member of a name would silently replace the first.
struct DuplicateRefuser {
    std::string fileName;
    // One set for each object still open, the innermost last. So {"a": {"a": 1}} passes, while
    // {"a": 1, "a": 2} is refused.
    std::vector<std::unordered_set<std::string>> openObjects;

    bool operator()(int /*depth*/, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            throw DataError(fmt::format("{}: duplicate key {}", fileName, parsed.dump()));
        }
        return true;
    }
};

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only the json tree throws, if it runs out of memory while freeing
struct DataNode::Document {
    std::string fileName;
    Json root;
    // Addresses of members in `root`, which hold because the tree is not changed once nodes exist.
    // Shared by all nodes of the document and filled even by const methods.
    std::unordered_set<const void*> askedFor;
};

DataNode::DataNode(std::shared_ptr<Document> document, const void* value, std::string path)
    : document(std::move(document)), value(value), path(std::move(path)) {}

DataNode DataNode::ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On some platforms a directory can be opened as a stream, so opening it is not proof enough.
    if (!stream || !is_regular_file(file)) throw DataError(file.string() + ": cannot be read");
    return Parse(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
}

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
    auto document = std::make_shared<Document>();
    document->fileName = std::move(fileName);
    try {
        document->root = Json::parse(text, DuplicateRefuser{document->fileName}, /*allow_exceptions=*/true,
                                     /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw DataError(document->fileName + ": " + error.what());
    }
    return {document, &document->root, ""};
}

bool DataNode::IsNull() const {
    return ToJson(value).is_null();
}

bool DataNode::IsNumber() const {
    return ToJson(value).is_number();
}

bool DataNode::IsString() const {
    return ToJson(value).is_string();
}

bool DataNode::IsArray() const {
    return ToJson(value).is_array();
}

bool DataNode::IsObject() const {
    return ToJson(value).is_object();
}

DataNode DataNode::Member(const std::string& key, const void* member) const {
    // Below "stats", the key "speed" gives "stats.speed"; at the top it stands alone.
    return {document, member, path.empty() ? key : path + '.' + key};
}

DataNode DataNode::operator[](std::string_view key) const {
    auto member = Find(key);
    // There is no value to point at, so the parent's stands in, just to get the missing field's
    // path into the message.
    if (!member) Member(std::string(key), value).Fail("is missing");
    return *member;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto member = ToJson(value).find(std::string(key));
    if (member == ToJson(value).end()) return std::nullopt;
    // Noted even if the caller then ignores it. A member that is null is found like any other;
    // only an absent one gives `nullopt`.
    document->askedFor.insert(&*member);
    return Member(member.key(), &*member);
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, DataNode>> members;
    for (const auto& [key, member] : ToJson(value).items()) {
        // Asking for the list counts as reading every field in it, though not the fields further
        // down.
        document->askedFor.insert(&member);
        members.emplace_back(key, Member(key, &member));
    }
    return members;
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsArray()) Fail("expected a list");
    // Its size before each addition is the index of the next item, as in "waves[0]". Items are not
    // noted as read, since only fields can be unknown.
    std::vector<DataNode> items;
    for (const Json& item : ToJson(value))
        items.push_back({document, &item, fmt::format("{}[{}]", path, items.size())});
    return items;
}

// Follows JSON merge patch: objects merge field by field, null removes a field, and anything else,
// lists included, replaces what was there. {"hp": null, "drops": [3]} over {"hp": 10, "drops": [1,
// 2]} leaves {"drops": [3]}. The result is a new document in which nothing counts as read yet, and
// its errors name this node's file even for values from `base`.
DataNode DataNode::Over(const DataNode& base) const {
    auto merged = std::make_shared<Document>();
    merged->fileName = document->fileName;
    merged->root = ToJson(base.value);
    merged->root.merge_patch(ToJson(value));
    return {merged, &merged->root, path};
}

void DataNode::RejectUnread() const {
    if (IsArray()) {
        for (const DataNode& item : Items()) item.RejectUnread();
    } else if (IsObject()) {
        // Walks the tree directly, because Members would mark every field as read. A field that
        // was read is still searched for unread ones inside it.
        for (const auto& [key, json] : ToJson(value).items()) {
            const DataNode member = Member(key, &json);
            if (!document->askedFor.contains(&json)) member.Fail("unknown field");
            member.RejectUnread();
        }
    }
}

void DataNode::AcceptUnread() const {
    if (IsArray()) {
        for (const DataNode& item : Items()) item.AcceptUnread();
    } else if (IsObject()) {
        // Members does the marking here; the recursion only carries it further down.
        for (const auto& [key, member] : Members()) member.AcceptUnread();
    }
}

std::string DataNode::Location() const {
    return path.empty() ? document->fileName : fmt::format("{}: {}", document->fileName, path);
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Location(), problem));
}

void ReadValue(const DataNode& node, bool& value) {
    if (!ToJson(node.value).is_boolean()) node.Fail("expected true or false");
    value = ToJson(node.value).get<bool>();
}

void ReadValue(const DataNode& node, int64_t& value) {
    const Json& json = ToJson(node.value);
    if (!json.is_number_integer()) node.Fail("expected a whole number");
    // Large positive numbers are held unsigned: 9223372036854775808 counts as an integer but would
    // turn negative when converted. A number written as 1.0 has already been refused.
    if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>()))
        node.Fail("the number is out of range");
    value = json.get<int64_t>();
}

void ReadValue(const DataNode& node, double& value) {
    if (!node.IsNumber()) node.Fail("expected a number");
    value = ToJson(node.value).get<double>();
}

void ReadValue(const DataNode& node, float& value) {
    value = static_cast<float>(node.As<double>());
}

void ReadValue(const DataNode& node, std::string& value) {
    if (!node.IsString()) node.Fail("expected a text");
    value = ToJson(node.value).get<std::string>();
}

void ReadValue(const DataNode& node, Color& value) {
    auto text = node.As<std::string>();
    // Without alpha the colour is opaque: "#ffcc33" becomes "#ffcc33ff", which splits into
    // 0xffcc33 and 255 / 255 = 1.
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    const char* end = text.data() + text.size();
    uint32_t rgba = 0;
    // The length is tested first, so the accesses after it stay within the text. Parsing stops at
    // the first character that is no hex digit, which leaves `ptr` short of the end.
    if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        node.Fail("expected a colour such as \"#ffcc33\"");
    }
    value = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace Ember
