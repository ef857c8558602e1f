#pragma once

#include "game/prelude.h"

#include "protocol/server_functions.h"

namespace QovGameLogic {

/// Asks the service for the coins that a watched video has earned. The caller adds them to the balance.
class DoubleCoinManager {
public:
    /// Receives the coins granted. When the service grants none, the failure alert shows instead.
    using Granted = std::function<void(int coins)>;

    static void GiveDoubleCoinsImmediatly(const std::string& trainingMode, const std::string& type, Granted callback);
    static void GiveDoubleCoinsQuickChallenge(Granted callback);
    /// Starts a time in which matches pay double.
    static void GivePlayerDoubleCoinPerTime(std::function<void(bool)> callback);

private:
    static void DoubleXImmediately(const protocol::DoublingArgument& argument, Granted callback);
};

} // namespace QovGameLogic
