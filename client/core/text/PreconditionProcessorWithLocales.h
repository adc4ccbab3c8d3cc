#pragma once

#include "client/core/Namespaces.h"
#include "client/core/text/LocalizationConst.h"
#include "engine/localization/LocalizedString.h"
#include "rules/preconditions/PreconditionProcessor.h"

namespace client {

struct PreconditionLocalizationOptions {
    /// A construction ("0") is missing or below a level ("1").
    LocalizedString ConstructionPrecondition{LocalizationConst::CollectionUI, "ui.locked.construction"};
    /// A construction ("0") has reached its highest count ("1").
    LocalizedString ConstructionMaxCountPrecondition{LocalizationConst::CollectionUI, "ui.locked.max_count"};
    LocalizedString UnlockedPrecondition{LocalizationConst::CollectionUI, "ui.locked.not_unlocked"};
    /// A limit is reached that no level raises.
    LocalizedString LimitReached{LocalizationConst::CollectionUI, "ui.locked.limit_reached"};
};

class PreconditionProcessorWithLocales final : public PreconditionProcessor {
public:
    explicit PreconditionProcessorWithLocales(const PreconditionLocalizationOptions& options)
        : _localizationOptions(options) {}

    /// Makes `output` say why the precondition is not met; for an absent one, or one with no text, nothing.
    void LocalizePrecondition(LocalizedString& output, const Ref<const IPrecondition>& precondition,
                              const IPlayerContext& context) const;

private:
    PreconditionLocalizationOptions _localizationOptions;
};

} // namespace client
