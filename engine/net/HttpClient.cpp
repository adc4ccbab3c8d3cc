/*
 * Starts GET requests under a time limit and decodes their bodies to UTF-8.
 */
#include "engine/net/HttpClient.h"

#include "engine/tasks/Scheduler.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Lowercases the header and strips quotes and spaces first, so 'text/html; Charset="ISO-8859-1"'
// gives "iso-8859-1". Without the parameter it is "utf-8".
std::string CharsetOf(std::string contentType) {
    constexpr std::string_view Parameter = "charset=";

    std::ranges::transform(contentType, contentType.begin(), [](unsigned char c) { return std::tolower(c); });
    std::erase_if(contentType, [](char c) { return c == '"' || c == ' '; });
    const auto start = contentType.find(Parameter);
    if (start == std::string::npos) return "utf-8";

    // The library looks for a file of that name, so nothing but a plain name may reach it.
    auto charset = contentType.substr(start + Parameter.size());
    charset = charset.substr(0, charset.find(';'));
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    if (charset.empty() || !std::ranges::all_of(charset, isPlain)) throw NetworkError("Malformed charset");
    return charset;
}

} // namespace

std::string HttpResponse::Text() const {
    constexpr char16_t ByteOrderMark = 0xfeff;

    const auto charset = CharsetOf(ContentType);
    const icu::UnicodeString text(Body.data(), static_cast<int>(Body.size()), charset.c_str());
    if (text.isBogus()) throw NetworkError("Unknown charset " + charset);

    std::string utf8;
    // Drops a leading byte order mark. For an empty body charAt returns 0xffff, so nothing is
    // skipped.
    return text.tempSubString(text.charAt(0) == ByteOrderMark ? 1 : 0).toUTF8String(utf8);
}

// The parameters are taken by value because the coroutine may outlive the caller's arguments.
Task<HttpResponse> HttpClient::Get(std::string reference, Headers headers) {
    CancellationSource exchange;
    const auto deadline = DelayRealtime(Timeout);
    // The callback refers to exchange in the coroutine's frame, so exchange is declared first and
    // destroyed last.
    const auto timingOut = deadline.OnDone([&exchange] { exchange.Cancel(); });

    co_return co_await detail::StartHttpGet(_baseAddress.Resolve(reference), headers, exchange.Token());
}

} // namespace engine
