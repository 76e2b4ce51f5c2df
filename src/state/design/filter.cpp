/*
 * Builds trees of predicates from JSON and tests them against an object of facts. Each built-in
 * kind is written once and constructed from one of two readers: a lenient one behind
 * `Filter::GetFilter`, and a strict one behind `ReadFilterJson`, which checks design files. A
 * table maps each type code to both ways of building. Kinds added with `AddConstructor` live in
 * `DesignInformation` and are looked up first by `GetFilter`, but the strict path knows the
 * built-in kinds only.
 */
#include "state/design/filter.h"

#include <cmath>

#include "base/json.h"
#include "state/design/design_information.h"
#include "state/design/design_reader.h"
#include "state/helpers/orv_logger.h"

namespace quenzel {
namespace {

using FilterPtr = std::shared_ptr<const Filter>;

/// None for a missing value, which is not the same as an empty text. A whole number is its digits, even when it was
/// written with a fraction of zero, as 5.0.
std::optional<std::string> TextForm(const Json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Makes 5.0 compare equal to 5 and "5", while 5.5 goes on to `AsText`. Infinity equals its
        // own truncation, so it needs the separate test.
        if (std::isfinite(number) && std::trunc(number) == number) return fmt::format("{:.0f}", number);
    }
    return AsText(value);
}

// Declared early because `StrictReader::Filters` and this function call each other for nested
// filters.
FilterPtr ReadFilter(DesignReader& in);

/// Reads a filter as the game does, taking what it can from any value.
struct LenientReader {
    // Only borrowed, so the reader must not outlive the object. The filters copy what they need
    // while being constructed.
    const Json& object;

    std::string Text(std::string_view key) const { return AsText(Member(object, key)); }
    std::optional<std::string> Primitive(std::string_view key) const { return TextForm(Member(object, key)); }
    int Int(std::string_view key) const { return AsInt(Member(object, key)); }
    bool Bool(std::string_view key) const { return AsBool(Member(object, key)); }
    std::vector<FilterPtr> Filters() const {
        std::vector<FilterPtr> filters;
        // Goes back through `GetFilter`, so that children may be added kinds as well.
        for (const Json& child : AsArray(Member(object, "Filters"))) filters.push_back(Filter::GetFilter(child));
        return filters;
    }
};

/// Reads a filter of a design file, which throws at the first key that is missing or of the wrong type.
struct StrictReader {
    DesignReader& in;

    std::string Text(std::string_view key) const {
        std::string text;
        in.Required(key, text);
        return text;
    }
    std::optional<std::string> Primitive(std::string_view key) const {
        if (!in.Has(key)) return std::nullopt;
        const Json& value = in.Child(key).Value();
        // Lists and objects are refused. A null counts as primitive and becomes none, just like a
        // missing key.
        in.Check(value.is_primitive(), fmt::format("needs a text or a number as its \"{}\"", key));
        return TextForm(value);
    }
    int Int(std::string_view key) const {
        int number = 0;
        in.Optional(key, number);
        return number;
    }
    bool Bool(std::string_view key) const {
        bool truth = false;
        in.Optional(key, truth);
        return truth;
    }
    std::vector<FilterPtr> Filters() const {
        std::vector<FilterPtr> filters;
        // A missing list counts as an empty one, so an "and" without children applies to
        // everything and an "or" to nothing.
        if (!in.Has("Filters")) return filters;
        for (DesignReader& child : in.Child("Filters").Entries()) filters.push_back(ReadFilter(child));
        return filters;
    }
};

/// What the kinds have in common. Each names itself in `TypeCode` and reads its keys, once, from either reader.
template <class Kind>
struct FilterKind : Filter {
    // `Kind` is still incomplete while it derives from this base, so it may be used only inside
    // member bodies, as here and in `GetTypeCode`, and not in the declarations.
    template <class Reader>
    static FilterPtr Make(const Reader& in) {
        return std::make_shared<Kind>(in);
    }
    std::string_view GetTypeCode() const override { return Kind::TypeCode; }
};

template <class Kind>
struct ListFilter : FilterKind<Kind> {
    template <class Reader>
    explicit ListFilter(const Reader& in) : filters(in.Filters()) {}

    std::vector<FilterPtr> filters;
};

struct AndFilter : ListFilter<AndFilter> {
    static constexpr std::string_view TypeCode = "AndFilter";
    using ListFilter::ListFilter;

    bool DoesApply(const Json& facts) const override {
        // Stops at the first child that does not apply; true for no children.
        return std::ranges::all_of(filters, [&](const FilterPtr& filter) { return filter->DoesApply(facts); });
    }
};

struct OrFilter : ListFilter<OrFilter> {
    static constexpr std::string_view TypeCode = "OrFilter";
    using ListFilter::ListFilter;

    bool DoesApply(const Json& facts) const override {
        // Stops at the first child that applies; false for no children.
        return std::ranges::any_of(filters, [&](const FilterPtr& filter) { return filter->DoesApply(facts); });
    }
};

struct EqualsFilter : FilterKind<EqualsFilter> {
    static constexpr std::string_view TypeCode = "EqualsFilter";

    template <class Reader>
    explicit EqualsFilter(const Reader& in) : key(in.Text("Key")), value(in.Primitive("Value")) {}

    // Compares text forms, so the fact 5 matches both "5" and 5.0. A missing fact matches a filter
    // without a "Value", but not one whose value is an empty text.
    bool DoesApply(const Json& facts) const override { return TextForm(Member(facts, key)) == value; }

    std::string key;
    std::optional<std::string> value;
};

template <class Kind, class Order>
struct OrderFilter : FilterKind<Kind> {
    template <class Reader>
    explicit OrderFilter(const Reader& in) : key(in.Text("Key")), value(in.Int("Value")), equals(in.Bool("Equals")) {}

    // Compares whole numbers. For `GreaterThanFilter` with the value 10, a fact of 11 applies and
    // 9 does not; 10 applies only if `equals` is set.
    bool DoesApply(const Json& facts) const override {
        const int fact = AsInt(Member(facts, key));
        return Order()(fact, value) || (equals && fact == value);
    }

    std::string key;
    int value;
    bool equals;
};

struct GreaterThanFilter : OrderFilter<GreaterThanFilter, std::greater<>> {
    static constexpr std::string_view TypeCode = "GreaterThanFilter";
    using OrderFilter::OrderFilter;
};

struct LessThanFilter : OrderFilter<LessThanFilter, std::less<>> {
    static constexpr std::string_view TypeCode = "LessThanFilter";
    using OrderFilter::OrderFilter;
};

struct FalseFilter : FilterKind<FalseFilter> {
    static constexpr std::string_view TypeCode = "FalseFilter";

    // Reads nothing, so it can be built from any value, even one that is no proper filter.
    template <class Reader>
    explicit FalseFilter(const Reader&) {}
    bool DoesApply(const Json&) const override { return false; }
};

struct BuiltInKind {
    std::string_view typeCode;
    FilterPtr (*make)(const LenientReader&);
    FilterPtr (*read)(const StrictReader&);
};

// Makes one row for each kind, with `Make` compiled once for each reader. A new kind must offer a
// `TypeCode` and a constructor that accepts both readers, and must be listed in `FindBuiltInKind`.
template <class... Kinds>
constexpr std::array KindTable{
    BuiltInKind{Kinds::TypeCode, Kinds::template Make<LenientReader>, Kinds::template Make<StrictReader>}...};

const BuiltInKind* FindBuiltInKind(std::string_view typeCode) {
    const auto& kinds = KindTable<EqualsFilter, AndFilter, OrFilter, GreaterThanFilter, LessThanFilter, FalseFilter>;
    const auto found = std::ranges::find(kinds, typeCode, &BuiltInKind::typeCode);
    // The table has static storage, so the pointer stays valid after the return.
    return found != kinds.end() ? &*found : nullptr;
}

FilterPtr ReadFilter(DesignReader& in) {
    std::string typeCode;
    in.Required("Type", typeCode);
    const BuiltInKind* kind = FindBuiltInKind(typeCode);
    // `Fail` has to throw, because the next step dereferences `kind`.
    if (!kind) in.Fail(fmt::format("has the unknown type \"{}\"", typeCode));
    FilterPtr filter = kind->read(StrictReader{in});
    // Comes after the kind has read its keys, so that only those it has no use for are left to
    // refuse.
    in.RejectUnknownKeys();
    return filter;
}

}  // namespace

FilterPtr Filter::GetFilter(const Json& object) {
    const std::string typeCode = AsText(Member(object, "Type"));
    // Looked up before the built-in kinds, which lets an added constructor replace one of them.
    // Without a design instance, only the built-in kinds are available.
    if (const auto& design = DesignInformation::Instance; design && design->filterConstructors.contains(typeCode)) {
        return design->filterConstructors.at(typeCode)(object);
    }
    if (const BuiltInKind* kind = FindBuiltInKind(typeCode)) return kind->make(LenientReader{object});

    OrvLogger::LogError("Unknown Filter type: " + typeCode);
    return std::make_shared<FalseFilter>(LenientReader{object});
}

FilterPtr Filter::GetFilterDefaultFalse(const Json& object) {
    // Skips `GetFilter` for an empty object, and with it the error log for an unknown type.
    return AsObject(object).empty() ? std::make_shared<FalseFilter>(LenientReader{object}) : GetFilter(object);
}

void Filter::AddConstructor(std::string typeCode, Constructor constructor) {
    // The instance must exist by now, as the constructors are stored in it.
    DesignInformation::Instance->filterConstructors[std::move(typeCode)] = std::move(constructor);
}

void ReadFilterJson(DesignReader& in, std::string_view key, std::string& filterJson) {
    // Without the key, `filterJson` keeps what it held.
    if (!in.Has(key)) return;
    const DesignReader list = in.Child(key);
    // The filters built here are dropped: reading them only proves the list well formed. A throw
    // comes before `filterJson` is changed.
    for (DesignReader& filter : list.Entries()) ReadFilter(filter);
    filterJson = WriteJson(list.Value());
}

}  // namespace quenzel
