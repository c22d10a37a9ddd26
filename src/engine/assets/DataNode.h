#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Ember {

/// Bad data. The message names the file and the field: "enemies/bat.json: components.Enemy.damage: expected a number".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a JSON document that knows where it came from. Whatever cannot be read as asked throws `DataError`.
/// Copies are cheap and keep the document alive.
///
/// A type becomes readable through a function `void ReadValue(const DataNode&, T&)` in its own namespace.
class DataNode {
public:
    /// Comments are allowed in both; two members of one name are not.
    static DataNode ReadFile(const std::filesystem::path& file);
    static DataNode Parse(std::string_view text, std::string fileName);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// A member that must be there.
    DataNode operator[](std::string_view key) const;
    std::optional<DataNode> Find(std::string_view key) const;
    /// In the order of the file.
    std::vector<std::pair<std::string, DataNode>> Members() const;
    std::vector<DataNode> Items() const;

    template <class T>
    T As() const {
        T value{};
        ReadValue(*this, value);
        return value;
    }
    /// Sets `field` from the member `key`, if there is one.
    template <class T>
    void Read(std::string_view key, T& field) const {
        if (const auto member = Find(key)) ReadValue(*member, field);
    }
    /// The value whose name this text is.
    template <class Enum>
    Enum AsEnum(std::initializer_list<std::pair<std::string_view, Enum>> names) const {
        const auto text = As<std::string>();
        for (const auto& [name, value] : names) {
            if (name == text) return value;
        }
        Fail("unknown name \"" + text + '"');
    }

    /// This value laid over `base`: objects are merged member by member, null removes, anything else replaces.
    DataNode Over(const DataNode& base) const;
    /// Refuses any member at or below this value that nobody has asked for, which is how misspellings show.
    void RejectUnread() const;
    /// Exempts all that is below this value from `RejectUnread`.
    void AcceptUnread() const;
    /// The file and the field: "enemies/bat.json: components.Enemy".
    std::string Location() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;
    friend void ReadValue(const DataNode&, bool&);
    friend void ReadValue(const DataNode&, int64_t&);
    friend void ReadValue(const DataNode&, double&);
    friend void ReadValue(const DataNode&, std::string&);

    DataNode(std::shared_ptr<Document> document, const void* value, std::string path);
    DataNode Member(const std::string& key, const void* member) const;

    std::shared_ptr<Document> document;
    const void* value;  ///< Opaque, to keep the JSON library out of every file that reads data.
    std::string path;
};

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, int64_t& value);
void ReadValue(const DataNode& node, double& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, std::string& value);
/// "#rrggbb" or "#rrggbbaa".
void ReadValue(const DataNode& node, Color& value);

template <std::integral T>
void ReadValue(const DataNode& node, T& value) {
    const auto wide = node.As<int64_t>();
    if (!std::in_range<T>(wide)) node.Fail("the number is out of range");
    value = static_cast<T>(wide);
}

/// A list of components, or one number for all of them.
template <glm::length_t Length, class T>
void ReadValue(const DataNode& node, glm::vec<Length, T>& value) {
    if (node.IsNumber()) {
        value = glm::vec<Length, T>(node.As<T>());
        return;
    }
    const auto items = node.Items();
    if (items.size() != Length) node.Fail("expected " + std::to_string(Length) + " numbers");
    for (glm::length_t i = 0; i < Length; ++i) value[i] = items[i].template As<T>();
}

template <class T>
void ReadValue(const DataNode& node, std::vector<T>& values) {
    values.clear();
    for (const DataNode& item : node.Items()) values.push_back(item.As<T>());
}

}  // namespace Ember
