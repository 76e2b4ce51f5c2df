/*
 * Turns parsed JSON into typed fields and throws `BadInput` at the first thing that does not fit.
 * A reader wraps one value together with its place in the file, and `Child` and `Entries` make the
 * readers for nested values, which extend the place and share the same `DesignLinks`. Ids are only
 * collected there during reading, so a record may name something that is defined later. The keys
 * that were read are remembered, so that `RejectUnknownKeys` can report the others.
 */
#include "state/design/design_reader.h"

#include "base/bad_input.h"
#include "base/color_text.h"
#include "base/json.h"
#include "engine/resources/assets.h"
#include "state/helpers/lists.h"

namespace quenzel {
namespace {

/// An entry's id if it has one, else its position from 1.
std::string LabelOf(const Json& entry, std::size_t index) {
    // The first of these keys that holds a text wins, so a numeric id is passed over.
    for (const char* key : {"Id", "offerId", "iapId", "EventIdentifier", "Name", "name"}) {
        if (const Json& label = Member(entry, key); label.is_string()) return WriteJson(label);
    }
    return fmt::format("#{}", index + 1);
}

bool PictureExists(const std::string& id) {
    // The aquarium renders these from its models, so they have no file.
    const bool isRendered = id.starts_with("fish/") || id.starts_with("tanks/") || id.starts_with("decorations/");
    return isRendered || Assets::Get().Find("pictures/" + id + ".png").has_value();
}

}  // namespace

void DesignLinks::Use(DesignKind kind, std::string id, std::string place) {
    used.push_back({kind, std::move(id), std::move(place)});
}

void DesignLinks::Check() const {
    for (const auto& [kind, id, place] : used) {
        // Pictures are looked up as resources instead of among the definitions. For other kinds
        // the pair must match: a fish id does not satisfy the use of an objective.
        const bool exists = kind == DesignKind::Picture ? PictureExists(id) : defined.contains({kind, id});
        if (!exists) throw BadInput("{} names the {} \"{}\", which does not exist", place, NameOf(kind), id);
    }
}

void DesignReader::AtLeast(int least, std::string_view key, int& field) {
    Optional(key, field);
    // This also tests a field whose key is missing, so the default has to meet the bound too.
    Check(field >= least, fmt::format("needs \"{}\" to be at least {}", key, least));
}

void DesignReader::Picture(std::string_view key, std::string& field) {
    if (Optional(key, field)) Uses(DesignKind::Picture, field);
}

void DesignReader::Defines(DesignKind kind, const std::string& id) {
    Check(!id.empty(), "has an empty id");
    if (links) links->Define(kind, id);
}

void DesignReader::Uses(DesignKind kind, const std::string& id) {
    if (links && !id.empty()) links->Use(kind, id, place);
}

void DesignReader::Uses(DesignKind kind, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        // In a list an empty id cannot stand for none, as it does in the overload for a single id.
        Check(!id.empty(), "lists an empty id");
        Uses(kind, id);
    }
}

void DesignReader::Check(bool holds, std::string_view problem) const {
    if (!holds) Fail(problem);
}

void DesignReader::Fail(std::string_view problem) const {
    throw BadInput("{} {}", place, problem);
}

bool DesignReader::Has(std::string_view key) const {
    Check(value.is_object(), "must be an object");
    return HasMember(value, key);
}

DesignReader DesignReader::Child(std::string_view key) {
    knownKeys.emplace_back(key);
    // The new reader refers to the JSON without copying it, so the parsed file must outlive it.
    return {Member(value, key), fmt::format("{} > {}", place, key), links};
}

std::vector<DesignReader> DesignReader::Entries() const {
    Check(value.is_array(), "must be a list");
    std::vector<DesignReader> entries;
    // The size before the insertion is the entry's index, so the second entry without an id is
    // placed as "design/fish.json > FishConfigs #2".
    for (const Json& entry : value) entries.emplace_back(entry, place + ' ' + LabelOf(entry, entries.size()), links);
    return entries;
}

void DesignReader::RejectUnknownKeys() const {
    for (const auto& member : AsObject(value).items()) {
        if (!IsIn(knownKeys, member.key())) Fail(fmt::format("has the unknown key \"{}\"", member.key()));
    }
}

void DesignReader::ReadInto(int& field) const {
    // No int equals 2.5 or 3000000000, so the comparison as doubles refuses fractions and numbers
    // that are too large alike.
    Check(value.is_number() && AsInt(value) == AsDouble(value), "must be a whole number that fits 32 bits");
    field = AsInt(value);
}

void DesignReader::ReadInto(float& field) const {
    // The range is tested as a double, before narrowing: 1e39 is a valid double but beyond the
    // largest float.
    Check(value.is_number() && std::abs(AsDouble(value)) <= std::numeric_limits<float>::max(), "must be a number");
    field = value.get<float>();
}

void DesignReader::ReadInto(bool& field) const {
    Check(value.is_boolean(), "must be true or false");
    field = value.get<bool>();
}

void DesignReader::ReadInto(std::string& field) const {
    Check(value.is_string(), "must be a text");
    field = value.get<std::string>();
}

void DesignReader::ReadInto(Color& field) const {
    const auto color = ParseColor(AsText(value));
    Check(color.has_value(), "must be a colour such as \"#2c91ff\"");
    field = *color;
}

}  // namespace quenzel
