#pragma once

#include "tools/content/Files.h"

#include <pugixml.hpp>

#include <map>
#include <set>

namespace content {

/// Throws an error with the line number if the file is no SVG.
pugi::xml_document ParseSvg(const fs::path& file);

/// Makes a drawing self-contained: copies in what it borrows from other files, under names that cannot clash.
class Borrower {
public:
    Borrower(fs::path contentFolder, pugi::xml_node svg);

    void Resolve();

private:
    /// `file` is the one that the node came from; empty for the drawing itself.
    void Relink(pugi::xml_node node, const std::string& file);
    std::string RelinkUrls(std::string text, const std::string& file);

    /// The id, in this drawing, of what a reference written in `file` names.
    std::string Follow(const std::string& reference, const std::string& file);
    pugi::xml_node Open(const std::string& file);

    fs::path _contentFolder;
    pugi::xml_node _svg;
    pugi::xml_node _borrowed;
    std::map<std::string, pugi::xml_document> _lenders;
    std::set<std::string> _copied;
};

} // namespace content
