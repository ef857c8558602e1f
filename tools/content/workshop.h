#pragma once

#include <filesystem>
#include <set>

#include "service/data/game_data_file.h"

namespace nd::content {

/// What the derivations share: the source files, the game data that they build up, and the package that they write to.
/// Every failure throws, and fails the build.
class Workshop {
public:
    Workshop(std::filesystem::path source, std::filesystem::path output)
        : m_source(std::move(source)), m_output(std::move(output)) {}

    /// A file of content/, such as "tricks/tricks.json".
    [[nodiscard]] Json Read(const std::string& path) const;
    /// The JSON files that lie directly in a folder of content/, by their names without the ending.
    [[nodiscard]] Json ReadFolder(const std::string& folder) const;
    /// A file that an earlier build step has put into the package, such as a full trick record.
    [[nodiscard]] Json ReadPackaged(const std::string& path) const;

    void Write(const std::string& path, std::string_view text);
    [[nodiscard]] const std::set<std::string>& Written() const { return m_written; }

    void AddItem(protocol::CatalogItem item);
    /// {"en": ..., "pt-BR": ...} in the form that a catalog item's Description takes. A language of content/MultiFont/
    /// that `names` lacks fails the build, naming `owner`: the game would show that item or place with no name.
    [[nodiscard]] std::string DescribeInEveryLanguage(const Json& names, std::string_view owner) const;
    /// Appends an item to a store, which is made if need be.
    void Sell(const std::string& store, const std::string& itemId, protocol::Amounts prices);

    service::GameDataFile data;

private:
    std::filesystem::path m_source;
    std::filesystem::path m_output;
    std::set<std::string> m_written;
};

} // namespace nd::content
