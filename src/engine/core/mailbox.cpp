#include "engine/core/mailbox.h"

#include <mutex>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/immortal.h"

namespace nd::Mailbox {
namespace {

struct Box {
    std::mutex mutex;
    std::vector<Action> letters;
};

/// Never replaced, since a worker may be posting to it: a new run only finds it empty.
Box& TheBox() {
    return Immortal<Box>();
}

std::vector<Action> TakeLetters() {
    Box& box = TheBox();
    const std::scoped_lock lock{box.mutex};
    return std::exchange(box.letters, {});
}

bool IsEmpty() {
    Box& box = TheBox();
    const std::scoped_lock lock{box.mutex};
    return box.letters.empty();
}

const StartState boxAtStart{[] { TakeLetters(); }, IsEmpty};

} // namespace

void Post(std::function<void()> action) {
    Box& box = TheBox();
    const std::scoped_lock lock{box.mutex};
    box.letters.push_back(std::move(action));
}

void Deliver() {
    for (const Action& letter : TakeLetters()) Contain(nullptr, letter);
}

} // namespace nd::Mailbox
