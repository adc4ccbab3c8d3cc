#pragma once

#include "localserver/game/Realm.h"
#include "localserver/game/Refusal.h"
#include "rules/player/IPlayerContext.h"
#include "rules/preconditions/IPrecondition.h"

#include <vector>

namespace localserver {

/// One piece of work on one account, at one moment: a request, a sign-in, or the passing of time. Whoever does the
/// work simply changes the profile; `Commit` works out the delta, moves the quests on, saves and sends.
class Visit final : public IPlayerContext {
public:
    Visit(Realm& realm, Account& account);

    Realm& Shared;
    Account& Holder;
    EVCommon::Player& Profile;
    const MemoryConfigProvider& Config;
    const Timestamp Now;

    Ref<EVCommon::Player> Player() const override { return Holder.Profile; }
    const IConfigProvider& ConfigProvider() const override { return Config; }
    Timestamp CurrentServerTime() const override { return Now; }

    bool Meets(const PreconditionList& preconditions) const;

    /// Takes the cost, buying what is missing with the premium currency if that is allowed. As it may refuse, it is
    /// a handler's last check and first change.
    void Pay(const Amounts& cost, bool isSpecialsSpendAllowed);
    void PayForTime(double seconds);

    /// Returns the reward as it was rolled.
    RewardData Grant(RewardData reward);

    void Send(IResponse response) { _responses.push_back(std::move(response)); }

    /// Sends the whole profile. Later changes follow as a delta to it.
    void SendProfile();

    void Commit();

private:
    /// What the client has been told of the parts that travel as deltas.
    struct Known {
        Amounts Resources;
        Amounts Limits;
        Map<std::string, UnitConfig> Army;
        StringSet Unlockables;
        List<RandomEncounterState> Encounters;
        Map<Guid, GlobalProducerConfig> Producers;
    };

    void RememberProfile();
    void SendDelta();

    Known _known;
    std::vector<IResponse> _responses;
};

} // namespace localserver
