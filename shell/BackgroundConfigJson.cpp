/*
 * Turns the configuration text into a BackgroundConfigParse, reading from the document down to its
 * entries and their replacement data. A mismatch at any level throws, and
 * ParseBackgroundConfigJson catches it, so callers get a status and not an exception. One bad
 * entry therefore fails the whole document, while a refused item name drops only itself.
 */
#include "shell/BackgroundConfigJson.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace CoreUI {
namespace {

using nlohmann::json;

// A member that is present must have the right type; null counts as absent for the scalars.
template <class T>
void Read(const json& object, const char* name, T& into) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null())
        return;
    into = it->get<T>();
}

void Require(bool ok, const std::string& what) {
    if (!ok)
        throw std::invalid_argument(what);
}

ReplaceBackgroundData ReadReplace(const json& j) {
    Require(j.is_object(), "replaceData is not an object");
    ReplaceBackgroundData out;
    Read(j, "name", out.name);
    Read(j, "description", out.description);
    // A null list counts as absent, but a null inside the list is not a string and fails the
    // parse.
    if (const auto it = j.find("itemNames"); it != j.end() && !it->is_null()) {
        Require(it->is_array(), "itemNames is not a list");
        for (const json& name : *it) {
            Require(name.is_string(), "an item name is not a string");
            std::string key = name.get<std::string>();
            // Item keys name thumbnails and unlock flags: one that is not a plain name is dropped.
            if (!IsPlainItemName(key)) {
                spdlog::warn("background config: refused item name {:?}", key);
                continue;
            }
            out.itemNames.push_back(std::move(key));
        }
    }
    return out;
}

BackgroundConfigData ReadEntry(const json& j) {
    Require(j.is_object(), "an entry is absent or not an object");
    BackgroundConfigData out;
    Read(j, "version", out.version);
    if (const auto it = j.find("id"); it != j.end() && !it->is_null()) {
        // Without this check get would quietly truncate 3.7 to 3. Even 3.0 is refused, since the
        // parser stores it as a floating-point number.
        Require(it->is_number_integer(), "id is not an integer");
        out.id = it->get<int>();
    }
    if (const auto it = j.find("rate"); it != j.end() && !it->is_null()) {
        Require(it->is_number(), "rate is not a number");
        out.rate = it->get<float>();
    }
    Read(j, "isReplace", out.isReplace);
    if (const auto it = j.find("replaceData"); it != j.end() && !it->is_null())
        out.replaceData = ReadReplace(*it);
    return out;
}

}  // namespace

bool IsPlainItemName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || c == '\0' || c == ':')
            return false;
    // Two dots are refused anywhere, not just as the whole name: "a..b" fails while "a.b" passes.
    return name.find("..") == std::string_view::npos;
}

BackgroundConfigParse ParseBackgroundConfigJson(std::string_view text) {
    BackgroundConfigParse result;
    try {
        const json doc = json::parse(text);
        if (doc.is_null()) {
            result.status = BackgroundConfigParse::Status::Absent;
            return result;
        }
        Require(doc.is_object(), "the document is not an object");
        // A missing list is accepted, so {} parses to no entries, but "data": null is refused
        // because null is not an array.
        if (const auto it = doc.find("data"); it != doc.end()) {
            Require(it->is_array(), "data is absent or not a list");
            for (const json& entry : *it) result.value.data.push_back(ReadEntry(entry));
        }
        result.status = BackgroundConfigParse::Status::Parsed;
    } catch (const std::exception& e) {
        // Entries read before the throw are thrown away, so a failed result does not carry half a
        // list.
        result = {};
        result.status = BackgroundConfigParse::Status::Failed;
        result.error = e.what();
    }
    return result;
}

}  // namespace CoreUI
