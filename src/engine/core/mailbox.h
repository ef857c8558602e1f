#pragma once

#include <functional>

/// The way onto the main thread. What is posted runs early in the next frame, in the order of posting.
namespace nd::Mailbox {

/// May be called from any thread. Handles and guarded callbacks belong to the main thread: a worker may move them
/// along, but must not copy or drop them.
void Post(std::function<void()> action);

/// Runs what has been posted so far. Called by the frame.
void Deliver();

} // namespace nd::Mailbox
