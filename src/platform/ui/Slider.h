#pragma once
// A value between a minimum and a maximum that the player drags (the settings panel's music
// and sound volumes). The fill stretches from the start to the value and the handle sits on
// it: both are anchored inside their parents, so the template gives them a track to run in.
// A press on the track jumps the value there; a press on the handle drags it from where it
// was grabbed.
#include "platform/ui/ListenerList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace sw {

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    using Listener = ListenerList<float>::Listener;

    float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); listeners hear a change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    // 0 at the start of the track, 1 at its end.
    float normalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(mathf::Lerp(min_, max_, n)); }
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);

    RectTransform* fillRect() const { return fill_.Get(*this); }
    void SetFillRect(RectTransform* r);
    void SetFillPath(std::string path) { fill_.SetPath(std::move(path)); }
    RectTransform* handleRect() const { return handle_.Get(*this); }
    void SetHandleRect(RectTransform* r);
    void SetHandlePath(std::string path) { handle_.SetPath(std::move(path)); }

    uint64_t AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
    void RemoveListener(uint64_t id) { listeners_.Remove(id); }

    bool TakesDrag() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnPress(const UiPointerEvent& e) override;
    void OnHover(const UiPointerEvent&, bool) override {}  // stays held off the track
    void OnDrag(const UiPointerEvent& e) override;
    void OnEndDrag(const UiPointerEvent&) override { SetPressed(false); }

protected:
    void OnEnable() override { ShowValue(); }

private:
    void Set(float v, bool notify);
    float Constrain(float v) const;
    void ShowValue();
    bool Horizontal() const;
    bool Reversed() const;
    // The track the pointer is measured against: the handle's parent, else the fill's, else
    // the slider itself.
    const RectTransform* Track() const;
    void FollowPointer(Vector2 screen);

    float value_ = 0, min_ = 0, max_ = 1;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    WidgetRef<RectTransform> fill_, handle_;
    Vector2 grabOffset_;  // pointer from the handle's centre, when the press took the handle
    ListenerList<float> listeners_;
};

}  // namespace sw
