/*
 * Checks canvases that hang over objects in the world but are drawn and tapped in screen pixels.
 * The fixture sets up a fixed camera, a building and a price tag whose button counts its clicks
 * per canvas. The tests project the tag's world point through the camera, compare it with the
 * button's screen rectangle, and tap around it. Together they cover placement, which canvas wins a
 * tap, and how the size follows scale and zoom.
 */
#include <map>

#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetFixture.h"

namespace sw::test {
namespace {

// The shop's camera: orthographic, pitched 50 degrees down and turned 45, over the origin; a
// price button hangs 3 units over a building.
class WorldCanvasTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* cam = world().CreateGameObject("Camera");
        cam->SetTag("MainCamera");
        camera_ = cam->AddComponent<Camera>();
        camera_->SetOrthographicSize(10);
        camera_->SetClipPlanes(0.3f, 200);
        Quaternion look = Quaternion::Euler(50, 45, 0);
        // Backing off 60 units along the view direction keeps the world origin in the middle of
        // the screen and well inside the 0.3 to 200 clip range.
        cam->transform().SetPositionAndRotation(look * Vector3::Forward() * -60, look);

        building_ = world().CreateGameObject("Building");
        building_->transform().SetPosition({6, 0, -2});
        price_ = PriceTag(building_, "PriceTag");
    }
    // A world canvas 240 x 100 whose bottom middle sits over `owner`, holding a button.
    Canvas* PriceTag(GameObject* owner, std::string name) {
        GameObject* tag = world().CreateGameObject(std::move(name), &owner->transform());
        auto* rt = tag->AddComponent<RectTransform>();
        rt->SetSizeDelta({240, 100});
        // The pivot at the bottom middle is what puts the tag above its point instead of centred
        // on it; the tests rely on this when they tap 50 pixels up.
        rt->SetPivot({0.5f, 0});
        auto* c = tag->AddComponent<Canvas>();
        c->SetMode(CanvasMode::World);
        c->SetWorldOffset({0, 3, 0});
        GameObject* button = Panel("Buy", {0, 0}, {}, &tag->transform());
        // Stretched anchors with no size of its own make the button cover the whole tag, so its
        // rectangle can stand for the canvas's.
        button->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        button->AddComponent<Button>()->AddListener([this, c] { ++clicks_[c]; });
        return c;
    }
    Vector2 Projected(const Canvas& c) const {
        // The offset is added in world space before projecting, so this is the point the tag hangs
        // from, not the building's own position.
        Vector3 p = camera_->WorldToScreenPoint(c.transform().position() + c.worldOffset());
        return {p.x, p.y};
    }
    Rect ButtonRect(const Canvas& c) { return ScreenRect(c.transform().GetChild(0)->gameObject()); }

    Camera* camera_ = nullptr;
    GameObject* building_ = nullptr;
    Canvas* price_ = nullptr;
    std::map<const Canvas*, int> clicks_;
};

TEST_F(WorldCanvasTest, ItsButtonSitsOverItsObjectOnScreenAndTakesTapsThere) {
    int worldTaps = 0;
    auto sub = Input::Instance().AddPointerListener(InputLayer::World, [&](const PointerEvent& e) {
        // Only the press is counted, since one tap also sends other phases. One tap at each of the
        // two places misses the button, hence 2 at the end.
        worldTaps += e.phase == PointerPhase::Down;
        return true;
    });
    for (Vector3 at : {Vector3{6, 0, -2}, Vector3{-4, 0, 5}}) {
        SCOPED_TRACE(::testing::Message() << at.x << ", " << at.z);
        building_->transform().SetPosition(at);
        Vector2 p = Projected(*price_);
        Rect r = ButtonRect(*price_);
        EXPECT_NEAR(r.x + r.width / 2, p.x, 0.5f);
        EXPECT_NEAR(r.yMax(), p.y, 0.5f) << "its bottom edge on the point";
        EXPECT_NEAR(r.width, 240, 0.5f);
        clicks_.clear();
        // Screen y grows downwards, so 50 less is the middle of the 100 pixel high tag.
        Tap(p - Vector2{0, 50});
        EXPECT_EQ(clicks_[price_], 1);
        Tap(p + Vector2{0, 20});  // just under it: the world's
        EXPECT_EQ(clicks_[price_], 1);
    }
    EXPECT_EQ(worldTaps, 2);
}

TEST_F(WorldCanvasTest, ItIsHiddenBehindTheCameraAndUnderEveryScreenCanvas) {
    Vector2 p = Projected(*price_) - Vector2{0, 50};

    // A screen panel of the lowest level over the same spot takes the tap.
    GameObject* hud = Panel("Hud", {300, 300});
    hud->GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
    // Anchored to the top left corner, where the panel's y grows upwards, so the screen y changes
    // sign.
    hud->GetComponent<RectTransform>()->SetAnchoredPosition({p.x, -p.y});
    int hudClicks = 0;
    hud->AddComponent<Button>()->AddListener([&] { ++hudClicks; });
    Tap(p);
    EXPECT_EQ(hudClicks, 1);
    EXPECT_EQ(clicks_[price_], 0);
    hud->SetActive(false);

    // Of world tags on one spot, the nearest is on top, whatever order they came in.
    GameObject* nearer = world().CreateGameObject("Nearer");
    // Moving along the view axis of an orthographic camera changes the depth but not the screen
    // point, so all three tags lie on the same spot. Front is created after the first tag and
    // before Back, so creation order cannot explain the result.
    Vector3 towardCamera = camera_->transform().forward() * -5;
    nearer->transform().SetPosition(building_->transform().position() + towardCamera);
    Canvas* front = PriceTag(nearer, "Front");
    Canvas* back = PriceTag(building_, "Back");
    Tap(p);
    EXPECT_EQ(clicks_[front], 1);
    EXPECT_EQ(clicks_[back], 0);
    EXPECT_EQ(clicks_[price_], 0);
    nearer->SetActive(false);

    // Behind the camera: not tappable where its point would be.
    building_->transform().SetPosition(camera_->transform().position() + towardCamera);
    Vector2 behind = Projected(*price_) - Vector2{0, 50};
    Tap(behind);
    EXPECT_EQ(clicks_[price_], 0);
    EXPECT_EQ(clicks_[back], 0);
    EXPECT_FALSE(UiSystem::Instance().IsPointerOverUI(behind));
}

TEST_F(WorldCanvasTest, ItsSizeFollowsThePixelScaleAndOptionallyTheZoom) {
    struct Case {
        float pixelScale, zoomReference, orthographicSize;
        float width;
    };
    // The width is 240 x pixelScale, and a zoomReference other than 0 multiplies it by
    // zoomReference / orthographicSize: {1, 10, 5} gives 240 x 10 / 5 = 480. With 0 the zoom has
    // no effect, as {1, 0, 20} shows.
    const Case cases[] = {
        {1, 0, 10, 240},  {0.5f, 0, 10, 120}, {1, 0, 20, 240},
        {1, 10, 20, 120}, {1, 10, 5, 480},    {2, 10, 20, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.pixelScale << " " << c.zoomReference << " " << c.orthographicSize);
        price_->SetPixelScale(c.pixelScale);
        price_->SetZoomReference(c.zoomReference);
        camera_->SetOrthographicSize(c.orthographicSize);
        Rect r = ButtonRect(*price_);
        EXPECT_NEAR(r.width, c.width, 0.5f);
        EXPECT_NEAR(r.height, c.width * 100 / 240, 0.5f);
        EXPECT_NEAR(r.x + r.width / 2, Projected(*price_).x, 0.5f);
    }
}

}  // namespace
}  // namespace sw::test
