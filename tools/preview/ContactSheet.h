/*
 * Keeps the pictures and the place where the next one goes until the sheet is saved.
 */
#pragma once

#include "engine/drawing/Image.h"

#include <string>
#include <vector>

namespace preview {

/// Lays captioned pictures out in rows.
class ContactSheet {
public:
    explicit ContactSheet(int width) : _width(width) {}

    void Add(engine::Image picture, std::string caption);
    void EndRow();

    bool IsEmpty() const { return _cells.empty(); }
    void SavePng(const std::filesystem::path& file) const;

private:
    // X and Y are the top left of the caption, and the picture starts below it.
    struct Cell {
        int X, Y;
        engine::Image Picture;
        std::string Caption;
    };

    int _width;
    std::vector<Cell> _cells;
    int _x = 0, _y = 0;
    // The furthest edges of the cells so far, which give the size of the saved sheet.
    int _right = 0, _bottom = 0;
};

} // namespace preview
