#pragma once
// Clips its children to its own rectangle: they are drawn only inside it (a scissor
// rectangle) and take the pointer only there, so a list's rows scrolled out of view can be
// neither seen nor tapped. Padding moves the edges in (to keep a list well's rim clear of its
// rows). Its own graphic, if any, draws as usual.
#include "platform/ui/LayoutGroup.h"

namespace sw {

class RectMask : public Component {
public:
    const Padding& padding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; }

private:
    Padding padding_;
};

}  // namespace sw
