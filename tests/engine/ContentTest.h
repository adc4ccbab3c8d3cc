/*
 * Gives tests a world together with a temporary content folder, which they fill with files, build
 * and load from. A test writes its sources first, then calls Build, and only then makes objects by
 * their keys. The services sit in a base class listed before WorldTest, so they are constructed
 * before the world and destroyed after it.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/drawing/Graphics.h"
#include "engine/physics/Physics.h"
#include "tests/engine/WorldTest.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/content/ContentBuilder.h"

namespace engine {

/// What must outlive the world.
struct ContentServices {
    // Must stay first, because the path of the assets is derived from it and the folder has to
    // outlive them.
    TemporaryFolder folder;
    Assets assets{folder.Path() / "built"};
    Graphics graphics{{200, 100}};
    Physics physics;
};

/// A world with a small screen, and content that the test writes and builds for itself.
class ContentTest : protected ContentServices, public WorldTest {
protected:
    void Write(const std::string& file, std::string_view text) { folder.Write("content/" + file, text); }

    void WriteSvg(const std::string& file, const std::string& attributes, const std::string& body) {
        Write(file, "<svg " + attributes + ">" + body + "</svg>");
    }

    /// A sprite of one colour, 20 units each way.
    void WriteSquare(const std::string& key, const std::string& color = "white", const std::string& attributes = "") {
        WriteSvg(key + ".svg", "viewBox='0 0 20 20' " + attributes,
                 "<rect width='20' height='20' fill='" + color + "'/>");
    }

    // Returns the problems found, for tests that expect some. Build is for the others and fails if
    // there are any.
    std::vector<std::string> TryBuild() { return content::Build(folder.Path() / "content", assets.Folder()); }
    void Build() { ASSERT_THAT(TryBuild(), testing::IsEmpty()); }

    Object& Make(std::string_view key) {
        return assets.Require<ObjectTemplate>(key).Instantiate(world.PersistentScene().Root());
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    // Only x and y count, so a position with a depth can be compared too.
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << "spans " << arg.Min.x << ", " << arg.Min.y << " to " << arg.Max.x << ", " << arg.Max.y;
    // Adds up the errors of both corners, so together they must stay below 0.01.
    return glm::distance(arg.Min, Vec2(left, bottom)) + glm::distance(arg.Max, Vec2(right, top)) < 0.01f;
}

} // namespace engine
