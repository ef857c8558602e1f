#pragma once

#include "base/random.h"
#include "service/data/game_data.h"
#include "service/frame/calendar.h"
#include "service/service_options.h"
#include "service/storage/account_table.h"
#include "service/storage/document_table.h"
#include "service/storage/score_table.h"

namespace nd::service {

/// All that one transaction can reach. It lives no longer than the transaction.
struct Context {
    Connection& link;
    const GameData& data;
    const ServiceOptions& options;
    /// Milliseconds since 1970, the same throughout the transaction.
    std::int64_t now;
    Random& random;

    [[nodiscard]] AccountTable Accounts() const { return AccountTable{link}; }
    [[nodiscard]] ScoreTable Scores() const { return ScoreTable{link}; }
    [[nodiscard]] DocumentTable Documents(std::string collection) const { return {link, std::move(collection)}; }
};

} // namespace nd::service
