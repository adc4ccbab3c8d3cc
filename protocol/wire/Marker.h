#pragma once

#include <cstdint>

/// The first byte of a MessagePack value. The wider forms of a kind follow its narrowest one.
namespace protocol::Marker {

enum : std::uint8_t {
    FixMap = 0x80,
    FixArray = 0x90,
    FixStr = 0xA0,
    Nil = 0xC0,
    False = 0xC2,
    True,
    Bin8,
    Bin16,
    Bin32,
    Ext8,
    Ext16,
    Ext32,
    Float32,
    Float64,
    UInt8,
    UInt16,
    UInt32,
    UInt64,
    Int8,
    Int16,
    Int32,
    Int64,
    FixExt1,
    FixExt2,
    FixExt4,
    FixExt8,
    FixExt16,
    Str8,
    Str16,
    Str32,
    Array16,
    Array32,
    Map16,
    Map32,
    NegativeFixInt,
};

} // namespace protocol::Marker
