// Turns rows, and the values that are sought, into keys that sort by their bytes.
#pragma once

#include "platform/store/row.h"

#include <variant>

namespace tavo {

using KeyValue = std::variant<std::string_view, std::int64_t, Date, bool>;
using Key = std::vector<KeyValue>;

class KeyMaker {
public:
    /// Nothing when the table lacks one of the tag's fields.
    static std::optional<KeyMaker> bind(const Tag& tag, const DbfHeader& header);

    std::size_t width() const { return width_; }
    /// Writes the row's key, `width()` bytes.
    void write(const Row& row, char* key) const;
    std::string of(const Row& row) const;
    bool differ(const Row& before, const Row& after) const;
    /// How the keys of the matching rows begin; nothing when no row can hold such values.
    std::optional<std::string> prefix(const Key& values) const;

private:
    struct Part {
        FieldType type;
        FieldPlace place;
    };

    void fold_case(std::span<char> key) const;

    std::vector<Part> parts_;
    std::size_t width_ = 0;
    bool ignore_case_ = false;
};

} // namespace tavo
