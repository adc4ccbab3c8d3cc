/*
 * Rewrites an SVG tree so that its links and url() references name ids inside that same tree.
 * Resolve starts Relink on the drawing; Relink hands references to Follow, which copies a borrowed
 * element into a defs element and relinks the copy in turn, so chains of borrowing across files
 * are followed to their end. Names from another file get a prefix derived from its path, while
 * _copied and _lenders keep the recursion from repeating work.
 */
#include "tools/content/Borrower.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace content {

namespace {

using namespace std::string_view_literals;

// The drawing itself has an empty path and keeps its names. The leading f makes a prefixed name
// start with a letter, as a CSS selector needs.
std::string PrefixOf(const std::string& file) {
    return file.empty() ? "" : fmt::format("f{}-", Fingerprint(file).substr(8));
}

std::string PrefixWords(const std::string& words, const std::string& prefix) {
    std::istringstream stream(words);
    std::string result;
    for (std::string word; stream >> word;) result.append(result.empty() ? "" : " ").append(prefix).append(word);
    return result;
}

// Touches dots and hashes outside braces: with the prefix "f1-", the rule ".a{fill:#fff}" becomes
// ".f1-a{fill:#fff}" and the colour survives.
std::string PrefixSelectors(std::string_view css, const std::string& prefix) {
    std::string result;
    bool inRule = false;
    for (const char letter : css) {
        if (letter == '{' || letter == '}') inRule = letter == '{';
        result += letter;
        if (!inRule && (letter == '.' || letter == '#')) result += prefix;
    }
    return result;
}

/// Turns a copy of a whole `<svg>` into a group that shows it at rest.
void MakeGroup(pugi::xml_node svg) {
    svg.set_name("g");
    for (const char* name : {"viewBox", "width", "height", "xmlns"}) svg.remove_attribute(name);
    for (pugi::xml_node part : svg.children("g")) {
        const pugi::xml_attribute alpha = part.attribute("data-alpha");
        if (alpha && !part.attribute("opacity")) part.append_attribute("opacity") = alpha.value();
    }
}

} // namespace

pugi::xml_document ParseSvg(const fs::path& file) {
    const std::string text = ReadFile(file);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
        throw std::runtime_error(
            fmt::format("{} (line {} of {})", result.description(), line, file.filename().string()));
    }
    if (!document.child("svg")) throw std::runtime_error(fmt::format("{} has no <svg>", file.filename().string()));
    return document;
}

Borrower::Borrower(fs::path contentFolder, pugi::xml_node svg) : _contentFolder(std::move(contentFolder)), _svg(svg) {}

void Borrower::Resolve() {
    // _borrowed points into this temporary document, so it is valid only while Resolve runs.
    // Keeping the copies apart stops Relink from walking them again as part of the drawing.
    pugi::xml_document aside;
    _borrowed = aside.append_child("defs");
    Relink(_svg, "");
    _svg.prepend_copy(_borrowed);
}

void Borrower::Relink(pugi::xml_node node, const std::string& file) {
    const std::string prefix = PrefixOf(file);
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        const std::string value = attribute.value();
        if (name == "id" || name == "class") {
            // Ids of the drawing itself stay as they are, since its parts are later rendered by
            // id.
            if (!file.empty()) attribute = PrefixWords(value, prefix).c_str();
        } else if ((name == "href" || name == "xlink:href") && node.name() != "image"sv) {
            attribute.set_name("href");
            attribute = ("#" + Follow(value, file)).c_str();
        } else if (value.find("url(") != std::string::npos) {
            attribute = RelinkUrls(value, file).c_str();
        }
    }

    if (node.name() == "style"sv) node.text() = RelinkUrls(PrefixSelectors(node.text().get(), prefix), file).c_str();
    for (const pugi::xml_node child : node.children()) Relink(child, file);
}

std::string Borrower::RelinkUrls(std::string text, const std::string& file) {
    constexpr std::string_view Opening = "url(";
    for (std::size_t at = text.find(Opening); at != std::string::npos; at = text.find(Opening, at)) {
        at += Opening.size();
        const std::size_t length = text.find(')', at) - at;
        std::string reference = text.substr(at, length);
        std::erase_if(reference, [](char letter) { return letter == '"' || letter == '\''; });
        text.replace(at, length, "#" + Follow(reference, file));
    }
    return text;
}

// In the file "a.svg", "#b" and "a.svg#b" both give the lender a.svg and the id b; a reference
// without a hash means the whole file. Lender paths are relative to the content folder, not to the
// borrowing file.
std::string Borrower::Follow(const std::string& reference, const std::string& file) {
    const std::size_t hash = reference.find('#');
    const std::string lender = hash == 0 ? file : reference.substr(0, hash);
    const std::string id = hash == std::string::npos ? "" : reference.substr(hash + 1);
    std::string localId = PrefixOf(lender) + id;
    // Recorded before the copy is made, so elements that refer to each other end the recursion
    // here.
    if (!_copied.insert(localId).second) return localId;

    const pugi::xml_node svg = lender.empty() ? _svg : Open(lender);
    const pugi::xml_node original =
        id.empty() ? svg : svg.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
    if (!original) throw std::runtime_error(fmt::format("nothing has the id {}#{}", lender, id));
    if (lender.empty()) return localId;

    pugi::xml_node copy = _borrowed.append_copy(original);
    Relink(copy, lender);
    if (id.empty()) {
        MakeGroup(copy);
        copy.remove_attribute("id");
        copy.append_attribute("id") = localId.c_str();
    }
    return localId;
}

pugi::xml_node Borrower::Open(const std::string& file) {
    if (const auto known = _lenders.find(file); known != _lenders.end()) return known->second.child("svg");

    // Stored before its styles are relinked: a url() in them may lead back to Open for the same
    // file, which must then find it. The styles are copied once, on first opening, because
    // borrowed elements may depend on their classes.
    const pugi::xml_node svg = _lenders.emplace(file, ParseSvg(_contentFolder / file)).first->second.child("svg");
    for (const pugi::xpath_node& style : svg.select_nodes(".//style"))
        Relink(_borrowed.append_copy(style.node()), file);
    return svg;
}

} // namespace content
