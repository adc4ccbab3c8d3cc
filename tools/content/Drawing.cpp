/*
 * Reads one SVG into a Drawing: its box, pivot, border and parts, its size in pixels, and finally
 * the text that gets rendered. The attributes are read and checked first, then Borrower copies in
 * what other files lend, and the root is given its final size. The fingerprint is taken from that
 * finished text, so a change to a borrowed element or to the pixel size changes it too. Mistakes
 * in the source surface as exceptions.
 */
#include "tools/content/Drawing.h"

#include "tools/content/Borrower.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace content {

namespace {

constexpr float MaxSide = 4096;
constexpr std::string_view FigureSuffix = ".figure.svg";
constexpr std::string_view SpriteSuffix = ".svg";

/// Elements that draw nothing where they stand.
constexpr std::array Definitions{"defs",           "style",          "title",    "desc", "metadata",
                                 "linearGradient", "radialGradient", "clipPath", "mask", "filter",
                                 "symbol",         "pattern",        "marker"};

/// The attribute's numbers, of which there must be `count`; none if it is absent.
std::vector<float> Numbers(pugi::xml_node node, const char* name, std::size_t count) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return {};

    std::string text = attribute.value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);

    // One number stands for all four: data-border="8" means 8, 8, 8, 8.
    if (numbers.size() == 1 && count == 4) numbers.resize(count, numbers[0]);
    // Reading stops short of the end at anything that is no number, so "4px" is refused; an empty
    // attribute fails on the count.
    if (numbers.size() != count || !stream.eof()) {
        throw std::runtime_error(fmt::format("{}=\"{}\" should be {} number(s)", name, attribute.value(), count));
    }
    return numbers;
}

float Number(pugi::xml_node node, const char* name, float fallback) {
    const auto numbers = Numbers(node, name, 1);
    return numbers.empty() ? fallback : numbers[0];
}

std::optional<engine::Vec2> PivotOf(pugi::xml_node node) {
    const auto numbers = Numbers(node, "data-pivot", 2);
    return numbers.empty() ? std::nullopt : std::optional(engine::Vec2(numbers[0], numbers[1]));
}

void CheckParents(const std::vector<Drawing::Part>& parts) {
    for (const auto& part : parts) {
        // "root" is reserved: it is the default parent and the name at which the walk below ends.
        if (part.Id == "root" || std::ranges::count(parts, part.Id, &Drawing::Part::Id) > 1) {
            throw std::runtime_error(fmt::format("the part name \"{}\" is taken", part.Id));
        }

        std::size_t depth = 0;
        for (std::string name = part.Parent; name != "root"; ++depth) {
            const auto parent = std::ranges::find(parts, name, &Drawing::Part::Id);
            if (parent == parts.end())
                throw std::runtime_error(fmt::format("there is no part \"{}\" to be a parent", name));
            // A chain without a loop has no more steps than there are parts, so going beyond
            // proves one. With a and b as each other's parents, depth 3 exceeds 2 and throws.
            if (depth > parts.size())
                throw std::runtime_error(fmt::format("the part \"{}\" is its own ancestor", name));
            name = parent->Parent;
        }
    }
}

// Looks at the direct children of the root alone; groups nested in a part belong to that part.
// Parts keep document order, and CutOut returns its cutouts in the same order.
std::vector<Drawing::Part> ReadParts(pugi::xml_node svg) {
    std::vector<Drawing::Part> parts;
    for (const pugi::xml_node node : svg.children()) {
        const std::string_view name = node.name();
        const bool isEditorData = name.find(':') != std::string_view::npos;
        if (node.type() != pugi::node_element || isEditorData || std::ranges::count(Definitions, name) > 0) continue;

        if (name != "g" || !node.attribute("id")) {
            throw std::runtime_error(fmt::format("a <{}> stands outside the parts, which are <g id=\"…\">", name));
        }
        parts.push_back({.Id = node.attribute("id").value(),
                         .Parent = node.attribute("data-parent").as_string("root"),
                         .Pivot = PivotOf(node).value_or(engine::Vec2(0)),
                         .Alpha = Number(node, "data-alpha", 1),
                         .Glows = node.attribute("data-glow").as_bool()});
    }
    CheckParents(parts);
    return parts;
}

void Set(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

} // namespace

Drawing Drawing::Read(const fs::path& contentFolder, const fs::path& file, float folderScale) {
    Drawing drawing{.File = file.generic_string()};
    // Tested first because a figure's name ends with ".svg" as well: "ui/hero.figure.svg" has the
    // key "ui/hero", and "ui/ok.svg" has "ui/ok".
    drawing.IsFigure = drawing.File.ends_with(FigureSuffix);
    drawing.Key = drawing.File.substr(0, drawing.File.size() - (drawing.IsFigure ? FigureSuffix : SpriteSuffix).size());

    const pugi::xml_document document = ParseSvg(contentFolder / file);
    const pugi::xml_node svg = document.child("svg");

    const auto box = Numbers(svg, "viewBox", 4);
    if (box.empty()) throw std::runtime_error("<svg> has no viewBox");
    drawing.ViewBox = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
    drawing.Pivot = drawing.IsFigure ? engine::Vec2(0) : PivotOf(svg);
    drawing.Border = Numbers(svg, "data-border", 4);
    // A sprite gets a single default part, for which the whole document is rendered.
    drawing.Parts = drawing.IsFigure ? ReadParts(svg) : std::vector<Part>(1);

    // Rounds up, but ignores an excess of up to 0.001 such as float arithmetic may leave: 64.3
    // becomes 65 and 64.0005 becomes 64. data-scale takes precedence over the folder's scale.
    const engine::Vec2 pixels = glm::ceil(drawing.ViewBox.Size() * Number(svg, "data-scale", folderScale) - 0.001f);
    // Negated so that NaN, which fails these comparisons, is refused too.
    if (!(pixels.x >= 1 && pixels.y >= 1 && pixels.x <= MaxSide && pixels.y <= MaxSide)) {
        throw std::runtime_error(
            fmt::format("it comes to {} × {} pixels, but each side must be from 1 to {}; see data-scale", pixels.x,
                        pixels.y, MaxSide));
    }
    drawing.Width = static_cast<int>(pixels.x);
    drawing.Height = static_cast<int>(pixels.y);

    Borrower(contentFolder, svg).Resolve();
    Set(svg, "xmlns", "http://www.w3.org/2000/svg");
    Set(svg, "width", std::to_string(drawing.Width));
    Set(svg, "height", std::to_string(drawing.Height));
    // Rounding up can change the proportions slightly; "none" stretches the view box to fill the
    // pixels exactly.
    Set(svg, "preserveAspectRatio", "none");

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    drawing.Svg = std::move(text).str();
    // The path is included, so equal drawings in two files get separate fingerprints and cache
    // files.
    drawing.Fingerprint = content::Fingerprint(drawing.File + drawing.Svg);
    return drawing;
}

} // namespace content
