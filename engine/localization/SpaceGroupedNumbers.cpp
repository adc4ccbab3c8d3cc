#include "engine/localization/SpaceGroupedNumbers.h"

#include <unicode/decimfmt.h>
#include <unicode/numfmt.h>
#include <unicode/uloc.h>

#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace {

/// Makes the plain number formats of every locale, which the message formatter asks for; the others it leaves to the
/// library's own.
class SpaceGroupedNumberFactory : public icu::NumberFormatFactory {
public:
    SpaceGroupedNumberFactory() {
        const int32_t count = uloc_countAvailable();
        _ids.reserve(static_cast<std::size_t>(count) + 1);
        _ids.emplace_back("");
        for (int32_t i = 0; i < count; ++i) _ids.emplace_back(uloc_getAvailable(i));
    }

    UBool visible() const override { return false; }

    const icu::UnicodeString* getSupportedIDs(int32_t& count, UErrorCode& status) const override {
        count = U_SUCCESS(status) ? static_cast<int32_t>(_ids.size()) : 0;
        return _ids.data();
    }

    icu::NumberFormat* createFormat(const icu::Locale& locale, UNumberFormatStyle style) override {
        if (style != UNUM_DECIMAL) return nullptr;

        UErrorCode status = U_ZERO_ERROR;
        icu::DecimalFormatSymbols symbols(locale, status);
        symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, u" ");
        auto format = std::make_unique<icu::DecimalFormat>(u"#,##0.###", symbols, status);
        return U_SUCCESS(status) ? format.release() : nullptr;
    }

private:
    std::vector<icu::UnicodeString> _ids;
};

} // namespace

void UseSpaceGroupedNumbers() {
    // Formats are kept by locale once made, so the factory is put in once, before any is made, and left in. Should
    // that fail, which takes a lack of memory, numbers are grouped as each language groups them.
    static std::once_flag once;
    UErrorCode status = U_ZERO_ERROR;
    std::call_once(once, [&status] {
        icu::NumberFormat::registerFactory(new SpaceGroupedNumberFactory, status);
    }); // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the library adopts the factory
}

} // namespace engine
