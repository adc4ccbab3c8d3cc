#pragma once

#include "protocol/Json.h"

#include <boost/json.hpp>

namespace localserver {

// The server's own files hold the game's records, in their usual JSON form, as members.

template <class Record>
EVCommon::Ref<Record> ReadRecord(const boost::json::value& value) {
    return protocol::FromJson<Record>(boost::json::serialize(value));
}

template <class Record>
boost::json::value WriteRecord(const Record& record) {
    return boost::json::parse(protocol::ToJson(record));
}

} // namespace localserver
