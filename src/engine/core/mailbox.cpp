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

} // namespace

void Post(std::function<void()> action) {
    Box& box = Immortal<Box>();
    const std::scoped_lock lock{box.mutex};
    box.letters.push_back(std::move(action));
}

void Deliver() {
    Box& box = Immortal<Box>();
    std::vector<Action> letters;
    {
        const std::scoped_lock lock{box.mutex};
        letters.swap(box.letters);
    }
    for (const Action& letter : letters) Contain(nullptr, letter);
}

} // namespace nd::Mailbox
