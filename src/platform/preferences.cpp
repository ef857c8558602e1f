/*
 * Holds typed values in one map in memory, backed by a JSON file that is read on first use. Reads
 * and writes of the three types share the templates and helpers below, which work on that map
 * alone. A write that alters something raises a flag, and Save rewrites the whole file only while
 * the flag is up.
 */
#include "platform/preferences.h"

#include <utility>

#include "base/files.h"
#include "base/json.h"
#include "base/process_state.h"
#include "platform/data_folder.h"

namespace nd::platform {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Value, std::less<>> values;
    // True while the map may differ from the file.
    bool changed = false;
};

/// The file has one section for each type, in the order of Value's alternatives: JSON cannot tell 1 from 1.0.
constexpr std::string_view Sections[] = {"ints", "floats", "texts"};

Files::Path File() {
    return DataFolder::Root() / "preferences.json";
}

Store Load() {
    const std::optional<std::string> text = Files::Read(File());
    if (!text) return {};
    const Json json = Json::TryParse(*text).value_or(Json());
    if (!json.IsObject()) Files::SetAside(File());

    Store store;
    // A key that stands in several sections ends up with the last one read: a text wins over a
    // float, and a float over an int.
    for (const auto& [key, value] : json[Sections[0]].Members()) store.values[key] = value.AsInt();
    for (const auto& [key, value] : json[Sections[1]].Members()) store.values[key] = value.AsFloat();
    for (const auto& [key, value] : json[Sections[2]].Members()) store.values[key] = value.AsString();
    return store;
}

/// Read from the data folder in each run.
Store& TheStore() {
    // Never destroyed, as components still write while the program's statics are torn down.
    static Store* store = nullptr;
    // Deleting the store at a run's start makes the next access load the file anew.
    static const StartState storeAtStart{[] { delete std::exchange(store, nullptr); }, [] { return !store; }};
    if (!store) store = new Store(Load());
    return *store;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = TheStore().values.find(key);
    // get_if gives null for another type, so after SetInt("a", 1) a GetFloat("a", 5) returns 5.
    const T* value = found == TheStore().values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
    Store& store = TheStore();
    // try_emplace leaves an existing entry alone, so the next line can still compare the old value
    // with the new. Variants of different types are unequal: replacing the int 1 by the float 1
    // counts as a change.
    const auto [entry, isNew] = store.values.try_emplace(std::string(key), value);
    store.changed |= isNew || entry->second != value;
    entry->second = value;
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // The fallback decides the type that Get looks for, so it has to be a std::string: Value holds
    // no string_view.
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return TheStore().values.contains(key);
}

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : TheStore().values) keys.push_back(key);
    return keys;
}

void Preferences::DeleteKey(std::string_view key) {
    // The flag is only ever added to here, so a key that is not found does not hide an earlier
    // change.
    TheStore().changed |= TheStore().values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    // The flag goes up even if the store was empty, so the next Save writes the file.
    TheStore() = {.changed = true};
}

bool Preferences::Save() {
    Store& store = TheStore();
    if (!store.changed) return true;

    Json json = Json::Object();
    for (const auto& [key, value] : store.values) {
        Json written = std::visit([](const auto& held) { return Json(held); }, value);
        // The variant's index picks the section: an int has index 0 and goes to "ints", a text has
        // index 2 and goes to "texts".
        json.Edit(Sections[value.index()]).EditMembers().push_back({key, std::move(written)});
    }
    store.changed = !Files::Replace(File(), json.Dump(1));
    return !store.changed;
}

void Preferences::Reload() {
    // Load leaves the flag down, so the unsaved values and the wish to save them go together.
    TheStore() = Load();
}

} // namespace nd::platform
