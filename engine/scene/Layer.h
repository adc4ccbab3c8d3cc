#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A named group of objects that cameras and raycasters can take or leave. Naming a layer makes it; there may be 32.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    int Index() const { return _index; }
    std::string_view Name() const;

    bool operator==(const Layer&) const = default;

private:
    int _index = 0;
};

class LayerMask {
public:
    /// No layer.
    LayerMask() = default;
    LayerMask(Layer layer) : _bits(1u << layer.Index()) {}

    static LayerMask All() { return FromBits(~0u); }

    bool Contains(Layer layer) const { return (_bits >> layer.Index() & 1) != 0; }
    void Set(Layer layer, bool isIncluded) { *this = isIncluded ? *this | layer : *this & ~LayerMask(layer); }

    LayerMask operator|(LayerMask other) const { return FromBits(_bits | other._bits); }
    LayerMask operator&(LayerMask other) const { return FromBits(_bits & other._bits); }
    LayerMask operator~() const { return FromBits(~_bits); }
    bool operator==(const LayerMask&) const = default;

private:
    static LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask._bits = bits;
        return mask;
    }

    std::uint32_t _bits = 0;
};

} // namespace engine
