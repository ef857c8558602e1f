#include "game/ui/shell/window_turns.h"

#include "game/kit/views/takes_turns.h"
#include "game/ui/menu/reward_fly_ins.h"

namespace QovGameLogic {

void WindowTurns::Open(Action open) {
    WindowTurns& turns = FindOrCreate<WindowTurns>("WindowTurns");
    turns.m_waiting.push_back(std::move(open));
    // One that can open now still keeps its place behind those that wait.
    turns.Update();
}

void WindowTurns::Wake() {
    Scenes::OnLoaded().Add(this, [this](const std::string&, LoadMode mode) {
        if (mode == LoadMode::Single) m_waiting.clear();
    });
}

bool WindowTurns::AnyOnShow() {
    // A window asked for is on its way while its scene loads. The winnings of a match would fly over one that opened
    // before they had landed.
    return !Instances<kit::TakesTurns>::Active().empty() || Scenes::HasWaitingRequests() || RewardFlyIns::AnyLanding();
}

void WindowTurns::Update() {
    while (!m_waiting.empty() && !AnyOnShow()) {
        const Action open = std::move(m_waiting.front());
        m_waiting.pop_front();
        Contain(this, open);
    }
}

} // namespace QovGameLogic
