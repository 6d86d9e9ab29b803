#include "app/scenes/GameScene.h"

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderComponents.h"

namespace Game::App {

namespace {

Engine::ShapeRenderer& AddBlock(Engine::Runtime& runtime, const char* name, Engine::Vector3 at, float width, float depth,
                                Engine::Color color, int order) {
    Engine::GameObject& object = runtime.CreateObject(name);
    object.SetPosition(at);
    auto& shape = object.AddComponent<Engine::ShapeRenderer>();
    shape.SetRectangle(width, depth);
    shape.SetColor(color);
    shape.SetSortingOrder(order);
    return shape;
}

// A shadow cast towards the lower right, as by a sun in the upper left.
Engine::SoftShadow Shadow(float offset, float softness) {
    Engine::SoftShadow shadow;
    shadow.Enabled = true;
    shadow.OffsetX = offset;
    shadow.OffsetZ = -offset;
    shadow.Softness = softness;
    return shadow;
}

} // namespace

void BuildGameScene(Engine::Runtime& runtime) {
    Engine::GameObject& camera = runtime.CreateObject("Main Camera");
    auto& view = camera.AddComponent<Engine::Camera>();
    view.SetOrthographicSize(9);
    view.SetBackgroundColor(Engine::Color::Hex(0x3E5C3A)); // grass beyond the walls

    // The grounds: a walled yard with an empty building plot, until the prison itself is built here.
    AddBlock(runtime, "Grounds", {0, 0, 0}, 26, 14, Engine::Color::Hex(0x9C9486), 0);
    Engine::ShapeRenderer& wall = AddBlock(runtime, "Wall", {0, 0, 0}, 26, 14, Engine::Color::Hex(0x4A4A4F), 1);
    wall.SetFilled(false);
    wall.SetOutlineWidth(6);
    Engine::ShapeRenderer& plot = AddBlock(runtime, "Building Plot", {-6, 0, 1}, 9, 6, Engine::Color::Hex(0xC9C2B4), 2);
    plot.SetShadow(Shadow(0.25f, 0.4f));
    AddBlock(runtime, "Road", {0, 0, -8.5f}, 40, 2, Engine::Color::Hex(0x55575C), 0);

    Engine::GameObject& tower = runtime.CreateObject("Watch Tower");
    tower.SetPosition({11, 0, 5});
    auto& roof = tower.AddComponent<Engine::ShapeRenderer>();
    roof.SetCircle(1.2f);
    roof.SetColor(Engine::Color::Hex(0x7A5C3E));
    roof.SetSortingOrder(3);
    roof.SetShadow(Shadow(0.3f, 0.5f));

    Engine::GameObject& sign = runtime.CreateObject("Sign");
    sign.SetPosition({5, 0, -2});
    auto& label = sign.AddComponent<Engine::LabelRenderer>();
    label.SetText("Idle Warden");
    label.SetSize(1.2f);
    label.SetColor(Engine::Color::Hex(0x2B2B30));
    label.SetSortingOrder(4);
}

} // namespace Game::App
