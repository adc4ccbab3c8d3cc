/*
 * Packs a serialized value into an extension that holds its length and one LZ4 block, and unpacks
 * it when reading. Reading also accepts an array whose first element is an extension listing the
 * lengths and whose other elements are the blocks. `TryDecompress` finds the form and passes each
 * block to `AppendBlock`, which checks the stated length before making room for it.
 */
#include "protocol/wire/Lz4Wrapper.h"

#include "protocol/wire/WireReader.h"
#include "protocol/wire/WireWriter.h"

#include <lz4.h>

#include <stdexcept>

namespace protocol {

namespace {

constexpr auto Options = EVCommon::Settings::GetMessagePackSerializerOptions();
constexpr std::int8_t BlockType = 99;
constexpr std::int8_t BlockArrayType = 98;
// One format byte and four bytes of number. `Compress` must therefore write the length in its
// fixed form, or the extension's stated size would be wrong.
constexpr std::size_t LengthPrefixSize = 5;
/// No byte of a block stands for more bytes than this.
constexpr std::size_t MaxExpansion = 255;
constexpr const char* WithinWrapper = " of the compression wrapper";

void AppendBlock(const WireReader& reader, ByteView block, std::int32_t statedLength, Bytes& plain) {
    const auto length = static_cast<std::size_t>(statedLength);
    // Dividing avoids an overflowing product. For a block of 10 bytes, a length of 2804 passes
    // (2804 / 255 is 10) and 2805 is refused.
    if (statedLength <= 0 || length / MaxExpansion > block.size() || block.size() > LZ4_MAX_INPUT_SIZE) {
        reader.Fail("A compressed block cannot have its stated length.");
    }
    // The limit covers all blocks together. Each earlier block passed this check, so the
    // subtraction cannot wrap.
    if (length > Options.MaxUncompressedLength - plain.size()) reader.Fail("The uncompressed value is too long.");

    plain.resize(plain.size() + length);
    // Taken after the resize, which may move the buffer.
    auto* output = reinterpret_cast<char*>(plain.data() + plain.size() - length);
    const auto* input = reinterpret_cast<const char*>(block.data());
    if (LZ4_decompress_safe(input, output, static_cast<int>(block.size()), statedLength) != statedLength) {
        reader.Fail("A compressed block does not decode to its stated length.");
    }
}

} // namespace

Bytes Compress(Bytes value) {
    if (value.size() < Options.CompressionThreshold) return value;
    if (value.size() > LZ4_MAX_INPUT_SIZE) throw std::length_error("The value is too long to compress.");

    const int length = static_cast<int>(value.size());
    // With room for the worst case, compression cannot run out of output space; the block is then
    // cut to its real size.
    Bytes block(LZ4_compressBound(length));
    block.resize(LZ4_compress_default(reinterpret_cast<const char*>(value.data()),
                                      reinterpret_cast<char*>(block.data()), length, static_cast<int>(block.size())));

    WireWriter writer;
    writer.WriteExtensionHeader(BlockType, LengthPrefixSize + block.size());
    writer.WriteFixedInt32(length);
    writer.WriteRaw(block);
    return writer.Take();
}

std::optional<Bytes> TryDecompress(WireReader& reader) {
    // Looks ahead on a copy, so that on an empty result the caller can still read the same value
    // as plain.
    WireReader ahead = reader;
    const bool isArray = ahead.PeekKind() == WireReader::Kind::Array;
    const std::size_t count = isArray ? ahead.ReadArrayHeader() : 1;
    if (count == 0 || ahead.PeekKind() != WireReader::Kind::Extension) return {};

    const auto [type, payload] = ahead.ReadExtension();
    if (type != (isArray ? BlockArrayType : BlockType)) return {};

    Bytes plain;
    WireReader lengths(payload, WithinWrapper);
    if (isArray) {
        // Element 0 was the extension, so a count of 3 means two blocks. The arguments may be
        // evaluated in either order, which is harmless as they use different readers.
        for (std::size_t i = 1; i < count; ++i) AppendBlock(reader, ahead.ReadBinary(), lengths.ReadInt32(), plain);
    } else {
        // Read in its own statement because the block is whatever follows the length in the same
        // reader.
        const std::int32_t length = lengths.ReadInt32();
        AppendBlock(reader, lengths.Rest(), length, plain);
    }
    reader = ahead;
    return plain;
}

} // namespace protocol
