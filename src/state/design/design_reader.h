#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/enum.h"
#include "base/json_fwd.h"
#include "base/maths.h"

namespace quenzel {

/// The things that one design record can name in another.
QUENZEL_ENUM(DesignKind, Fish, Objective, PuzzleGroup, Picture);

/// The ids that the design files define and those that they use, so that they can be matched once all are read.
class DesignLinks {
public:
    void Define(DesignKind kind, std::string id) { defined.emplace(kind, std::move(id)); }
    void Use(DesignKind kind, std::string id, std::string place);
    /// Throws `BadInput` for the first use of something that does not exist.
    void Check() const;

private:
    struct Usage {
        DesignKind kind;
        std::string id;
        std::string place;
    };

    std::set<std::pair<DesignKind, std::string>> defined;
    std::vector<Usage> used;
};

/// Reads one value of a design file strictly. A missing or unknown key and a value of the wrong type each throw a
/// `BadInput` that names the file and the item. A record becomes readable by listing its keys:
///
///     void DecoConfig::Read(DesignReader& in) {
///         in.Required("Id", Id);
///         in.Optional("RequiredHappiness", RequiredHappiness);
///     }
///
/// A field can be a number, a truth value, a text, a colour, a named enumeration, such a record, or a vector of these.
class DesignReader {
public:
    /// `place` starts as the file's name. Without `links`, ids are not checked.
    DesignReader(const Json& value, std::string place, DesignLinks* links = nullptr)
        : value(value), place(std::move(place)), links(links) {}

    /// Leaves the field as it is, and gives false, when the key is missing.
    template <class T>
    bool Optional(std::string_view key, T& field) {
        if (!Has(key)) return false;
        Child(key).ReadInto(field);
        return true;
    }

    template <class T>
    void Required(std::string_view key, T& field) {
        Check(Optional(key, field), "needs \"" + std::string(key) + '"');
    }

    /// A list that must hold something.
    template <class T>
    void NonEmpty(std::string_view key, std::vector<T>& list) {
        Required(key, list);
        Check(!list.empty(), "needs at least one entry in \"" + std::string(key) + '"');
    }

    /// An optional number that may not be below `least`.
    void AtLeast(int least, std::string_view key, int& field);
    /// An optional picture id, which must name a picture.
    void Picture(std::string_view key, std::string& field);

    void Defines(DesignKind kind, const std::string& id);
    /// An empty id stands for none.
    void Uses(DesignKind kind, const std::string& id);
    void Uses(DesignKind kind, const std::vector<std::string>& ids);

    /// `problem` follows the item's name: "must be above 0".
    void Check(bool holds, std::string_view problem) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    bool Has(std::string_view key) const;
    /// The reader of a member, which from now on counts as known.
    DesignReader Child(std::string_view key);
    /// The readers of this list's entries.
    std::vector<DesignReader> Entries() const;
    /// The value as it stands, for a record that is not written as an object.
    const Json& Value() const { return value; }
    void RejectUnknownKeys() const;

    void ReadInto(int& field) const;
    void ReadInto(float& field) const;
    void ReadInto(bool& field) const;
    void ReadInto(std::string& field) const;
    void ReadInto(Color& field) const;

    template <NamedEnum E>
    void ReadInto(E& field) const {
        std::string name;
        ReadInto(name);
        const auto parsed = ParseEnum<E>(name);
        Check(parsed.has_value(), "cannot be \"" + name + '"');
        field = *parsed;
    }

    /// A value that is there once its key is.
    template <class T>
    void ReadInto(std::optional<T>& field) {
        ReadInto(field.emplace());
    }

    template <class T>
    void ReadInto(std::vector<T>& list) const {
        list.clear();
        for (DesignReader& entry : Entries()) entry.ReadInto(list.emplace_back());
    }

    template <class Record>
    requires requires(Record& record, DesignReader& in) { record.Read(in); }
    void ReadInto(Record& record) {
        record.Read(*this);
        RejectUnknownKeys();
    }

private:
    const Json& value;
    std::string place;
    DesignLinks* links;
    std::vector<std::string> knownKeys;
};

}  // namespace quenzel
