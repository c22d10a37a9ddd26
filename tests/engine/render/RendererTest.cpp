/*
 * Draws small scenes and overlay quads, reads the screen back as a Bitmap and checks single pixels
 * of it. Sprites reach the picture through scene objects and the camera, quads through the
 * fixture's overlay list, which the renderer obtains from the function passed to SetOverlay. A
 * test changes an object, a material or the list and then captures again. Rows of a captured
 * picture count from the top, while world, screen and overlay heights count upwards, so expected
 * rows look mirrored.
 */
#include <gmock/gmock.h>

#include "engine/base/Require.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace Ember {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

/// A screen of 100 by 100 pixels that shows 10 by 10 world units on black.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Screen::SetSize({100, 100});
        camera.orthographicSize = 5;
        // The list is still empty here; the function hands over what it holds at the time of a
        // capture. Quad positions are pixels, and 0.1 is the number of pixels per canvas unit,
        // which the spotlight test relies on.
        Renderer::SetOverlay([this] { return Renderer::Overlay{overlay, 0.1f}; });
    }
    ~RendererTest() override {
        // The function captures this fixture, so it has to go before the overlay list does.
        Renderer::SetOverlay(nullptr);
        Screen::SetSize(sizeBefore);
    }

    static SpriteRenderer& Square(SceneObject& object, Color color, SortingLayer layer, int order = 0) {
        auto& renderer = object.Add<SpriteRenderer>();
        renderer.sprite = Sprite::White();
        renderer.color = color;
        renderer.sortingLayer = layer;
        renderer.sortingOrder = order;
        return renderer;
    }

    // Corners run counterclockwise from the bottom left. Quads pile up until overlay.Clear().
    void Cover(Color color, const Material* material, const Texture* texture = nullptr) {
        overlay.Add({{{{0, 0}, {0, 0}, color},
                      {{100, 0}, {1, 0}, color},
                      {{100, 100}, {1, 1}, color},
                      {{0, 100}, {0, 1}, color}}},
                    texture, material);
    }

    // Captures anew, so that calls before and after a change can be compared.
    static Bitmap::Pixel Middle() { return Renderer::Capture().At(50, 50); }

    // Read before the constructor body sets the test size, so the destructor can restore it.
    const Int2 sizeBefore = Screen::Size();
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    QuadList overlay;
};

// Ten pixels make a unit, so a square 3 right of and 4 above the camera lies at 50 + 30 = 80 and
// 50 + 40 = 90. That height is row 100 - 90 = 10 of the picture.
TEST_F(RendererTest, DrawsWhereTheCameraSaysWithYUp) {
    camera.Owner().localPosition = {20, 30, -10};
    SceneObject& square = SceneObject::Create("Square");
    square.localPosition = {23, 34, 0};
    Square(square, red, SortingLayer::Default);

    EXPECT_EQ(camera.WorldToScreenPoint(square.Position()), Vec2(80, 90));
    const Bitmap picture = Renderer::Capture();
    EXPECT_THAT(picture.At(80, 10), Shows(red));
    EXPECT_THAT(picture.At(80, 90), Shows(Colors::black));
}

TEST_F(RendererTest, OrdersByLayerThenOrderThenDepthAndKeepsGroupsTogether) {
    SceneObject& near = SceneObject::Create("Near");
    near.localPosition.z = -1;
    Square(near, red, SortingLayer::Default);
    SpriteRenderer& far = Square(SceneObject::Create("Far"), green, SortingLayer::Default);
    EXPECT_THAT(Middle(), Shows(red));
    far.sortingOrder = 1;
    EXPECT_THAT(Middle(), Shows(green));

    SceneObject& rider = SceneObject::Create("Rider");
    auto& group = rider.Add<SortingGroup>();
    Square(rider.CreateChild("Body"), blue, SortingLayer::Default, 9);
    Square(rider.CreateChild("Mount"), red, SortingLayer::Default, -9);
    // Compared across the scene, the body's 9 would beat the green square's 1. Inside a
    // SortingGroup such orders rank the children among themselves, so the rider stays behind until
    // the group changes its layer.
    EXPECT_THAT(Middle(), Shows(green));
    group.sortingLayer = SortingLayer::Player;
    EXPECT_THAT(Middle(), Shows(blue));
    rider.SetActive(false);
    EXPECT_THAT(Middle(), Shows(green));
}

TEST_F(RendererTest, EachShaderColoursAsItSays) {
    struct Case {
        std::string_view shader;
        std::vector<Material::Property> properties;
        Color drawn;
        Color expected;  ///< Over half blue.
    };
    // Plain mixes by alpha: half red over half of the 0.5 blue gives {0.5, 0, 0.25}. Additive
    // keeps all the blue beneath, hence {0.5, 0, 0.5}. Light shows _NomalColor times 2 whatever
    // the drawn colour, and sweep adds 0.4 of its green to the background.
    const Case cases[] = {
        {Shaders::plain, {}, {1, 0, 0, 0.5f}, {0.5f, 0, 0.25f}},
        {Shaders::opaque, {}, red, red},
        {Shaders::additive, {}, {1, 0, 0, 0.5f}, {0.5f, 0, 0.5f}},
        {Shaders::grey, {}, green, {0.53f, 0.53f, 0.53f}},
        {Shaders::light, {{"_NomalColor", {0.4f, 0.2f, 0, 1}}, {"_LightValue", Vec4(2)}}, blue, {0.8f, 0.4f, 0}},
        {Shaders::glow, {{"_Value", Vec4(0.5f)}}, red, {1, 0.5f, 0.5f}},
        {Shaders::sweep, {{"_NomalColor", {0, 1, 0, 0.4f}}}, Colors::white, {0, 0.4f, 0.5f}},
    };
    camera.backgroundColor = {0, 0, 0.5f};
    for (const Case& one : cases) {
        Material material(one.shader);
        for (const auto& [name, value] : one.properties) material.SetVector(name, value);
        // Without this, half-transparent cases would mix with the quads of earlier cases instead
        // of the background.
        overlay.Clear();
        Cover(one.drawn, &material);
        EXPECT_THAT(Middle(), Shows(one.expected)) << one.shader;
    }
    EXPECT_THROW(Material(Shaders::grey).SetFloat("_Value", 1), PreconditionError);
}

// At 0.1 pixels per unit the hole's centre lies 10 right of and 20 above the middle: column 60,
// row 30. The 300 and 100 are half extents, so 30 and 10 pixels: column 85 is 25 away and inside,
// column 25 is 35 away and outside. Twenty rows below the centre the circle still reaches, the box
// does not.
TEST_F(RendererTest, TheSpotlightLeavesAHoleInCanvasUnits) {
    Material mask(Shaders::spotlight);
    mask.SetVector("_Center", {100, 200, 0, 0});
    mask.SetVector("_WithHeigh", {300, 100, 0, 0});
    Cover(red, &mask);

    const Bitmap circle = Renderer::Capture();
    // The quad already added picks up the change, so a material has to outlive the captures that
    // draw it.
    mask.SetFloat("_Circle", 0);
    const Bitmap box = Renderer::Capture();
    for (const Bitmap* picture : {&circle, &box}) {
        EXPECT_THAT(picture->At(85, 30), Shows(Colors::black));
        EXPECT_THAT(picture->At(25, 30), Shows(red));
    }
    EXPECT_THAT(circle.At(60, 50), Shows(Colors::black));
    EXPECT_THAT(box.At(60, 50), Shows(red));
}

TEST_F(RendererTest, ATextureShowsUpdatesMadeAfterItWasDrawn) {
    Texture glyphs({3, 3}, Texture::Format::Coverage);
    Cover(green, nullptr, &glyphs);
    // Draws the texture while it is blank, so the later capture passes only if Update reaches a
    // texture already in use.
    EXPECT_THAT(Middle(), Shows(Colors::black));

    const std::array<uint8_t, 4> block{255, 255, 255, 255};
    glyphs.Update({1, 1}, {2, 2}, block);
    const Bitmap picture = Renderer::Capture();
    EXPECT_THAT(picture.At(90, 10), Shows(green));
    EXPECT_THAT(picture.At(10, 90), Shows(Colors::black));
}

// Columns of red and blue a pixel wide, drawn at about a quarter of their size: every pixel is their mean, not one
// colour or stripes of both, and not the black of a picture whose smaller levels are missing.
TEST_F(RendererTest, APictureFromAFileBlendsItsColoursWhenDrawnSmall) {
    Bitmap stripes({100, 100});
    for (int y = 0; y < stripes.size.y; ++y) {
        for (int x = 0; x < stripes.size.x; ++x)
            stripes.At(x, y) = x % 2 ? Bitmap::Pixel{0, 0, 255, 255} : Bitmap::Pixel{255, 0, 0, 255};
    }
    const auto file = playerFolder.Path() / "stripes.png";
    stripes.WritePng(file);
    const Texture picture(stripes.size, file);

    constexpr float side = 24;
    overlay.Add({{{{0, 0}, {0, 0}, Colors::white},
                  {{side, 0}, {1, 0}, Colors::white},
                  {{side, side}, {1, 1}, Colors::white},
                  {{0, side}, {0, 1}, Colors::white}}},
                &picture);
    const Bitmap screen = Renderer::Capture();
    for (int x = 1; x < side - 1; ++x) EXPECT_THAT(screen.At(x, 100 - side / 2), Shows(Color{0.5f, 0, 0.5f})) << x;
}

TEST_F(RendererTest, APackedSpriteKeepsItsEdgesAtAnySize) {
    SceneObject& object = SceneObject::Create("White");
    const Sprite* white = Square(object, Colors::white, SortingLayer::Default).sprite = Sprite::Get("ui/white");
    for (const int pixels : {2, 100}) {
        // Two pixels are 0.2 units, divided by the unscaled size. The corners checked are then
        // pixels 49 and 50, and for 100 pixels 0 and 99.
        object.localScale = Vec3(static_cast<float>(pixels) / 10 / white->WorldSize(), 1);
        const Bitmap picture = Renderer::Capture();
        const int first = 50 - pixels / 2;
        EXPECT_THAT(picture.At(first, first), Shows(Colors::white)) << pixels;
        EXPECT_THAT(picture.At(99 - first, 99 - first), Shows(Colors::white)) << pixels;
    }
}

TEST_F(RendererTest, TheIndexCarriesFramesAndBorders) {
    const Sprite* slime = Sprite::Get("enemies/slime");
    EXPECT_EQ(slime->frames, 10);
    EXPECT_EQ(slime->size.x, slime->size.y);
    EXPECT_NEAR(slime->FrameUv(3).min.x, 0.3f, 1e-5f);
    EXPECT_GT(Sprite::Get("ui/plate")->border.x, 0);
    EXPECT_EQ(Sprite::Get("ui/plate")->texture, Sprite::Get("icons/coin")->texture);

    EXPECT_EQ(Sprite::Get("no/such"), Sprite::White());
    EXPECT_EQ(TakeFaults().size(), 1);
}

TEST_F(RendererTest, AFlipBookLoopsInItsRangeOrRests) {
    SceneObject& object = SceneObject::Create("Slime");
    SpriteRenderer& renderer = Square(object, red, SortingLayer::Default);
    renderer.sprite = Sprite::Get("enemies/slime");
    auto& book = object.Add<FlipBook>();
    book.frameRate = 10;
    book.Play(1, 3);
    // Four steps of 0.1 s have passed: 1, 2, 3, 1, 2. The odd 0.05 keeps the check away from the
    // moment of a step.
    RunSeconds(0.45f);
    // Asking for the range that is already playing must not start it over, or the frame would be
    // 1.
    book.Play(1, 3);
    EXPECT_EQ(renderer.frame, 2);

    book.loop = false;
    // The end is cut to the last of the ten frames, and 20 steps are ample to get from 6 to 9.
    book.Play(6, 99);
    RunSeconds(2);
    EXPECT_EQ(renderer.frame, 9);
}

TEST(WindowShapeTest, WideWindowsGetSideBarsAndBadSizesAreRefused) {
    EXPECT_EQ(Window::ScreenSizeIn({540, 960}), Int2(540, 960));
    // The screen gets no wider than 3 to 4: 1080 * 3 / 4 = 810.
    EXPECT_EQ(Window::ScreenSizeIn({1920, 1080}), Int2(810, 1080));
    EXPECT_EQ(Screen::ParseSize("720x1280"), Int2(720, 1280));
    for (const char* text : {"", "540", "540x", "540,960", "540x960x", "0x960", "540x99999999999"}) {
        EXPECT_THROW(Screen::ParseSize(text), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace Ember
