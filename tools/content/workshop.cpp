/*
 * Gives the derivations their access to files: JSON is read from the source folder or the package,
 * and texts are written to the package. It also adds to the shared catalog and stores. Each
 * written path is remembered, both to catch two writers of one file and to tell the caller
 * afterwards what this run produced.
 */
#include "workshop.h"

#include <fstream>

#include "base/files.h"
#include "base/text.h"

namespace nd::content {

namespace {

Json ReadJsonFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw std::runtime_error("Cannot read " + file.string());
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        // The parser's error is thrown again with the file's path in front, so that a failed build
        // names the file.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace

Json Workshop::Read(const std::string& path) const {
    return ReadJsonFile(m_source / path);
}

Json Workshop::ReadPackaged(const std::string& path) const {
    return ReadJsonFile(m_output / path);
}

Json Workshop::ReadFolder(const std::string& folder) const {
    Json files = Json::Object();
    for (const std::filesystem::path file : Files::List(m_source / folder)) {
        // A listed path with a parent lies in a subfolder and is passed over, as is any other file
        // type.
        if (file.has_parent_path() || file.extension() != ".json") continue;
        files.Set(file.stem().string(), ReadJsonFile(m_source / folder / file));
    }
    return files;
}

void Workshop::Write(const std::string& path, std::string_view text) {
    // The path is recorded before the comparison below, so a file left as it was still counts as
    // written and stays in the manifest.
    if (!m_written.insert(path).second) throw std::runtime_error("Two derivations write " + path);
    const std::filesystem::path file = m_output / path;
    if (Files::Read(file) == text) return;

    // Not Files::Replace: the package is for every user's eyes, and can be made again.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream{file, std::ios::binary};
    // The flush makes a late write error show in the stream's state here; the destructor would
    // drop it silently.
    if (!(stream << text << std::flush)) throw std::runtime_error("Cannot write " + file.string());
}

void Workshop::AddItem(protocol::CatalogItem item) {
    if (std::ranges::count(data.catalog, item.ItemId, &protocol::CatalogItem::ItemId) != 0) {
        throw std::runtime_error("Two catalog items have the id " + item.ItemId);
    }
    data.catalog.push_back(std::move(item));
}

void Workshop::Sell(const std::string& store, const std::string& itemId, protocol::Amounts prices) {
    data.stores[store].push_back({itemId, std::move(prices)});
}

std::string Workshop::DescribeInEveryLanguage(const Json& names, std::string_view owner) const {
    const Json languages = ReadFolder("MultiFont");
    for (const auto& [file, language] : languages.Members()) {
        const std::string code = language["fontCode"].AsString();
        // A missing language and a name that is not a string both fail here.
        if (!names[code].IsString()) throw std::runtime_error(Format("{} has no name in {}", owner, code));
    }
    Json texts = Json::Array();
    for (const auto& [language, text] : names.Members()) texts.Add(Json::Object({{"Key", language}, {"Text", text}}));
    return texts.Dump();
}

} // namespace nd::content
