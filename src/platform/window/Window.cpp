#include "platform/window/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/window/KeyMap.h"

namespace sw {
namespace {
bool gWindowOpen = false;

std::string SdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// Mesa's drivers keep a few allocations for the life of the process and are unloaded when the
// video subsystem closes, which makes leak checkers report them as lost. Keeping the driver
// resident (it would be loaded again by the next window anyway) keeps them reachable.
void KeepGlDriverResident() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        auto path = line.find('/');
        if (path == std::string::npos || line.find("/dri/") == std::string::npos)
            continue;
        dlopen(line.c_str() + path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}
}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // SDL finger ids to pointer ids (index + 1); 0 marks a free slot.
    std::vector<SDL_FingerID> fingers;
    bool mouseDown = false;
    PixelSize drawable;  // as of the last pump
    WindowRect normal;   // the last rectangle seen while neither maximised nor full screen

    ~Impl() {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        gWindowOpen = false;
    }

    int FingerPointer(SDL_FingerID finger, bool allocate) {
        for (size_t i = 0; i < fingers.size(); ++i)
            if (fingers[i] == finger)
                return static_cast<int>(i) + 1;
        if (!allocate)
            return -1;
        for (size_t i = 0; i < fingers.size(); ++i)
            if (fingers[i] == 0) {
                fingers[i] = finger;
                return static_cast<int>(i) + 1;
            }
        fingers.push_back(finger);
        return static_cast<int>(fingers.size());
    }
    void ReleaseFinger(int pointer) {
        if (pointer >= 1 && static_cast<size_t>(pointer) <= fingers.size())
            fingers[static_cast<size_t>(pointer) - 1] = 0;
    }

    static bool IsFullscreen(Uint32 flags) { return (flags & SDL_WINDOW_FULLSCREEN) != 0; }

    // Keeps the rectangle to come back to: only a plain window's own moves and sizes count.
    void RecordNormal() {
        Uint32 flags = SDL_GetWindowFlags(window);
        if (IsFullscreen(flags) || (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
            return;
        SDL_GetWindowPosition(window, &normal.x, &normal.y);
        SDL_GetWindowSize(window, &normal.width, &normal.height);
    }

    // Window points to drawable pixels.
    Vector2 Scale(float x, float y) const {
        int w = 1, h = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        return {x * static_cast<float>(dw) / static_cast<float>(std::max(w, 1)),
                y * static_cast<float>(dh) / static_cast<float>(std::max(h, 1))};
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Create(const WindowDesc& desc, std::string* error) {
    auto fail = [&](std::string message) -> std::unique_ptr<Window> {
        if (error)
            *error = std::move(message);
        return nullptr;
    };
    if (gWindowOpen)
        return fail("a window is already open");
    if (desc.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Touches are pointers of their own; no pretend mouse for them, nor pretend touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(SdlError("no video"));
    gWindowOpen = true;
    auto impl = std::make_unique<Impl>();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS,
                        0);  // anti-aliasing is the renderer's own buffer

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (desc.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    flags |= desc.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (desc.maximized)
        flags |= SDL_WINDOW_MAXIMIZED;
    if (desc.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int x = desc.x.value_or(SDL_WINDOWPOS_CENTERED);
    const int y = desc.y.value_or(SDL_WINDOWPOS_CENTERED);
    impl->window = SDL_CreateWindow(desc.title.c_str(), x, y, desc.width, desc.height, flags);
    if (!impl->window)
        return fail(SdlError("no window"));
    // Opened maximised or full screen, the window comes back to the rectangle it was given.
    impl->normal = {desc.x.value_or(0), desc.y.value_or(0), desc.width, desc.height};
    if (!desc.x || !desc.y)
        SDL_GetWindowPosition(impl->window, &impl->normal.x, &impl->normal.y);
    impl->RecordNormal();
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context)
        return fail(SdlError("no OpenGL ES 3.0 context"));
    SDL_GL_MakeCurrent(impl->window, impl->context);
    KeepGlDriverResident();

    auto window = std::unique_ptr<Window>(new Window(std::move(impl)));  // private constructor
    window->impl_->drawable = window->drawableSize();
    window->driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?";
    window->glDescription_ = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) +
                             " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return window;
}

bool Window::PumpEvents(Input* input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closeRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                    closeRequested_ = true;
                if (e.window.event == SDL_WINDOWEVENT_MOVED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    impl_->RecordNormal();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (!input || e.button.which == SDL_TOUCH_MOUSEID ||
                    e.button.button != SDL_BUTTON_LEFT)
                    break;
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                impl_->mouseDown = down;
                input->PushPointer(
                    down ? PointerPhase::Down : PointerPhase::Up, kMousePointerId,
                    impl_->Scale(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            }
            case SDL_MOUSEMOTION:
                if (!input || e.motion.which == SDL_TOUCH_MOUSEID)
                    break;
                input->PushPointer(
                    PointerPhase::Move, kMousePointerId,
                    impl_->Scale(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEWHEEL: {
                if (!input || e.wheel.which == SDL_TOUCH_MOUSEID)
                    break;
                float steps = e.wheel.preciseY;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                    steps = -steps;
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                input->PushWheel(steps, impl_->Scale(static_cast<float>(x), static_cast<float>(y)));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (!input)
                    break;
                int pointer = impl_->FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (pointer < 0)
                    break;
                PixelSize d = drawableSize();
                Vector2 p{e.tfinger.x * static_cast<float>(d.width),
                          e.tfinger.y * static_cast<float>(d.height)};
                PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                     : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                              : PointerPhase::Move;
                input->PushPointer(phase, pointer, p, PointerKind::Touch);
                if (phase == PointerPhase::Up)
                    impl_->ReleaseFinger(pointer);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (input)
                    input->PushKey(KeyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN,
                                   e.key.repeat != 0);
                break;
            case SDL_TEXTINPUT:
                if (input)
                    input->PushText(e.text.text);
                break;
            default:
                break;
        }
    }
    // Text input (and a phone's on-screen keyboard) is on only while a field has the focus.
    bool wanted = input && input->textInputWanted();
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (wanted)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    // Mesa's software driver resizes the GL surface only at a buffer swap: without one here
    // the first frame after a resize would be drawn at the old size.
    PixelSize now = drawableSize();
    if (now.width != impl_->drawable.width || now.height != impl_->drawable.height) {
        SDL_GL_SwapWindow(impl_->window);
        impl_->drawable = now;
    }
    return !closeRequested_;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(impl_->window);
}

bool Window::SetSwapInterval(int interval) {
    if (interval == swapInterval_)
        return swapIntervalWorks_;
    bool ok = SDL_GL_SetSwapInterval(interval) == 0;
    // Every other refresh is not offered everywhere: then sync to each one, and the caller
    // paces the loop down to the rate asked for.
    if (!ok && interval > 1)
        SDL_GL_SetSwapInterval(1);
    swapInterval_ = interval;
    swapIntervalWorks_ = ok;
    return ok;
}

PixelSize Window::drawableSize() const {
    PixelSize s;
    SDL_GL_GetDrawableSize(impl_->window, &s.width, &s.height);
    return s;
}

PixelSize Window::size() const {
    PixelSize s;
    SDL_GetWindowSize(impl_->window, &s.width, &s.height);
    return s;
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(impl_->window, width, height);
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

WindowPlacement Window::placement() const {
    Uint32 flags = SDL_GetWindowFlags(impl_->window);
    WindowPlacement p;
    p.normal = impl_->normal;
    p.fullscreen = Impl::IsFullscreen(flags);
    p.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    return p;
}

void Window::SetFullscreen(bool fullscreen) {
    impl_->RecordNormal();  // the plain window's rectangle, before it covers the display
    if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)) {
        log::Warning(SdlError(fullscreen ? "cannot go full screen" : "cannot leave full screen"));
        return;
    }
    // Out of full screen the window comes back to its own rectangle. Without this, a window
    // opened full screen (and any window where no window manager answers) would keep the
    // display's size as its own and be remembered at it.
    if (!fullscreen) {
        const WindowRect back = impl_->normal;
        SDL_SetWindowSize(impl_->window, back.width, back.height);
        SDL_SetWindowPosition(impl_->window, back.x, back.y);
    }
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(impl_->window, title.c_str());
}

std::vector<WindowRect> Window::Displays(std::string* error) {
    std::vector<WindowRect> out;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error)
            *error = SdlError("no video");
        return out;
    }
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0)
            out.push_back({r.x, r.y, r.w, r.h});
    }
    if (out.empty() && error)
        *error = SdlError("no display");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return out;
}

void FramePacer::Wait(double fps) {
    if (fps <= 0)
        return;
    using namespace std::chrono;
    auto nowSeconds = [] {
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
    const double period = 1.0 / fps;
    double now = nowSeconds();
    if (now < next_) {
        std::this_thread::sleep_for(duration<double>(next_ - now));
        now = nowSeconds();
    }
    // A frame that ran long starts the schedule again instead of racing to catch up.
    next_ = now - next_ > period ? now + period : next_ + period;
}

}  // namespace sw
