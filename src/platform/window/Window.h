#pragma once
// The game window with its OpenGL ES 3.0 context, and the bridge from the platform's events
// to the pointer model. No SDL type leaks out of here.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sw {

class Input;

// A rectangle on the desktop in screen points: a window's, or a display's.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect&) const = default;
};

// Where a window is and how it shows. `normal` is the window's own rectangle when it is
// neither maximised nor full screen: the one to come back to.
struct WindowPlacement {
    WindowRect normal;
    bool maximized = false;
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

struct WindowDesc {
    std::string title = "Scratchworks";
    int width = 540;  // in screen points; the drawable may have more pixels (high DPI)
    int height = 960;
    // The top-left corner on the desktop; centred on the first display when absent.
    std::optional<int> x, y;
    bool maximized = false;
    bool fullscreen = false;  // over the whole display, at the desktop's resolution
    bool resizable = true;
    bool hidden = false;
    // No display at all: SDL's offscreen video driver, a GL surface in memory.
    bool offscreen = false;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

class Window {
public:
    // Answers null and fills `error` when there is no display or no suitable GL context.
    // One window at a time.
    static std::unique_ptr<Window> Create(const WindowDesc& desc, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Moves pending events into `input` (if given). False once the player asked to close.
    bool PumpEvents(Input* input);
    bool closeRequested() const { return closeRequested_; }
    void SwapBuffers();
    // 0: no vertical sync, n: every n-th refresh. False when the driver cannot do it.
    bool SetSwapInterval(int interval);
    int swapInterval() const { return swapInterval_; }

    PixelSize drawableSize() const;  // pixels of the GL surface
    PixelSize size() const;          // screen points
    void SetSize(int width, int height);
    // Refresh rate of the display in Hz (60 when unknown).
    int refreshRate() const;

    // As of the last pump: the desktop moves and resizes the window without asking.
    WindowPlacement placement() const;
    void SetFullscreen(bool fullscreen);
    void SetTitle(const std::string& title);
    // The usable area of each display (the desktop's panels left out), the first display
    // first; empty (with `error` filled) when there is no video. Works with no window open.
    static std::vector<WindowRect> Displays(std::string* error = nullptr);
    const std::string& videoDriver() const { return driver_; }
    const std::string& glDescription() const { return glDescription_; }

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
    std::string driver_;
    std::string glDescription_;
    bool closeRequested_ = false;
    int swapInterval_ = -1;
    bool swapIntervalWorks_ = false;
};

// Sleeps out the rest of a frame when nothing else (vertical sync) holds the loop back.
class FramePacer {
public:
    // Waits until 1/fps seconds after the previous call's end; fps <= 0 never waits.
    void Wait(double fps);

private:
    double next_ = 0;
};

}  // namespace sw
