/*
 * Gives requests and responses a type name and a JSON text for the log. Both texts are written
 * with Secrets::Masked, so a member that its layout marks as secret shows as "***".
 */
#include "protocol/MessageLog.h"

#include "protocol/json/JsonWriter.h"
#include "protocol/layouts/RequestLayouts.h"
#include "protocol/layouts/ResponseLayouts.h"

namespace protocol {

namespace {

// Walks all cases and keeps the matching name; the name stays empty if no case matches.
template <class Union>
std::string_view NameOf(const Union& message) {
    std::string_view name;
    UnionLayout<Union>::ForEachCase([&]<class Case>(Case row) {
        if (std::holds_alternative<typename Case::Type>(message)) name = row.Name;
    });
    return name;
}

} // namespace

std::string_view TypeName(const EVCommon::IRequest& request) {
    return NameOf(request);
}

std::string_view TypeName(const EVCommon::IResponse& response) {
    return NameOf(response);
}

std::string ToLogText(const EVCommon::IRequest& request) {
    return boost::json::serialize(WriteJson(request, Secrets::Masked));
}

std::string ToLogText(const EVCommon::IResponse& response) {
    return boost::json::serialize(WriteJson(response, Secrets::Masked));
}

} // namespace protocol
