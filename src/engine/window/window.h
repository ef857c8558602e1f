#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/render/renderer.h"

struct SDL_Window;
union SDL_Event;

namespace nd {

struct WindowDesc {
    std::string title;
    /// 0 picks the largest portrait size that suits the display.
    int width = 0, height = 0;
    bool fullscreen = false;
    /// Real GL with no display, for drivers and tests.
    bool offscreen = false;
};

/// There is no display or no OpenGL ES 3. The message is one line, fit to show to the player.
class WindowError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// The part of a window that shows the screen: all of it, unless its shape is beyond what the screen can take.
Renderer::Viewport Letterbox(glm::ivec2 window);
/// Turns a position in the window (from its top left) into points of the screen it shows (from its bottom left).
Vec2 WindowToScreen(Vec2 position, glm::ivec2 window);

/// The game's window and GL context. One may be open at a time.
class Window {
public:
    /// Throws `WindowError`.
    explicit Window(const WindowDesc& desc);
    Window(const Window&) = delete;
    ~Window();

    /// Feeds touches, keys and text to `Input`. False once the player has closed the window.
    bool PollEvents();
    /// Draws the game as it stands; `Present` then shows it.
    void Draw();
    /// Waits for the display where the driver can. The caller still caps the frame rate.
    void Present();
    /// Draws the game as it stands and gives the picture.
    TexturePtr Capture();
    /// The same, into a file whose folder is made if need be. False when it cannot be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file);

    bool IsMinimised() const;
    Renderer::Viewport GetViewport() const;

    /// Called from `PollEvents` when the focus is lost or comes back; not for the focus that a new window gets.
    std::function<void(bool focused)> onFocus;

private:
    void Open(const WindowDesc& desc);
    void Close();
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void SetFocused(bool focused);
    /// The screen takes the shape of the window.
    void FitScreen() const;
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_focused = true;
};

} // namespace nd
