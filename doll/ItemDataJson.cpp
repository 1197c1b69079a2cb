/*
 * Turns JSON text into shared category and item records, lenient about key names but strict about
 * the kind of each value. ParseItemDataJson hands each array element to ParseCategory, which hands
 * each list entry to ParseItem, and small converters check the single values. Problems travel up
 * as exceptions and are caught only at the top, so one bad item rejects the whole text and no
 * partial list gets out.
 */
#include "doll/ItemDataJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace SimpleDoll::Tool {

using nlohmann::json;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 can be as plain char.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Being noreturn lets Bool, Int and Cell end in this call without a return after it.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

std::string String(const json& v, const char* key) {
    if (!v.is_string())
        Fail(std::string("\"") + key + "\" is not a string");
    return v.get<std::string>();
}

// Integers count too, 0 as false and others as true, but 1.0 and "true" are refused.
bool Bool(const json& v, const char* key) {
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number_integer())
        return v.get<long long>() != 0;
    Fail(std::string("\"") + key + "\" is not true or false");
}

// A number beyond int is refused rather than wrapped: a cost of 2^32 must not become free.
int Int(const json& v, const char* key) {
    constexpr double kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    // The parser stores whole numbers from 0 up as unsigned and negative ones as signed, hence two
    // branches. 4294967296 passes neither and ends at the range error.
    if (v.is_number_unsigned() && v.get<unsigned long long>() <= static_cast<unsigned long long>(kMax))
        return static_cast<int>(v.get<unsigned long long>());
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const long long n = v.get<long long>();
        if (n >= kMin && n <= kMax)
            return static_cast<int>(n);
    }
    if (v.is_number_float()) {
        // The fraction is dropped toward zero, 2.9 to 2 and -2.9 to -2. The range check has to
        // precede the cast, which is undefined for a double that does not fit.
        const double d = std::trunc(v.get<double>());
        if (d >= kMin && d <= kMax)
            return static_cast<int>(d);
    }
    if (v.is_number())
        Fail(std::string("\"") + key + "\" is beyond the integer range");
    Fail(std::string("\"") + key + "\" is not a number");
}

POSITION_CELL Cell(const json& v) {
    if (v.is_number_integer()) {
        const long long n = v.get<long long>();
        // The number is cast straight to the enum, so renumbering POSITION_CELL would change the
        // meaning of existing data. Other integers drop to the error at the end, as do floats such
        // as 1.0.
        if (n >= 0 && n <= 2)
            return static_cast<POSITION_CELL>(n);
    } else if (v.is_string()) {
        const std::string name = Lower(v.get<std::string>());
        if (name == "none")
            return POSITION_CELL::NONE;
        if (name == "left")
            return POSITION_CELL::LEFT;
        if (name == "right")
            return POSITION_CELL::RIGHT;
    }
    Fail("\"posCell\" is not 0, 1, 2, NONE, LEFT or RIGHT");
}

ItemPtr ParseItem(const json& object) {
    if (!object.is_object())
        Fail("an item is not an object");
    auto ptr = std::make_shared<ItemData>();
    ItemData& item = *ptr;
    for (const auto& [key, value] : object.items()) {
        // Spellings that differ in case are separate entries to the library. With both "Cost" and
        // "cost" present the field is set twice, and since items() goes in sorted order with
        // capitals first, "cost" wins; colorData would collect both lists.
        const std::string k = Lower(key);
        if (value.is_null())
            continue;  // a null leaves the field at its default
        if (k == "itemname") {
            item.itemName = String(value, "itemName");
        } else if (k == "cost") {
            item.cost = Int(value, "cost");
        } else if (k == "isshow") {
            item.isShow = Bool(value, "isShow");
        } else if (k == "isdefault") {
            item.isDefault = Bool(value, "isDefault");
        } else if (k == "colordata") {
            if (!value.is_array())
                Fail("\"colorData\" is not a list");
            // A null inside the list is refused, unlike a null in place of the list.
            for (const auto& c : value) item.colorData.push_back(String(c, "colorData"));
        } else if (k == "categoryname") {
            item.categoryName = String(value, "categoryName");
        } else if (k == "poscell") {
            item.posCell = Cell(value);
        }
    }
    return ptr;
}

CategoryPtr ParseCategory(const json& object) {
    if (!object.is_object())
        Fail("a category is not an object");
    auto ptr = std::make_shared<CategoryData>();
    CategoryData& category = *ptr;
    for (const auto& [key, value] : object.items()) {
        const std::string k = Lower(key);
        if (value.is_null())
            continue;
        if (k == "categoryname") {
            category.categoryName = String(value, "categoryName");
        } else if (k == "isshow") {
            category.isShow = Bool(value, "isShow");
        } else if (k == "listitem") {
            if (!value.is_array())
                Fail("\"listItem\" is not a list");
            // Items are not told their category, so one without a categoryName keeps the default.
            for (const auto& item : value) category.listItem.push_back(ParseItem(item));
        }
    }
    return ptr;
}

}  // namespace

std::optional<std::vector<CategoryPtr>> ParseItemDataJson(std::string_view text, std::string* error) {
    try {
        const json root = json::parse(text);
        if (!root.is_array())
            Fail("the text is not a list of categories");
        std::vector<CategoryPtr> categories;
        categories.reserve(root.size());
        for (const auto& c : root) categories.push_back(ParseCategory(c));
        // An empty array gives an empty list, not nullopt, and error is left untouched on success.
        return categories;
    } catch (const std::exception& e) {
        if (error)
            *error = e.what();
        return std::nullopt;
    }
}

}  // namespace SimpleDoll::Tool
