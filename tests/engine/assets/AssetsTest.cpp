/*
 * Checks how built content is found, loaded and turned into objects, and what comes of content
 * that is absent or damaged. The fixture writes two square images and a figure; a test adds its
 * own files, runs Build, and then reads the result. Files written straight into the built folder
 * bypass the build, which is how later damage is staged. Catalogue loads and instances do not
 * arrive before the next Step, so those tests hold their handles and tasks across it.
 */
#include "engine/assets/Catalogue.h"
#include "engine/assets/TiledMap.h"
#include "engine/data/Json.h"
#include "engine/drawing/MosaicRenderer.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/Texture.h"
#include "tests/engine/ContentTest.h"

namespace engine {
namespace {

using namespace testing;

class AssetsTest : public ContentTest {
protected:
    AssetsTest() {
        WriteSquare("Maps/plain");
        WriteSquare("Maps/footed", "white", "data-pivot='10 20'");
        WriteSvg("Man.figure.svg", "viewBox='0 0 9 9'", "<g id='arm'/>");
    }

    // The members must neither start with a comma nor carry the closing brace, as both are
    // supplied here. With firstgid 1, gid 1 is the plain square and gid 2 the footed one, whose
    // pivot is the middle of its bottom edge.
    Object& MakeMap(const std::string& members) {
        Write("Maps/set.tsj", R"({"tiles": [{"id": 0, "image": "plain.svg"}, {"id": 1, "image": "footed.svg"}]})");
        Write("Maps/home.tmj", R"({"tilesets": [{"firstgid": 1, "source": "set.tsj"}],)" + members + "}");
        Build();
        return Make("home");
    }

    static std::vector<Rect> PiecesOf(const Object& map, std::string_view layer) {
        std::vector<Rect> covered;
        for (const auto& piece : map.Find(layer)->Require<MosaicRenderer>().GetMosaic().Pieces)
            covered.push_back(piece.Covered);
        return covered;
    }

    // Announced keys join the trace in order, which tells an announced absence from a silent one.
    Subscription missing = assets.Missing.Subscribe([this](std::string_view key) { trace.emplace_back(key); });
};

TEST_F(AssetsTest, OnlyAnAssetThatOughtToExistIsAnnounced) {
    Write("Settings.json", "{}");
    Build();

    EXPECT_EQ(assets.Find<Sprite>("probed"), nullptr);
    EXPECT_EQ(catalogue::Locate({"Unit/none", "Maps/plain", "Maps/footed"}).Result(), "Maps/plain");
    EXPECT_EQ(assets.RequireText("Settings"), "{}");
    // Load announces the missing key and returns null, while Require announces it and throws.
    EXPECT_EQ(assets.Load<Sprite>("loaded"), nullptr);
    EXPECT_THROW(assets.Require<ObjectTemplate>("required"), DataError);
    EXPECT_THROW(assets.RequireText("text"), DataError);
    EXPECT_THAT(trace, ElementsAre("loaded", "required", "text"));
}

TEST_F(AssetsTest, AKeyThatLeavesTheFolderReadsAsMissing) {
    Build();
    // The file does exist beside the built folder, so a null result below means that the key was
    // refused.
    folder.Write("outside.object.json", "{}");

    for (const std::string& key :
         {std::string("../outside"), std::string("Maps/../../outside"), (folder.Path() / "outside").string()}) {
        EXPECT_EQ(assets.Find<ObjectTemplate>(key), nullptr) << key;
        EXPECT_FALSE(assets.FindText(key + ".object")) << key;
    }
    // The brackets join a folder and a name, so this spells ../built/Maps/plain, a sprite that is
    // really there.
    EXPECT_EQ(assets.Find<Sprite>("..[built/Maps/plain]"), nullptr);
}

TEST_F(AssetsTest, ADamagedFileIsNamedWithThePlaceInIt) {
    const auto clip = [](const std::string& sequence) {
        return R"({"clip": {"figure": "Man", "sequences": {"a": )" + sequence + "}}}";
    };
    const std::string map = R"({"width": 1, "height": 1, "tilewidth": 9, "tileheight": 9, "layers": )";
    // The third text is what the message must name besides the file. Nine frames are numbered 0 to
    // 8, so a label at 9 is out of range; the figure has an arm but no leg; key frames must rise,
    // and 5 followed by 2 does not; a map of one cell needs one entry in its data; and gid 7
    // belongs to no tileset, as none is listed.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {".object.json", "{", ""},
        {".object.json", R"({"sprit": "x"})", "sprit"},
        {".object.json", R"({"children": [{"sprite": "none"}]})", "children[0].sprite"},
        {".object.json", R"({"collider": "outline"})", "collider"},
        {".object.json", R"({"color": "#12"})", "color"},
        {".object.json", clip(R"({"frames": 0})"), "frames"},
        {".object.json", clip(R"({"frames": 9, "labels": {"hit": 9}})"), "hit"},
        {".object.json", clip(R"({"frames": 9, "leg.x": 1})"), "leg.x"},
        {".object.json", clip(R"({"frames": 9, "arm.x": "5:1 2:0"})"), "rising"},
        {".object.json", clip(R"({"frames": 9, "arm.x": "0:nan"})"), "0:nan"},
        {".tmj", map + R"([{"type": "tilelayer", "data": []}]})", "layers[0].data"},
        {".tmj", map + R"([{"type": "tilelayer", "data": [7]}]})", "tileset"},
    };

    int number = 0;
    for (const auto& [suffix, text, place] : cases) {
        const std::string key = "bad" + std::to_string(++number);
        Write(key + suffix, text);
        Build();
        EXPECT_THAT([&] { assets.Find<ObjectTemplate>(key); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(key + suffix), HasSubstr(place))));
    }

    // Written past the build, this template is first met by Find, which has to notice that it
    // derives from itself instead of following it without end.
    folder.Write("built/loop.object.json", R"({"like": "loop"})");
    EXPECT_THAT([&] { assets.Find<ObjectTemplate>("loop"); }, ThrowsMessage<DataError>(HasSubstr("loop")));
}

TEST_F(AssetsTest, ADamagedImageMattersOnlyOnceItsPixelsAreNeeded) {
    Build();
    // The page is spoilt after the build, yet the sprite still knows its size, which is therefore
    // not read from the picture.
    folder.Write("built/Atlases/Maps-0.png", "not a picture");

    const Sprite* sprite = Make("Maps/plain").Require<SpriteRenderer>().GetSprite();
    EXPECT_THAT(sprite->Size(), IsAt(20, 20));
    EXPECT_THAT([&] { sprite->Page->Pixels(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Maps-0.png")));
}

TEST_F(AssetsTest, ATemplateMakesItsObjectsWithTheYAxisTurnedUp) {
    Write("base.object.json", R"({"sprite": "Maps/plain", "collider": "outline", "tag": "Hut", "position": [5, 10, 2],
        "children": [{"name": "sign", "position": [0, -30], "rotate": 90, "active": false,
                      "collider": [{"circle": [10, 0, 2]}]}]})");
    Write("Town/hut.object.json", R"({"like": "base", "sprite": "Maps/footed", "layer": "Huts"})");
    Build();

    Object& hut = Make("Town/hut");
    EXPECT_EQ(hut.Name, "hut");
    EXPECT_EQ(hut.Tag, "Hut");
    EXPECT_EQ(hut.Position(), Vec3(5, -10, 2));
    // The outline follows the footed sprite that replaced the one in the base: 20 wide about x =
    // 5, and 20 up from the pivot at y = -10.
    EXPECT_THAT(hut.Require<PolygonCollider>().GetBounds(), Spans(-5, -10, 15, 10));

    Object& sign = *hut.Find("sign");
    EXPECT_FALSE(sign.IsActiveSelf());
    EXPECT_EQ(sign.GetLayer(), Layer("Huts"));
    // The file's y of -30 puts the sign 30 above the hut, at (5, 20). Its circle lies 10 to the
    // right before the turn; 90 degrees clockwise bring that to 10 below, hence (5, 10).
    EXPECT_THAT(sign.Require<CircleCollider>().GetBounds().Center(), IsAt(5, 10));
}

TEST_F(AssetsTest, AnOrthogonalMapPlacesItsImagesObjectsMarkerAndCollider) {
    Object& map = MakeMap(R"("width": 5, "height": 2, "tilewidth": 10, "tileheight": 10, "layers": [
        {"type": "imagelayer", "name": "ground", "image": "plain.svg", "repeatx": true, "offsetx": 5},
        {"type": "group", "offsety": 2, "layers": [{"type": "objectgroup", "name": "things", "objects": [
            {"gid": 1, "x": 0, "y": 18, "width": 40, "height": 10}, {"gid": 2147483650, "x": 25, "y": 8},
            {"class": "Respawn", "x": 30, "y": 3}, {"type": "Collider", "x": 5, "y": 0, "width": 40, "height": 16}]}]}])");

    EXPECT_THAT(map.Require<TiledMap>().Size(), IsAt(50, 20));
    // The map is 50 by 20 about the origin, so a point (x, y) in the file lands at (x - 25, 10 -
    // y) once the group's offset of 2 is added to y. The collider's 5 to 45 and 2 to 18 become -20
    // to 20 and 8 to -8.
    EXPECT_THAT(map.Require<Collider>().GetBounds(), Spans(-20, -8, 20, 8));
    EXPECT_THAT(map.FindWithTag("Respawn")->Position(), IsAt(5, 5));
    // The gid 2147483650 is 2 with the top bit set, the mark of a horizontal flip, so the first
    // piece is the footed square standing on (0, 0). It precedes the plain one, though listed
    // after it, because its y of 8 is less than 18. The plain one is stretched to 40 by 10 from
    // its lower left corner at (-25, -10).
    EXPECT_THAT(PiecesOf(map, "things"), ElementsAre(Spans(-10, 0, 10, 20), Spans(-25, -10, 15, 0)));
    // The image starts at 5 - 25 = -20 and repeats every 20. Covering -25 to 25 takes four copies,
    // from -40 to 40, of which the outer two reach past the map.
    EXPECT_THAT(PiecesOf(map, "ground"),
                AllOf(SizeIs(4), Contains(Spans(-40, -10, -20, 10)), Contains(Spans(20, -10, 40, 10))));
    EXPECT_LT(map.Find("ground")->Require<Renderer>().GetDrawOrder(),
              map.Find("things")->Require<Renderer>().GetDrawOrder());
}

TEST_F(AssetsTest, AnIsometricMapCountsAlongItsDiagonals) {
    Object& map =
        MakeMap(R"("orientation": "isometric", "width": 2, "height": 2, "tilewidth": 40, "tileheight": 20, "layers": [
        {"type": "tilelayer", "name": "tiles", "data": [0, 1, 2, 0]},
        {"type": "objectgroup", "objects": [{"type": "Respawn", "x": 40, "y": 0}]}])");

    EXPECT_THAT(map.Require<Collider>().GetBounds(), Spans(-40, -20, 40, 20));
    // The centre of a cell is at ((column - row) * 20, 10 - (column + row) * 10), so these two are
    // at (20, 0) and (-20, 0). The plain image fills its cell's box from the lower left corner,
    // (0, -10), while the footed one puts its pivot on the centre.
    EXPECT_THAT(PiecesOf(map, "tiles"), ElementsAre(Spans(0, -10, 20, 10), Spans(-30, 0, -10, 20)));
    // Both object coordinates are measured in tile heights: 40 / 20 is two cells along the first
    // axis, from the top corner (0, 20) to the right one (40, 0).
    EXPECT_THAT(map.FindWithTag("Respawn")->Position(), IsAt(40, 0));
}

TEST_F(AssetsTest, ALoadArrivesInTheNextFrameUnlessItWasSuperseded) {
    Build();
    auto handle = catalogue::Load<Sprite>("Maps/plain");
    const auto superseded = handle.AsTask();
    // Assigning over the handle gives up the first load, whose task then ends as cancelled, while
    // the task of the new handle goes on.
    handle = catalogue::Load<Sprite>("Maps/footed");
    const auto current = handle.AsTask();
    const auto absent = catalogue::Load<Sprite>("none");
    const auto failing = absent.AsTask();
    EXPECT_FALSE(current.IsDone());

    Step();
    EXPECT_THROW(superseded.Result(), Cancelled);
    EXPECT_EQ(current.Result(), handle.WaitForCompletion());
    EXPECT_EQ(current.Result()->Key, "Maps/footed");
    EXPECT_THROW(failing.Result(), DataError);
}

// The coroutine keeps its own share of the handle, which therefore outlives both the caller's
// temporary and the release made from within the code it resumed.
Task<> ReleaseOnArrival(std::shared_ptr<InstanceHandle> handle) {
    co_await *handle;
    handle->Release();
}

TEST_F(AssetsTest, AnInstanceGoesWithItsHandleAndIsNotMadeForAParentThatHasGone) {
    Build();
    Object& parent = NewObject();
    Object& doomed = NewObject();
    auto kept = catalogue::Instantiate("Maps/plain", parent);
    auto orphaned = catalogue::Instantiate("Maps/plain", doomed);
    catalogue::Instantiate("Maps/footed", parent).Release();
    const auto released =
        ReleaseOnArrival(std::make_shared<InstanceHandle>(catalogue::Instantiate("Maps/footed", parent)));
    // The parent goes between the request and the arrival, so the step cancels the instance
    // instead of making it.
    doomed.DestroyImmediately();

    Step();
    EXPECT_NO_THROW(released.Result());
    EXPECT_THROW(orphaned.AsTask().Result(), Cancelled);
    EXPECT_THAT(parent.Children(), ElementsAre(kept.Get()));

    kept.Release();
    Step();
    EXPECT_THAT(parent.Children(), IsEmpty());
}

/// Waits for a picture, and on its arrival does what it was given: away with its own object, or with its scene.
class LeavesOnArrival final : public Component {
public:
    using Leave = std::function<void(Object&)>;
    LeavesOnArrival(Leave leave, std::vector<std::string>& trace) : _leave(std::move(leave)), _trace(trace) {}

protected:
    void OnStart() override { AwaitPicture().Forget(); }

private:
    Task<> AwaitPicture() {
        _picture = catalogue::Load<Sprite>("Maps/plain");
        co_await _picture;
        _trace.push_back(GetObject().Name);
        // This has to come last: it may destroy the running component, after which no member can
        // be touched.
        _leave(GetObject());
    }

    Leave _leave;
    std::vector<std::string>& _trace;
    AssetHandle<Sprite> _picture;
};

TEST_F(AssetsTest, WhatAwaitsALoadMayDoAwayWithItselfOrItsWholeSceneOnArrival) {
    Build();
    const LeavesOnArrival::Leave itself = [](Object& object) { object.DestroyImmediately(); };
    const LeavesOnArrival::Leave scene = [](Object& object) { object.GetScene().Root().DestroyImmediately(); };
    world.RegisterScene("Level", [&](Scene& level) {
        level.CreateObject("gone before").Add<LeavesOnArrival>(itself, trace);
        level.CreateObject("itself").Add<LeavesOnArrival>(itself, trace);
        level.CreateObject("scene").Add<LeavesOnArrival>(scene, trace);
        level.CreateObject("too late").Add<LeavesOnArrival>(itself, trace);
    });
    const auto loading = world.LoadScene("Level");
    Step();
    const Handle<Scene> level = loading.Result();
    level->Root().Find("gone before")->DestroyImmediately();

    Step();
    Step();
    // The first object was gone before its picture came. The third takes the whole scene with it,
    // so the fourth, still waiting its turn, is never resumed.
    EXPECT_THAT(trace, ElementsAre("itself", "scene"));
}

} // namespace
} // namespace engine
