#pragma once

#include "game/prelude.h"

namespace QovGameLogic {
namespace kit {
class PlatedText;
}

/// The headline of the results. It comes in neutral, and takes sides when the outcome is called.
class ResultsBanner : public Component {
public:
    enum class Verdict { None, Win, Loss };

    void Call(Verdict verdict);
    [[nodiscard]] Verdict Called() const { return m_verdict; }

    Ref<kit::PlatedText> headline;

private:
    Verdict m_verdict = Verdict::None;
};

} // namespace QovGameLogic
