/*
 * Keeps named settings as rows of one table: reading a name without a row gives nothing, and
 * writing inserts the row or overwrites its value in one statement.
 */
#include "service/storage/setting_table.h"

#include "service/storage/connection.h"

namespace nd::service {

std::optional<std::string> SettingTable::Get(std::string_view name) const {
    Rows rows = m_link.Query("SELECT value FROM settings WHERE name = ?", name);
    if (!rows.Next()) return std::nullopt;
    return rows.Text(0);
}

void SettingTable::Set(std::string_view name, std::string_view value) {
    m_link.Run("INSERT INTO settings VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value", name,
               value);
}

} // namespace nd::service
