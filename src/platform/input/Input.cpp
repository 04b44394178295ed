/*
 * Collects raw input in a queue and, at each Dispatch, updates the pointer and key state and hands
 * the events to listeners. The Push methods only append; Init registers Dispatch as a system of
 * the current world, and nothing is delivered until it runs. Wheel steps and uncaptured two-finger
 * moves both end in DeliverZoom, while a back event and an unclaimed Escape or AppBack press both
 * end in DeliverBack. Listeners are looked up by id rather than held by pointer, because handlers
 * may change the lists while an event is being routed.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace sw {

// Gives up the listener held so far before taking over the other's, then zeroes the source's id so
// that its destructor removes nothing. The move constructor comes through here too, with default
// members, so its Reset finds id 0 and removes nothing.
InputSubscription& InputSubscription::operator=(InputSubscription&& o) noexcept {
    if (this != &o) {
        Reset();
        input_ = o.input_;
        id_ = o.id_;
        alive_ = std::move(o.alive_);
        o.input_ = nullptr;
        o.id_ = 0;
    }
    return *this;
}

void InputSubscription::Reset() {
    // alive_ watches a shared_ptr owned by the Input, so once it has expired input_ dangles and
    // must not be used. Zeroing the id afterwards makes a second Reset harmless.
    if (id_ != 0 && !alive_.expired())
        input_->RemoveListener(id_);
    input_ = nullptr;
    id_ = 0;
    alive_.reset();
}

Input::~Input() {
    // The registered lambda captures this, so the system has to leave the world before the object
    // goes. world_ is still null if Init never ran.
    if (world_ && systemId_ != 0)
        world_->RemoveSystem(systemId_);
}

void Input::Init() {
    world_ = &World::Current();
    systemId_ = world_->AddSystem(FrameSlot::InputDispatch, [this] { Dispatch(); });
}

// Feeding -----------------------------------------------------------------------------------

void Input::PushPointer(PointerPhase phase, int pointerId, Vector2 position, PointerKind kind) {
    queue_.push_back({Kind::Pointer, phase, kind, pointerId, position, 0, {}});
}

void Input::PushWheel(float steps, Vector2 position) {
    queue_.push_back({Kind::Wheel,
                      PointerPhase::Move,
                      PointerKind::Mouse,
                      kMousePointerId,
                      position,
                      steps,
                      {}});
}

void Input::PushKey(Key key, bool down, bool repeat) {
    queue_.push_back(
        {Kind::Key, PointerPhase::Move, PointerKind::Mouse, 0, {}, 0, KeyEvent{key, down, repeat}});
}

void Input::PushBack() {
    queue_.push_back({Kind::Back, PointerPhase::Move, PointerKind::Mouse, 0, {}, 0, {}});
}

void Input::PushText(std::string utf8) {
    Queued q{Kind::Text, PointerPhase::Move, PointerKind::Mouse, 0, {}, 0, {}, std::move(utf8)};
    queue_.push_back(std::move(q));
}

void Input::InjectTap(Vector2 position, int pointerId, PointerKind kind) {
    PushPointer(PointerPhase::Down, pointerId, position, kind);
    PushPointer(PointerPhase::Up, pointerId, position, kind);
}

// Listeners ---------------------------------------------------------------------------------

InputSubscription Input::Add(std::vector<Listener>& list, Listener listener) {
    // Ids count up from 1 and are not reused, which leaves 0 free to mean "no listener" in
    // subscriptions and in Route's answer.
    listener.id = nextId_++;
    // UI before World, then by order; a newcomer goes after its equals.
    auto pos = std::upper_bound(
        list.begin(), list.end(), listener, [](const Listener& a, const Listener& b) {
            // Order matters only within a layer: UI with order 5 still comes before World with
            // order -1.
            return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
        });
    uint64_t id = listener.id;
    list.insert(pos, std::move(listener));
    return InputSubscription(this, id, alive_);
}

InputSubscription Input::AddPointerListener(InputLayer layer, PointerHandler handler, int order) {
    return Add(pointerListeners_, Listener{0, layer, order, std::move(handler), {}, {}, {}, {}});
}

InputSubscription Input::AddZoomListener(InputLayer layer, ZoomHandler handler, int order) {
    return Add(zoomListeners_, Listener{0, layer, order, {}, std::move(handler), {}, {}, {}});
}

InputSubscription Input::AddKeyListener(InputLayer layer, KeyHandler handler, int order) {
    return Add(keyListeners_, Listener{0, layer, order, {}, {}, std::move(handler), {}, {}});
}

InputSubscription Input::AddBackListener(InputLayer layer, BackHandler handler, int order) {
    return Add(backListeners_, Listener{0, layer, order, {}, {}, {}, std::move(handler), {}});
}

InputSubscription Input::AddTextListener(InputLayer layer, TextHandler handler, int order) {
    return Add(textListeners_, Listener{0, layer, order, {}, {}, {}, {}, std::move(handler)});
}

void Input::RemoveListener(uint64_t id) {
    for (auto* list :
         {&pointerListeners_, &zoomListeners_, &keyListeners_, &backListeners_, &textListeners_})
        std::erase_if(*list, [id](const Listener& l) { return l.id == id; });
    // Dropping the captures too returns a held pointer to ordinary routing, so the remaining
    // listeners are offered its next move.
    std::erase_if(captures_, [id](const auto& c) { return c.second == id; });
}

Input::Listener* Input::FindListener(std::vector<Listener>& list, uint64_t id) {
    for (auto& l : list)
        if (l.id == id)
            return &l;
    return nullptr;
}

template <class Call>
uint64_t Input::Route(std::vector<Listener>& list, Call call) {
    // Handlers may add or remove listeners: walk a snapshot of ids and call copies, so a
    // handler that removes itself is not destroyed while it runs.
    std::vector<uint64_t> ids;
    ids.reserve(list.size());
    for (const auto& l : list)
        ids.push_back(l.id);
    // A listener removed by an earlier handler is no longer found and is skipped; one added during
    // the walk is not among the ids and has to wait for a later event.
    for (uint64_t id : ids) {
        Listener* l = FindListener(list, id);
        if (!l)
            continue;
        Listener copy = *l;
        if (call(copy))
            return id;
    }
    return 0;
}

const PointerState* Input::FindPointer(int pointerId) const {
    for (const auto& p : pointers_)
        if (p.pointerId == pointerId)
            return &p;
    return nullptr;
}

// Dispatch ----------------------------------------------------------------------------------

void Input::Dispatch() {
    // These bits describe a single dispatch. A key pressed and released within one batch sets both
    // while held_ ends up clear, so GetKeyDown can be true when GetKey is false.
    pressed_.reset();
    released_.reset();
    // Events pushed by handlers wait for the next frame.
    std::vector<Queued> batch;
    batch.swap(queue_);
    for (const Queued& q : batch) {
        switch (q.kind) {
            case Kind::Pointer:
                DeliverPointer(q);
                break;
            case Kind::Wheel:
                lastPosition_ = q.position;
                // Steps compound: 2 steps give 1.1 * 1.1 = 1.21 and -1 gives about 0.91, so
                // opposite steps cancel out.
                DeliverZoom({std::pow(kWheelZoomStep, q.steps), q.position, ZoomSource::Wheel});
                break;
            case Kind::Key:
                DeliverKey(q.key);
                break;
            case Kind::Back:
                DeliverBack();
                break;
            case Kind::Text:
                DeliverText(q.text);
                break;
        }
    }
}

void Input::DeliverPointer(const Queued& q) {
    lastPosition_ = q.position;
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [&](const auto& p) { return p.pointerId == q.pointerId; });
    PointerEvent e;
    e.phase = q.phase;
    e.pointerId = q.pointerId;
    e.kind = q.pointerKind;
    e.position = q.position;

    if (q.phase == PointerPhase::Down) {
        if (it != pointers_.end()) {
            // A second press without a release (a lost event): end the first one cleanly.
            DeliverPointer({Kind::Pointer,
                            PointerPhase::Cancel,
                            it->kind,
                            it->pointerId,
                            it->position,
                            0,
                            {}});
        }
        // Recorded before routing, so a press handler already finds the pointer through
        // FindPointer. The nested Cancel above erases the old entry, so `it` must not be used from
        // here on.
        pointers_.push_back({q.pointerId, q.pointerKind, q.position, q.position});
        e.pressPosition = q.position;
        uint64_t claimant =
            Route(pointerListeners_, [&](Listener& l) { return l.pointer && l.pointer(e); });
        // Only a press creates a capture; claiming a later move stops that one event and not the
        // ones that follow.
        if (claimant != 0)
            captures_.emplace_back(q.pointerId, claimant);
        return;
    }
    if (it == pointers_.end())
        return;  // hover, or a release we never saw pressed

    Vector2 previous = it->position;
    it->position = q.position;
    e.delta = q.position - previous;
    e.pressPosition = it->pressPosition;
    PointerState moved = *it;
    const bool ends = q.phase == PointerPhase::Up || q.phase == PointerPhase::Cancel;
    // Erased before the handlers run, so during an Up or Cancel pointers() no longer lists this
    // pointer. Whatever is needed later is already copied into e and moved.
    if (ends)
        pointers_.erase(it);

    auto capture = std::find_if(captures_.begin(), captures_.end(),
                                [&](const auto& c) { return c.first == q.pointerId; });
    if (capture != captures_.end()) {
        // The owner is copied and the entry erased before the call, because the handler may remove
        // listeners and so change captures_.
        uint64_t owner = capture->second;
        if (ends)
            captures_.erase(capture);
        // The handler's answer is ignored: a captured event is offered to nobody else, even when
        // its owner is gone.
        if (Listener* l = FindListener(pointerListeners_, owner)) {
            Listener copy = *l;
            copy.pointer(e);
        }
    } else {
        Route(pointerListeners_, [&](Listener& l) { return l.pointer && l.pointer(e); });
    }
    if (q.phase == PointerPhase::Move && moved.kind == PointerKind::Touch)
        MaybePinch(moved, previous);
}

void Input::MaybePinch(const PointerState& moved, Vector2 previous) {
    // Two fingers down, neither held by a claimant: their spread is a zoom.
    const PointerState* other = nullptr;
    int touches = 0;
    for (const auto& p : pointers_) {
        if (p.kind != PointerKind::Touch)
            continue;
        ++touches;
        if (p.pointerId != moved.pointerId)
            other = &p;
    }
    // A third finger suspends the pinch rather than leaving a pair to be chosen.
    if (touches != 2 || !other)
        return;
    for (const auto& c : captures_)
        if (c.first == moved.pointerId || c.first == other->pointerId)
            return;
    // One finger moves per event, so the other's stored position serves both distances. Going from
    // 100 to 110 pixels apart gives 110 / 100 = 1.1, and the ratios of successive moves multiply
    // up to the whole change in spread.
    float before = Vector2::Distance(previous, other->position);
    float after = Vector2::Distance(moved.position, other->position);
    // Nearly touching points would give a huge ratio or a division by zero.
    if (before < 1.0f || after < 1.0f)
        return;
    DeliverZoom({after / before, (moved.position + other->position) * 0.5f, ZoomSource::Pinch});
}

void Input::DeliverZoom(const ZoomEvent& e) {
    Route(zoomListeners_, [&](Listener& l) { return l.zoom && l.zoom(e); });
}

void Input::DeliverKey(const KeyEvent& e) {
    if (e.key != Key::Unknown) {
        size_t i = Index(e.key);
        // Both tests need the key's previous state, so held_ is updated last. A second down
        // without an up is not a new press, even when it is not flagged as a repeat. All this
        // happens before routing, so a claimed key still changes the state.
        if (e.down && !e.repeat && !held_.test(i))
            pressed_.set(i);
        if (!e.down && held_.test(i))
            released_.set(i);
        held_.set(i, e.down);
    }
    uint64_t claimant = Route(keyListeners_, [&](Listener& l) { return l.key && l.key(e); });
    // Leaving out repeats makes a held Escape go back once, not continuously.
    if (claimant == 0 && e.down && !e.repeat && (e.key == Key::Escape || e.key == Key::AppBack))
        DeliverBack();
}

void Input::DeliverBack() {
    Route(backListeners_, [&](Listener& l) { return l.back && l.back(); });
}

void Input::DeliverText(std::string_view utf8) {
    Route(textListeners_, [&](Listener& l) { return l.text && l.text(utf8); });
}

}  // namespace sw
