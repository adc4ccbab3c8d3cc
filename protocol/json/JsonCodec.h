/*
 * Defines the two conversions that Json.h declares: Read parses the text and builds the value from
 * the tree, Write builds a tree and serializes it.
 */
#pragma once

#include "protocol/Json.h"
#include "protocol/json/JsonReader.h"
#include "protocol/json/JsonWriter.h"

namespace protocol {

template <class T>
EVCommon::Ref<T> JsonCodec<T>::Read(std::string_view text) {
    // Has to stay alive during the read, as the nodes only refer to it.
    const boost::json::value document = ParseJson(text);
    return ReadJson<EVCommon::Ref<T>>(JsonNode(document));
}

template <class T>
std::string JsonCodec<T>::Write(const T& value) {
    return boost::json::serialize(WriteJson(value, Secrets::Written));
}

} // namespace protocol
