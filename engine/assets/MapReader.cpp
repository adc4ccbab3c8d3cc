/*
 * Turns a tile map in JSON into an `ObjectTemplate`. The constructor checks the header and fixes
 * the map's size, which `ToWorld` needs; `Read` then registers the tilesets before it walks the
 * layers, since gids are looked up in the table that they fill. Each layer gathers its pictures in
 * one mosaic, which becomes a child of the root, while objects without a picture become children
 * of their own. World positions have y up and the map's middle as their origin.
 */
#include "engine/assets/MapReader.h"

#include "engine/assets/Values.h"
#include "engine/drawing/MosaicRenderer.h"
#include "engine/drawing/Sprite.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Geometry.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr int MaxSide = 1024;
constexpr float MaxRepeats = 256;

// A gid carries the flips in its top three bits and the tile number in its low 28: 0x80000005 is
// tile 5, turned over along x.
constexpr std::uint32_t FlipX = 1u << 31, FlipY = 1u << 30, FlipDiagonally = 1u << 29;
constexpr std::uint32_t TileNumber = (1u << 28) - 1;

/// The key of the file that `path` names when it is written in the file `from`.
std::filesystem::path Beside(const std::filesystem::path& from, const Json& path) {
    return (from.parent_path() / path.AsString()).lexically_normal();
}

Affine Shift(Vec2 by) {
    return {.Origin = by};
}

/// Turns a sprite over within its own frame, or about its pivot if the artist chose one.
Affine Flips(std::uint32_t gid, const Sprite& sprite) {
    // The rightmost factor acts first: the frame's centre goes to the origin, then the axes are
    // swapped, then x and y are turned over. As y points up here, the swap takes (x, y) to (-y,
    // -x).
    Affine flips;
    if (gid & FlipDiagonally) flips = {{0, -1}, {-1, 0}};
    return Affine::From({0, 0}, 0, {gid & FlipX ? -1 : 1, gid & FlipY ? -1 : 1}) * flips *
           Shift(sprite.HasPivot ? Vec2(0) : -sprite.Frame.Center());
}

/// Positions are in the map's pixels, from its upper left corner with y down, until `ToWorld` has had them.
class MapReader {
public:
    MapReader(Assets& assets, const std::string& key, const Json& json)
        : _assets(assets), _key(key), _columns(ReadSide(json["width"])), _rows(ReadSide(json["height"])),
          _cell(json["tilewidth"].AsFloat(), json["tileheight"].AsFloat()) {
        const std::string orientation = json["orientation"].AsString("orthogonal");
        _isIsometric = orientation == "isometric";
        if (!_isIsometric && orientation != "orthogonal") json["orientation"].Fail("expected orthogonal or isometric");
        if (json["infinite"].AsBool(false)) json["infinite"].Fail("a map must be finite");
        if (_cell.x < 1 || _cell.y < 1) json.Fail("tiles must have a size");

        // An isometric map of 10 by 6 tiles of 64 by 32 spans (10 + 6) / 2 = 8 cells each way,
        // which is 512 by 256.
        _size = _isIsometric ? _cell * (static_cast<float>(_columns + _rows) / 2) : _cell * Vec2(_columns, _rows);
        _collider = Area();
    }

    ObjectTemplate Read(const Json& json) {
        for (const Json& tileset : json["tilesets"].Items()) ReadTileset(tileset);

        if (json["backgroundcolor"]) {
            // Keeps order 0. `ReadLayer` raises `_order` before using it, so the layers start at
            // 1.
            const auto [min, max] = Area();
            _root.Children.push_back({.Name = "background",
                                      .Picture = Mesh({min, {max.x, min.y}, max, {min.x, max.y}}, {0, 1, 2, 0, 2, 3}),
                                      .Tint = ReadColor(json["backgroundcolor"], AlphaDigits::First)});
        }
        if (!json["layers"].IsArray()) json["layers"].Fail("expected a list");
        for (const Json& layer : json["layers"].Items()) ReadLayer(layer, {});

        _root.Name = LastWord(_key);
        _root.MapSize = _size;
        // Comes after the layers, as one of them may have replaced `_collider`. The maker copies
        // the box because it outlives this reader.
        _root.Colliders.emplace_back([box = _collider](Object& object) { object.Add<BoxCollider>(box); });
        // Moves the root out, so a reader serves for a single `Read`.
        return std::move(_root);
    }

private:
    /// What a layer takes over from the groups above it.
    struct Look {
        Vec2 Offset{0};
        Color Tint;
        bool IsVisible = true;
    };

    // The sprite is looked up only when a layer uses the tile, so an unused tile needs none.
    struct Tile {
        Json Image;
        std::string Key;
        Vec2 Offset;
    };

    static int ReadSide(const Json& json) {
        const int side = json.AsInt();
        if (side < 1 || side > MaxSide) json.Fail("expected 1 to " + std::to_string(MaxSide) + " tiles");
        return side;
    }

    static Vec2 ReadPair(const Json& json, std::string_view x, std::string_view y, Vec2 fallback = {0, 0}) {
        return {json[x].AsFloat(fallback.x), json[y].AsFloat(fallback.y)};
    }

    // Read as 64 bits because a flip along x sets bit 31, which a signed 32-bit number cannot
    // hold.
    static std::uint32_t ReadGid(const Json& json) { return static_cast<std::uint32_t>(json.AsInt64()); }

    Rect Area() const { return Rect::FromCenter({0, 0}, _size); }
    // On a map of 200 by 100, pixel (0, 0) becomes (-100, 50).
    Vec2 ToWorld(Vec2 pixel) const { return {pixel.x - _size.x / 2, _size.y / 2 - pixel.y}; }

    /// From a position counted in cells along the grid's two axes.
    Vec2 GridToPixel(Vec2 cells) const {
        if (!_isIsometric) return cells * _cell;
        // The grid's origin lies `_rows` half cells to the right, so that the leftmost corner
        // touches x = 0. With 6 rows of 64 by 32 cells, (0, 0) gives (192, 0) and (0, 6) gives (0,
        // 96).
        return Vec2(cells.x - cells.y + static_cast<float>(_rows), cells.x + cells.y) * _cell / 2.f;
    }

    // Isometric objects are placed along the grid's axes, with the cell's height as the unit on
    // both: where cells are 32 high, (64, 32) is cell (2, 1).
    Vec2 ObjectToPixel(Vec2 position) const { return _isIsometric ? GridToPixel(position / _cell.y) : position; }

    void ReadTileset(Json tileset) {
        // Must be read before `tileset` is replaced, as an external tileset has its first gid in
        // the map. Its image paths are relative to its own file, which is why `file` changes as
        // well.
        const std::uint32_t firstGid = ReadGid(tileset["firstgid"]);
        std::filesystem::path file = _key;
        if (const Json source = tileset["source"]) {
            file = Beside(file, source);
            tileset = _assets.FindJson(file.generic_string());
            if (!tileset) source.Fail("there is no such file");
        }
        if (tileset["image"]) tileset["image"].Fail("a tileset must be a collection of images");

        const Vec2 offset = ReadPair(tileset["tileoffset"], "x", "y");
        for (const Json& tile : tileset["tiles"].Items()) {
            const std::string key = Beside(file, tile["image"]).replace_extension().generic_string();
            // Ids count within the tileset: with a first gid of 101, id 4 is stored as 105.
            _tiles[firstGid + ReadGid(tile["id"])] = {tile["image"], key, offset};
        }
    }

    const Tile& TileOf(const Json& gid) const {
        const auto tile = _tiles.find(ReadGid(gid) & TileNumber);
        if (tile == _tiles.end()) gid.Fail("no tileset has this tile");
        return tile->second;
    }

    // `look` is a copy, so what a group adds reaches the layers inside it and not those after it.
    // Opacities multiply: 0.5 within a group of 0.5 leaves a quarter.
    void ReadLayer(const Json& layer, Look look) {
        look.Offset += ReadPair(layer, "offsetx", "offsety");
        look.IsVisible = look.IsVisible && layer["visible"].AsBool(true);
        look.Tint.A *= layer["opacity"].AsFloat(1);
        if (layer["tintcolor"]) look.Tint = look.Tint * ReadColor(layer["tintcolor"], AlphaDigits::First);

        const std::string type = layer["type"].AsString();
        const auto mosaic = std::make_shared<Mosaic>();
        // Raised for groups and hidden layers too, so the order follows the file. Objects read by
        // `AddChild` share the number of their layer.
        ++_order;
        if (type == "group") {
            for (const Json& inner : layer["layers"].Items()) ReadLayer(inner, look);
        } else if (type == "tilelayer") {
            ReadTiles(layer, look, *mosaic);
        } else if (type == "imagelayer") {
            ReadImage(layer, look, *mosaic);
        } else if (type == "objectgroup") {
            ReadObjects(layer, look, *mosaic);
        } else {
            layer["type"].Fail("there is no such kind of layer");
        }

        // A hidden layer is still read in full, so its mistakes are reported and its `Collider`
        // object counts; here just its mosaic is dropped.
        if (mosaic->Pieces.empty() || !look.IsVisible) return;
        _root.Children.push_back(
            {.Name = layer["name"].AsString(type), .Picture = mosaic, .Tint = look.Tint, .Order = _order});
    }

    void ReadTiles(const Json& layer, const Look& look, Mosaic& mosaic) const {
        const auto gids = layer["data"].Items();
        if (std::ssize(gids) != std::int64_t{_columns} * _rows) layer["data"].Fail("expected width × height tiles");

        // The row and column follow from the index, hence the check of the count above. In a map
        // 10 wide, index 23 is column 3 of row 2. A gid of 0 is an empty cell.
        for (int i = 0; i < std::ssize(gids); ++i) {
            if (ReadGid(gids[i]) == 0) continue;

            const Tile& tile = TileOf(gids[i]);
            const auto& sprite = Follow<Sprite>(_assets, tile.Image, tile.Key);
            const Affine flips = Flips(ReadGid(gids[i]), sprite);
            const int row = i / _columns;
            Vec2 place = ToWorld(GridToPixel(Vec2(i % _columns, row) + 0.5f) + look.Offset + tile.Offset);
            // Without a pivot, the flipped frame's lower left corner goes to that of the cell, so
            // a large sprite sticks out upwards and to the right. For a cell of 64 by 32 around
            // (0, 0) and a centred frame of 64 by 96, the place is (0, 32) and the picture spans y
            // from -16 to 80.
            if (!sprite.HasPivot) place -= _cell / 2.f + (flips * sprite.Frame).Min;
            mosaic.Add(sprite, Shift(place) * flips);
        }
    }

    void ReadImage(const Json& layer, const Look& look, Mosaic& mosaic) const {
        const std::string key = Beside(_key, layer["image"]).replace_extension().generic_string();
        const auto& sprite = Follow<Sprite>(_assets, layer["image"], key);
        const Vec2 size = sprite.Size();

        Vec2 first = look.Offset, count(1);
        for (const int axis : {0, 1}) {
            if (!layer[axis == 0 ? "repeatx" : "repeaty"].AsBool(false)) continue;

            // Steps by whole copies until the first starts at the map's edge or less than one copy
            // before it. An offset of 70 with a size of 50 becomes -30, and a map 200 wide then
            // takes ceil(230 / 50) = 5 copies.
            first[axis] -= std::ceil(first[axis] / size[axis]) * size[axis];
            count[axis] = std::ceil((_size[axis] - first[axis]) / size[axis]);
            // The range is negated so that a NaN, which a size of 0 leads to, fails too and never
            // reaches the casts to `int` below.
            if (!(count[axis] >= 0 && count[axis] <= MaxRepeats))
                layer["image"].Fail("too small to be repeated over the map");
            mosaic.Window = Area();
        }

        const Vec2 topLeft(sprite.Frame.Min.x, sprite.Frame.Max.y);
        for (int row = 0; row < static_cast<int>(count.y); ++row) {
            for (int column = 0; column < static_cast<int>(count.x); ++column) {
                mosaic.Add(sprite, Shift(ToWorld(first + Vec2(column, row) * size) - topLeft));
            }
        }
    }

    void ReadObjects(const Json& layer, const Look& look, Mosaic& mosaic) {
        const bool isTopDown = layer["draworder"].AsString("topdown") != "index";
        // Sorted by key, with equal keys kept in the order of insertion. In a top-down layer the
        // key is the negated world y, so objects further up are added first; with "index" each key
        // is 0 and the file's order stays.
        std::multimap<float, std::pair<Json, Vec2>> pictures;
        for (const Json& object : layer["objects"].Items()) {
            const auto placeOf = [&](Vec2 corner) {
                const Vec2 position = ReadPair(object, "x", "y") + corner * ReadPair(object, "width", "height");
                return ToWorld(ObjectToPixel(position) + look.Offset);
            };
            const std::string type = object["type"].AsString(object["class"].AsString(""));

            if (object["gid"]) {
                const Vec2 place = placeOf({0, 0});
                if (object["visible"].AsBool(true)) pictures.insert({isTopDown ? -place.y : 0, {object, place}});
            } else if (type == "Collider") {
                // An isometric rectangle becomes a diamond in the world, so the box is taken
                // around all four corners. If there are several such objects, the last one read
                // counts.
                _collider = BoundsOf(std::array{placeOf({0, 0}), placeOf({1, 0}), placeOf({0, 1}), placeOf({1, 1})});
            } else {
                AddChild(object, type, placeOf({0, 0}), look);
            }
        }

        for (const auto& [depth, picture] : pictures) AddPicture(picture.first, picture.second, mosaic);
    }

    void AddPicture(const Json& object, Vec2 place, Mosaic& mosaic) const {
        const Tile& tile = TileOf(object["gid"]);
        const auto& sprite = Follow<Sprite>(_assets, tile.Image, tile.Key);
        const Vec2 stretch = ReadPair(object, "width", "height", sprite.Size()) / sprite.Size();
        // `Flips` centres a frame without a pivot, so the anchor lifts it by half its size: the
        // object's place is the lower left corner in an orthogonal map and the lower middle in an
        // isometric one, once the anchor's x is chosen to match.
        const Vec2 anchor = sprite.HasPivot ? Vec2(0) : sprite.Size() * Vec2(_isIsometric ? 0 : 0.5f, 0.5f);
        mosaic.Add(sprite, Affine::From(place, -object["rotation"].AsFloat(0), stretch) *
                               Shift(anchor + tile.Offset * Vec2(1, -1)) * Flips(ReadGid(object["gid"]), sprite));
    }

    void AddChild(const Json& object, const std::string& type, Vec2 place, const Look& look) {
        // Without a "template" property the object becomes a bare marker with a name, a tag and a
        // place; the layer's look and order apply only to templates.
        ObjectTemplate child;
        for (const Json& property : object["properties"].Items()) {
            if (property["name"].AsString() != "template") continue;

            child = Follow<ObjectTemplate>(_assets, property["value"], property["value"].AsString());
            child.IsActive = look.IsVisible && object["visible"].AsBool(true);
            child.Tint = child.Tint * look.Tint;
            child.Order = _order;
            // Scenery is not to be tapped, and lies over the still pictures of its layer.
            child.Colliders.clear();
            child.Position.z = -1;
        }

        child.Name = object["name"].AsString(type);
        child.Tag = type;
        // Added rather than assigned, so that the template's own offset and the z set above
        // remain.
        child.Position += Vec3(place, 0);
        _root.Children.push_back(std::move(child));
    }

    Assets& _assets;
    std::string _key;
    int _columns;
    int _rows;
    Vec2 _cell;
    bool _isIsometric = false;
    Vec2 _size{0};

    std::map<std::uint32_t, Tile> _tiles;
    ObjectTemplate _root;
    Rect _collider;
    int _order = 0;
};

} // namespace

ObjectTemplate ReadMap(Assets& assets, const std::string& key, const Json& json) {
    return MapReader(assets, key, json).Read(json);
}

} // namespace engine
