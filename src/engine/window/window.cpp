/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into calls on Input, and has
 * Renderer draw into it. PollEvents empties the queue through Handle and then refits ScreenShape,
 * so the Draw that follows works with the current shape. Two sizes are in play: pointer positions
 * are converted with the window's size, drawing uses the drawable size in pixels, and the two
 * differ on a high-density display. Open can throw halfway, so Close copes with a window or
 * context that was never made.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "base/files.h"
#include "engine/core/screen_shape.h"
#include "engine/input/input.h"
#include "engine/internal/gl/gpu.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace nd {
namespace {

constexpr float Aspect = ScreenShape::DrawnAspect;
/// Leaves room for the title bar.
constexpr float ShareOfDisplay = 0.92f;
constexpr int UsualHeight = 960, SmallestHeight = 320;

// Aspect is width over height, so the height decides and the width is rounded to the nearest whole
// unit.
glm::ivec2 SizeForHeight(int height) {
    return {std::lround(height * Aspect), height};
}

// A wanted size counts only if both sides are positive; one alone is ignored. Otherwise the
// smaller of two heights wins: 92% of the usable height (920 of 1000), or the height at which the
// window would be as wide as the display.
glm::ivec2 StartingSize(const WindowDesc& desc) {
    if (desc.width > 0 && desc.height > 0) return {desc.width, desc.height};
    SDL_Rect display{};
    if (desc.offscreen || SDL_GetDisplayUsableBounds(0, &display) != 0) return SizeForHeight(UsualHeight);
    return SizeForHeight(static_cast<int>(std::min<float>(display.h * ShareOfDisplay, display.w / Aspect)));
}

// SDL keeps only its latest error, so this must run before any other SDL call that could replace
// it. The text is copied into the exception, and so survives the clean-up in the constructor.
[[noreturn]] void Fail(const std::string& what) {
    throw WindowError(what + " (" + SDL_GetError() + ")");
}

void StartVideo(bool offscreen) {
    // An offscreen window opened earlier in this process must not send this one offscreen too.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // With no window to close, an interrupt must end the program as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Touches arrive as left-button mouse events, which is why Handle has no finger cases.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

    // SDL falls back on a driver that shows nothing, where a player would wait for a window for ever.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint is present if this call asked for offscreen or the environment names a driver. Such a
    // driver was then chosen on purpose and is let through.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw WindowError("There is no display to open a window on");
    }
}

// Letters and digits come out as Other; what they type reaches Input separately, as SDL_TEXTINPUT.
Key KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        default: return Key::Other;
    }
}

// Only editing and cursor keys repeat. A held Enter, Space or Back must act once, not once for
// every repeat that the system sends.
bool RepeatsWhileHeld(Key key) {
    return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
}

} // namespace

Renderer::Viewport Letterbox(glm::ivec2 window) {
    const PixelArea area = ScreenShape::AreaIn(window);
    return {area.x, area.y, area.width, area.height};
}

// The window's y runs down and the screen's runs up, hence the subtraction from the window's
// height. With a box that fills a 400 by 800 window, (100, 200) lands at a quarter of the screen's
// width and at (800 - 200) / 800, three quarters of its height. A position in the bars beside the
// box is not clamped: it gives values below 0 or beyond the screen's size.
Vec2 WindowToScreen(Vec2 position, glm::ivec2 window) {
    const Renderer::Viewport box = Letterbox(window);
    const Vec2 screen = ScreenShape::SizeFor(window);
    return {(position.x - static_cast<float>(box.x)) / static_cast<float>(box.width) * screen.x,
            (static_cast<float>(window.y) - position.y - static_cast<float>(box.y)) / static_cast<float>(box.height) *
                screen.y};
}

Window::Window(const WindowDesc& desc) {
#ifdef __SANITIZE_ADDRESS__
    // The GL driver is unloaded with what it allocated while starting, which is no leak of ours.
    const __lsan::ScopedDisabler driversOwnMemory;
#endif
    try {
        Open(desc);
    } catch (const WindowError&) {
        // A constructor that throws gets no destructor call, so what Open had made is released
        // here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const WindowDesc& desc) {
    StartVideo(desc.offscreen);
    // SDL reads these attributes while it creates the window and the context, so all of them must
    // be set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Cameras bring their own depth buffers.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = StartingSize(desc);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (desc.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window =
        SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    // The context stays null if the window failed as well, so one test covers both.
    if (!m_context) Fail("OpenGL ES 3 is needed, but is not available");

    if (!desc.offscreen) SDL_SetWindowMinimumSize(m_window, SizeForHeight(SmallestHeight).x, SmallestHeight);
    SDL_GL_SetSwapInterval(desc.offscreen ? 0 : 1);
    SDL_StartTextInput();
    // Gives ScreenShape its size before the first PollEvents, for whatever is laid out or drawn
    // until then.
    FitScreen();
}

// The order matters: GL resources go while their context still exists, the context before its
// window, and the video system last. The pointers are not cleared, so this may run only once, from
// the failed constructor or from the destructor.
void Window::Close() {
    if (m_context) {
        gl::ReleaseContext();
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A quit event does not cut the loop short: the rest of the queue is still handled, and the answer
// stays false.
bool Window::PollEvents() {
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        open = open && event.type != SDL_QUIT;
        Handle(event);
    }
    // Asked on every poll, so Handle needs no case for a resize.
    FitScreen();
    return open;
}

void Window::FitScreen() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(m_window, &pixels.x, &pixels.y);
    ScreenShape::Fit(pixels);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::FeedPress(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::FeedRelease(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: Input::FeedMove(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
        case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false);
            break;
        default: break;
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const Key key = KeyFor(event.key.keysym.sym);
    if (event.key.repeat) {
        if (!RepeatsWhileHeld(key)) return;
        // Input gets a release before the repeated press, so that each repeat reaches it as a
        // press of its own.
        Input::FeedKey(key, false);
    }
    // A held F11 cannot flicker between the modes: KeyFor makes it Other, whose repeats have
    // already returned above.
    if (down && event.key.keysym.sym == SDLK_F11) {
        const bool fullscreen = SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(m_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    Input::FeedKey(key, down);
}

// Only a change is passed on. m_focused starts as true, so the first focus gained is no change and
// stays silent.
void Window::SetFocused(bool focused) {
    if (std::exchange(m_focused, focused) != focused && onFocus) onFocus(focused);
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    // The half aims at the middle of the pixel. Events count in window units, so the window's size
    // is used here and not the drawable one.
    return WindowToScreen(Vec2(x, y) + 0.5f, size);
}

Renderer::Viewport Window::GetViewport() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(m_window, &pixels.x, &pixels.y);
    return Letterbox(pixels);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED;
}

void Window::Draw() {
#ifdef __SANITIZE_ADDRESS__
    // A software driver compiles its shaders while drawing, and keeps them for the life of the process.
    const __lsan::ScopedDisabler driversOwnMemory;
#endif
    Renderer::DrawFrame(GetViewport());
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window);
}

TexturePtr Window::Capture() {
    // Draws afresh, because the back buffer's contents are undefined once a frame has been swapped
    // to the display.
    Draw();
    return Renderer::ReadFrame(GetViewport());
}

bool Window::SavePng(const std::filesystem::path& file) {
    // A bare name such as shot.png has no parent folder until the path is made absolute.
    return Files::Replace(std::filesystem::absolute(file), Capture()->EncodePng());
}

} // namespace nd
