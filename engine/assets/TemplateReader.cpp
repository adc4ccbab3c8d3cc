/*
 * Reads object templates from JSON. `ReadTemplate` starts from the template named by "like", if
 * there is one, and lays the given fields over it. The picture is settled before the colliders,
 * which may have to be fitted to it and are stored as functions that run when an object is built.
 * Children go through the same function, and y and angles change sign on the way in.
 */
#include "engine/assets/TemplateReader.h"

#include "engine/assets/Values.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <sstream>

namespace engine {

namespace {

template <class Shape, class... Args>
ObjectTemplate::ColliderMaker Maker(Args... args) {
    // Captures by value, as the maker lives on in the template after the arguments are gone.
    return [args...](Object& object) { object.Add<Shape>(args...); };
}

// The two fitted colliders look at the object that they are added to, as a template that starts from another one may
// show something else.
void AddFittedBox(Object& object) {
    object.Add<BoxCollider>(object.Require<Renderer>().LocalBounds());
}

void AddOutline(Object& object) {
    const auto* player = object.Get<ClipPlayer>();
    const auto* picture = object.Get<SpriteRenderer>();
    const auto* outline = player    ? &player->GetClip().GetFigure().Outline()
                          : picture ? &picture->GetSprite()->Outline
                                    : nullptr;
    // Fewer than three points enclose no area, so the bounds of the renderer stand in for the
    // outline.
    if (outline && outline->size() >= 3) {
        object.Add<PolygonCollider>(std::vector<PolygonCollider::Path>{*outline});
    } else {
        AddFittedBox(object);
    }
}

PolygonCollider::Path ReadPath(const Json& json) {
    std::string text = json.AsString();
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);

    PolygonCollider::Path path;
    // With the commas turned into spaces, "0,0 10,-5 -10,-5" reads as six numbers, and each y
    // changes sign. A stray word, as in "0,0 10,0 10,10 x", stops the loop before the end of the
    // text and so fails below.
    for (float x = 0, y = 0; numbers >> x >> y;) path.emplace_back(x, -y);
    if (path.size() < 3 || !numbers.eof()) json.Fail("expected three or more points, as in \"0,0 10,-5 -10,-5\"");
    return path;
}

ObjectTemplate::ColliderMaker ReadCollider(const Json& json, bool hasPicture) {
    if (json.IsString()) {
        if (!hasPicture) json.Fail("there is no sprite or clip to fit it to");
        if (json.AsString() == "outline") return AddOutline;
        if (json.AsString() == "box") return AddFittedBox;
        json.Fail(R"(expected "outline", "box" or a shape)");
    }

    json.AllowOnly({"box", "capsule", "circle", "polygon"});
    if (json.Members().size() != 1) json.Fail("expected one shape");

    if (json["polygon"]) {
        std::vector<PolygonCollider::Path> paths;
        for (const Json& path : json["polygon"].Items()) paths.push_back(ReadPath(path));
        return Maker<PolygonCollider>(paths);
    }

    // A circle is its centre and radius, the others are a centre, width and height: 0, 10, 4 is a
    // circle of radius 4 around (0, -10).
    const auto numbers = ReadNumbers(json.Members()[0].second, json["circle"] ? 3 : 4);
    const Vec2 center(numbers[0], -numbers[1]);
    if (json["circle"]) return Maker<CircleCollider>(numbers[2], center);

    const Vec2 size(numbers[2], numbers[3]);
    return json["box"] ? Maker<BoxCollider>(Rect::FromCenter(center, size)) : Maker<CapsuleCollider>(size, center);
}

std::vector<Sequence> ReadSharedMotions(Assets& assets, const Json& clip) {
    std::vector<Sequence> sequences;
    for (const Json& reference : clip["motions"].Items()) {
        const Json motion = assets.FindJson(reference.AsString() + ".motion.json");
        if (!motion) reference.Fail("there is no motion \"" + reference.AsString() + "\"");
        for (const auto& [name, sequence] : motion.Members()) Sequence::ReadInto(sequences, name, sequence);
    }

    // Happens before `ReadClip` adds the clip's own sequences, so those are played as written.
    if (clip["mirror"].AsBool(false)) {
        for (Sequence& sequence : sequences) std::ranges::for_each(sequence.Tracks, &Track::Mirror);
    }
    return sequences;
}

ObjectTemplate::PlayingClip ReadClip(Assets& assets, const std::string& key, const Json& json) {
    json.AllowOnly({"figure", "motions", "mirror", "sequences", "play"});
    const auto& figure = Follow<Figure>(assets, json["figure"], json["figure"].AsString(key));

    std::vector<Sequence> sequences = ReadSharedMotions(assets, json);
    for (const auto& [name, sequence] : json["sequences"].Members()) {
        Sequence::ReadInto(sequences, name, sequence);
        for (const auto& [member, track] : sequence.Members()) {
            // The part's name ends at the last dot: "arm.left.x" asks for "arm.left". Members
            // without a dot name no part and are passed over. Shared motions are not checked here,
            // so they may move parts that this figure lacks.
            const std::size_t dot = member.rfind('.');
            if (dot != std::string::npos && !figure.IndexOf(member.substr(0, dot)))
                track.Fail("the figure has no such part");
        }
    }

    const auto clip = std::make_shared<const Clip>(figure, std::move(sequences));
    const auto first = clip->Find(json["play"].AsString("idle"));
    // Only a name that is written out has to exist. Without "play", a clip that has no "idle"
    // starts with sequence 0.
    if (json["play"] && !first) json["play"].Fail("there is no such sequence");
    return {clip, first.value_or(0)};
}

void ReadPlacement(const Json& json, ObjectTemplate& object) {
    if (json["position"]) {
        auto numbers = ReadNumbers(json["position"], 2, 3);
        // With two numbers z becomes 0, even if the inherited template had another.
        numbers.resize(3);
        object.Position = {numbers[0], -numbers[1], numbers[2]};
    }
    if (json["rotate"]) object.Rotation = -json["rotate"].AsFloat();
    if (const Json scale = json["scale"]) {
        const auto numbers = scale.IsNumber() ? std::vector{scale.AsFloat()} : ReadNumbers(scale, 2);
        // For a single number, front and back are the same element, so it scales both axes.
        object.Scale = {numbers.front(), numbers.back()};
    }
}

void ReadLook(Assets& assets, const std::string& key, const Json& json, ObjectTemplate& object) {
    // Looks at this JSON alone, so a clip may still replace a sprite taken over from "like".
    if (json["sprite"] && json["clip"]) json.Fail("an object shows a sprite or a clip, not both");
    // The template holds a bare pointer and does not own the sprite.
    if (const Json sprite = json["sprite"]) object.Picture = &Follow<Sprite>(assets, sprite, sprite.AsString());
    if (json["clip"]) object.Picture = ReadClip(assets, key, json["clip"]);
    if (json["color"]) object.Tint = ReadColor(json["color"]);
    if (json["sortingLayer"]) object.DrawnOn = SortingLayer(json["sortingLayer"].AsString());
    object.Order = json["order"].AsInt(object.Order);
}

} // namespace

ObjectTemplate ReadTemplate(Assets& assets, const std::string& key, const Json& json) {
    json.AllowOnly({"like", "name", "tag", "layer", "position", "rotate", "scale", "active", "sprite", "clip", "color",
                    "sortingLayer", "order", "collider", "children"});

    ObjectTemplate object;
    if (const Json like = json["like"]) object = Follow<ObjectTemplate>(assets, like, like.AsString());
    // Not inherited: without a "name", the key "units/archer" gives "archer", for its children as
    // well.
    object.Name = json["name"].AsString(LastWord(key));
    object.Tag = json["tag"].AsString(object.Tag);
    object.IsActive = json["active"].AsBool(object.IsActive);
    if (json["layer"]) object.ObjectLayer = Layer(json["layer"].AsString());
    ReadPlacement(json, object);
    ReadLook(assets, key, json, object);

    if (const Json colliders = json["collider"]) {
        // Asked after `ReadLook`, so an inherited picture counts too.
        const bool hasPicture = !std::holds_alternative<std::monostate>(object.Picture);
        // Colliders given here replace the inherited ones instead of joining them.
        object.Colliders.clear();
        for (const Json& collider : colliders.IsArray() ? colliders.Items() : std::vector{colliders}) {
            object.Colliders.push_back(ReadCollider(collider, hasPicture));
        }
    }

    if (json["children"]) object.Children.clear();
    for (const Json& child : json["children"].Items()) object.Children.push_back(ReadTemplate(assets, key, child));
    return object;
}

// Keeps the sprite's address, so the sprite must outlive the template and the objects made from
// it.
ObjectTemplate TemplateOf(const Sprite& sprite) {
    return {.Name = LastWord(sprite.Key), .Picture = &sprite, .Colliders = {AddFittedBox}};
}

} // namespace engine
