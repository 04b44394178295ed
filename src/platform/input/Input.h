#pragma once
// The pointer model and its routing. The window back end, tests and the automation channel
// push raw events here; they wait in a queue and are dispatched in the world's Input phase,
// in arrival order. Every event goes to the UI layer's listeners first, then the world's:
// a listener that answers true claims it, and nobody after it hears it. A claimed press
// captures its pointer: that pointer's moves and release then go to the claimant alone, so a
// drag that starts on a button never pans the camera.
//
//     auto sub = Input::Instance().AddPointerListener(InputLayer::World,
//         [](const PointerEvent& e) { return e.phase == PointerPhase::Down && TapBuilding(e); });
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvents.h"
#include "platform/scene/Singleton.h"

namespace sw {

enum class InputLayer : uint8_t { UI, World };

class Input;

// Removes its listener when it goes (or on Reset); safe if the input service went first.
class [[nodiscard]] InputSubscription {
public:
    InputSubscription() = default;
    InputSubscription(Input* input, uint64_t id, std::weak_ptr<char> alive)
        : input_(input), id_(id), alive_(std::move(alive)) {}
    ~InputSubscription() { Reset(); }
    InputSubscription(InputSubscription&& o) noexcept { *this = std::move(o); }
    InputSubscription& operator=(InputSubscription&& o) noexcept;
    InputSubscription(const InputSubscription&) = delete;
    InputSubscription& operator=(const InputSubscription&) = delete;

    void Reset();
    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    Input* input_ = nullptr;
    uint64_t id_ = 0;
    std::weak_ptr<char> alive_;
};

struct PointerState {
    int pointerId = kMousePointerId;
    PointerKind kind = PointerKind::Mouse;
    Vector2 position;
    Vector2 pressPosition;
};

class Input : public Singleton<Input> {
public:
    using PointerHandler = std::function<bool(const PointerEvent&)>;
    using ZoomHandler = std::function<bool(const ZoomEvent&)>;
    using KeyHandler = std::function<bool(const KeyEvent&)>;
    using BackHandler = std::function<bool()>;
    using TextHandler = std::function<bool(std::string_view utf8)>;

    // One wheel notch zooms by this factor.
    static constexpr float kWheelZoomStep = 1.1f;

    ~Input() override;

    // Raw events (queued until the next Input phase) ---------------------------------------
    // A Move of a pointer that is not down only updates the hover position.
    void PushPointer(PointerPhase phase, int pointerId, Vector2 position,
                     PointerKind kind = PointerKind::Mouse);
    // Positive steps roll away from the player: zoom in.
    void PushWheel(float steps, Vector2 position);
    // Escape and the phone's back button also raise "back" unless a key listener claims them.
    void PushKey(Key key, bool down, bool repeat = false);
    void PushBack();
    // Typed text, as the platform composed it (UTF-8: an accent or a CJK word arrives whole).
    void PushText(std::string utf8);
    // A press and release at one point, delivered in the same frame.
    void InjectTap(Vector2 position, int pointerId = kMousePointerId,
                   PointerKind kind = PointerKind::Mouse);

    // Listeners: lower order hears first within a layer; equal orders in registration order.
    InputSubscription AddPointerListener(InputLayer layer, PointerHandler handler, int order = 0);
    InputSubscription AddZoomListener(InputLayer layer, ZoomHandler handler, int order = 0);
    InputSubscription AddKeyListener(InputLayer layer, KeyHandler handler, int order = 0);
    InputSubscription AddBackListener(InputLayer layer, BackHandler handler, int order = 0);
    InputSubscription AddTextListener(InputLayer layer, TextHandler handler, int order = 0);
    void RemoveListener(uint64_t id);

    // State as of the last dispatch --------------------------------------------------------
    bool GetKey(Key key) const { return held_.test(Index(key)); }
    bool GetKeyDown(Key key) const { return pressed_.test(Index(key)); }
    bool GetKeyUp(Key key) const { return released_.test(Index(key)); }
    // Pointers currently pressed, in the order they went down.
    const std::vector<PointerState>& pointers() const { return pointers_; }
    const PointerState* FindPointer(int pointerId) const;
    // Where the mouse or the last touch was seen (pressed or hovering).
    Vector2 lastPosition() const { return lastPosition_; }
    size_t queuedCount() const { return queue_.size(); }

    // A focused text field asks for typed text while it has focus; the window back end reads
    // textInputWanted() to start or stop the platform's text input (and a phone's keyboard).
    void BeginTextInput() { ++textInputRequests_; }
    void EndTextInput() {
        if (textInputRequests_ > 0)
            --textInputRequests_;
    }
    bool textInputWanted() const { return textInputRequests_ > 0; }

    // Delivers every queued event; the Input phase calls this once a frame.
    void Dispatch();

protected:
    void Init() override;

private:
    friend class Singleton<Input>;
    Input() = default;

    enum class Kind : uint8_t { Pointer, Wheel, Key, Back, Text };
    struct Queued {
        Kind kind;
        PointerPhase phase;
        PointerKind pointerKind;
        int pointerId;
        Vector2 position;
        float steps;
        KeyEvent key;
        std::string text;
    };
    struct Listener {
        uint64_t id;
        InputLayer layer;
        int order;
        PointerHandler pointer;
        ZoomHandler zoom;
        KeyHandler key;
        BackHandler back;
        TextHandler text;
    };

    static size_t Index(Key key) { return static_cast<size_t>(key); }
    InputSubscription Add(std::vector<Listener>& list, Listener listener);
    // Calls listeners in order until one claims; answers the claimant's id (0: none).
    template <class Call>
    uint64_t Route(std::vector<Listener>& list, Call call);
    Listener* FindListener(std::vector<Listener>& list, uint64_t id);

    void DeliverPointer(const Queued& q);
    void MaybePinch(const PointerState& moved, Vector2 previous);
    void DeliverZoom(const ZoomEvent& e);
    void DeliverKey(const KeyEvent& e);
    void DeliverBack();
    void DeliverText(std::string_view utf8);

    std::vector<Queued> queue_;
    std::vector<Listener> pointerListeners_, zoomListeners_, keyListeners_, backListeners_,
        textListeners_;
    std::vector<PointerState> pointers_;
    std::vector<std::pair<int, uint64_t>> captures_;  // pointer id -> listener id
    std::bitset<static_cast<size_t>(Key::Count)> held_, pressed_, released_;
    Vector2 lastPosition_;
    int textInputRequests_ = 0;
    uint64_t nextId_ = 1;
    World* world_ = nullptr;
    uint64_t systemId_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace sw
