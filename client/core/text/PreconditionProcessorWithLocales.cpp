/*
 * Turns an unmet precondition into the text that explains it, by testing its concrete type and
 * pointing the output at the matching configured string. Texts about a construction also get two
 * variables, its name as "0" and a number as "1". The remaining texts set the reference alone.
 */
#include "client/core/text/PreconditionProcessorWithLocales.h"

#include "rules/config/ConstructionPrototype.h"
#include "rules/config/IConfigProvider.h"
#include "rules/player/IPlayerContext.h"
#include "rules/preconditions/Preconditions.h"

namespace client {

void PreconditionProcessorWithLocales::LocalizePrecondition(LocalizedString& output,
                                                            const Ref<const IPrecondition>& precondition,
                                                            const IPlayerContext& context) const {
    const auto& texts = _localizationOptions;

    const auto write = [&](const LocalizedString& text, const std::string& constructionType, int number) {
        if (const auto prototype = context.ConfigProvider().ConstructionPrototypes().OrEmpty().Get(constructionType)) {
            output.SetVariable("0", LocalizationConst::CollectionClient, prototype->name);
        } else {
            // A type that the configuration does not know is shown by its raw identifier, so the
            // text still names something.
            output.SetVariable("0", constructionType);
        }
        output.SetVariable("1", number);
        output.SetReference(text);
    };

    // A limit that a higher level would raise reads like a plain need for that level.
    const auto writeLimit = [&](const std::string& constructionType, Optional<int> level) {
        level ? write(texts.ConstructionPrecondition, constructionType, *level)
              : output.SetReference(texts.LimitReached);
    };

    // A null precondition fails every cast below and so ends in the last branch, with no check of
    // its own.
    const auto* unmet = precondition.get();
    if (const auto* need = dynamic_cast<const ConstructionPrecondition*>(unmet)) {
        write(texts.ConstructionPrecondition, need->ConstructionType, need->Level);
    } else if (const auto* most = dynamic_cast<const ConstructionMaxCountPrecondition*>(unmet)) {
        write(texts.ConstructionMaxCountPrecondition, most->ConstructionType, most->Count);
    } else if (dynamic_cast<const UnlockedPrecondition*>(unmet)) {
        output.SetReference(texts.UnlockedPrecondition);
    } else if (const auto* units = dynamic_cast<const UnitMaxCountPrecondition*>(unmet)) {
        // The level is the one that would allow another unit. Without such a level the text says
        // that the limit is final.
        writeLimit(units->ConstructionType, units->GetRequiredLevelForNextUnit(context));
    } else if (const auto* related = dynamic_cast<const ConstructionMaxCountForConstructionLevelPrecondition*>(unmet)) {
        writeLimit(related->RelatedConstructionType, related->GetRequiredLevelForNextConstruction(context));
    } else {
        // The empty reference replaces whatever text an earlier call left in the output.
        output.SetReference(LocalizedString());
    }
}

} // namespace client
