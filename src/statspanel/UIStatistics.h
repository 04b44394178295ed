#pragma once
// The statistics panel, opened from the HUD's chart button: the money earned per minute now,
// then graphs of the history of play: money per minute over the last hour (a bar a minute) and
// the last day (a bar an hour), visits and cards sold per counter, and the share of the income
// from cards, food, the lotto, offers and the rest, all over the last day of play.
#include <array>
#include <vector>

#include "core/UIBase.h"

namespace sw {
class BarGraph;
class Button;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIStatisticsData : public sw::UiPanelData {};

class UIStatistics : public UIBase {
public:
    void OnBackKey() override { Close(); }

    // The graphs as last shown (tests read what is drawn).
    sw::BarGraph* hourGraph() const { return hour_; }
    sw::BarGraph* dayGraph() const { return day_; }
    sw::BarGraph* visitsGraph() const { return visits_; }
    sw::BarGraph* soldGraph() const { return sold_; }
    sw::BarGraph* shareGraph() const { return share_; }

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    void Refresh();
    void Close();

    sw::UiImage* mask_ = nullptr;
    sw::Transform* bg_ = nullptr;
    sw::Button* close_ = nullptr;
    uint64_t closeListener_ = 0;
    sw::UiText* perMinute_ = nullptr;
    sw::BarGraph* hour_ = nullptr;
    sw::BarGraph* day_ = nullptr;
    sw::BarGraph* visits_ = nullptr;
    sw::BarGraph* sold_ = nullptr;
    sw::BarGraph* share_ = nullptr;
};

}  // namespace Mirvane
