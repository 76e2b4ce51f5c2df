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
        if (std::isfinite(number) && std::trunc(number) == number) return fmt::format("{:.0f}", number);
    }
    return AsText(value);
}

void CheckFilter(DesignReader& in);

/// What the kinds have in common. Each names itself in `TypeCode` and lists its keys in `CheckKeys`.
template <class Kind>
struct FilterKind : Filter {
    static FilterPtr Make(const Json& object) { return std::make_shared<Kind>(object); }
    std::string_view GetTypeCode() const override { return Kind::TypeCode; }
};

template <class Kind>
struct ListFilter : FilterKind<Kind> {
    explicit ListFilter(const Json& object) {
        for (const Json& child : AsArray(Member(object, "Filters"))) filters.push_back(Filter::GetFilter(child));
    }

    static void CheckKeys(DesignReader& in) {
        if (!in.Has("Filters")) return;
        for (DesignReader& child : in.Child("Filters").Entries()) CheckFilter(child);
    }

    std::vector<FilterPtr> filters;
};

struct AndFilter : ListFilter<AndFilter> {
    static constexpr std::string_view TypeCode = "AndFilter";
    using ListFilter::ListFilter;

    bool DoesApply(const Json& facts) const override {
        return std::ranges::all_of(filters, [&](const FilterPtr& filter) { return filter->DoesApply(facts); });
    }
};

struct OrFilter : ListFilter<OrFilter> {
    static constexpr std::string_view TypeCode = "OrFilter";
    using ListFilter::ListFilter;

    bool DoesApply(const Json& facts) const override {
        return std::ranges::any_of(filters, [&](const FilterPtr& filter) { return filter->DoesApply(facts); });
    }
};

struct EqualsFilter : FilterKind<EqualsFilter> {
    static constexpr std::string_view TypeCode = "EqualsFilter";

    explicit EqualsFilter(const Json& object)
        : key(AsText(Member(object, "Key"))), value(TextForm(Member(object, "Value"))) {}

    static void CheckKeys(DesignReader& in) {
        std::string key;
        in.Required("Key", key);
        in.Check(in.Child("Value").Value().is_primitive(), "needs a text or a number as its \"Value\"");
    }

    bool DoesApply(const Json& facts) const override { return TextForm(Member(facts, key)) == value; }

    std::string key;
    std::optional<std::string> value;
};

template <class Kind, class Order>
struct OrderFilter : FilterKind<Kind> {
    explicit OrderFilter(const Json& object)
        : key(AsText(Member(object, "Key"))),
          value(AsInt(Member(object, "Value"))),
          equals(AsBool(Member(object, "Equals"))) {}

    static void CheckKeys(DesignReader& in) {
        OrderFilter filter(in.Value());
        in.Required("Key", filter.key);
        in.Optional("Value", filter.value);
        in.Optional("Equals", filter.equals);
    }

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

    explicit FalseFilter(const Json&) {}
    static void CheckKeys(DesignReader&) {}
    bool DoesApply(const Json&) const override { return false; }
};

struct BuiltInKind {
    std::string_view typeCode;
    FilterPtr (*make)(const Json&);
    void (*checkKeys)(DesignReader&);
};

template <class... Kinds>
constexpr std::array KindTable{BuiltInKind{Kinds::TypeCode, Kinds::Make, Kinds::CheckKeys}...};

const BuiltInKind* FindBuiltInKind(std::string_view typeCode) {
    const auto& kinds = KindTable<EqualsFilter, AndFilter, OrFilter, GreaterThanFilter, LessThanFilter, FalseFilter>;
    const auto found = std::ranges::find(kinds, typeCode, &BuiltInKind::typeCode);
    return found != kinds.end() ? &*found : nullptr;
}

void CheckFilter(DesignReader& in) {
    std::string typeCode;
    in.Required("Type", typeCode);
    const BuiltInKind* kind = FindBuiltInKind(typeCode);
    if (!kind) in.Fail(fmt::format("has the unknown type \"{}\"", typeCode));
    kind->checkKeys(in);
    in.RejectUnknownKeys();
}

}  // namespace

FilterPtr Filter::GetFilter(const Json& object) {
    const std::string typeCode = AsText(Member(object, "Type"));
    if (const auto& design = DesignInformation::Instance; design && design->filterConstructors.contains(typeCode)) {
        return design->filterConstructors.at(typeCode)(object);
    }
    if (const BuiltInKind* kind = FindBuiltInKind(typeCode)) return kind->make(object);

    OrvLogger::LogError("Unknown Filter type: " + typeCode);
    return FalseFilter::Make(object);
}

FilterPtr Filter::GetFilterDefaultFalse(const Json& object) {
    return AsObject(object).empty() ? FalseFilter::Make(object) : GetFilter(object);
}

void Filter::AddConstructor(std::string typeCode, Constructor constructor) {
    DesignInformation::Instance->filterConstructors[std::move(typeCode)] = std::move(constructor);
}

void ReadFilterJson(DesignReader& in, std::string_view key, std::string& filterJson) {
    if (!in.Has(key)) return;
    const DesignReader list = in.Child(key);
    for (DesignReader& filter : list.Entries()) CheckFilter(filter);
    filterJson = WriteJson(list.Value());
}

}  // namespace quenzel
