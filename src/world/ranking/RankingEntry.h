/*
 * Fills one pooled row with the rank, name, id and XP of a player. Init sets the texts and leaves
 * the background alone; the dialog colours the player's own row through SetColor, and Dispose
 * clears the colour before the row goes back to the pool.
 */
#pragma once

#include "app/api/Pelora.h"
#include "app/api/Toolbox.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/schema/SubMessages.pb.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

/// One row of the ranking.
class RankingEntry : public Component {
public:
    static void Describe(Type<RankingEntry>& type) {
        type.Field("_background", &RankingEntry::_background)
            .Field("_textRank", &RankingEntry::_textRank)
            .Field("_textPlayerName", &RankingEntry::_textPlayerName)
            .Field("_textPlayerId", &RankingEntry::_textPlayerId)
            .Field("_textXp", &RankingEntry::_textXp);
    }

    void Init(const Protobuf::PlayerXpRankParam& row) const {
        const auto texts = Toolbox::Get<ILocalizationService>();
        _textRank->SetText(texts->Number(row.rank(), 0));
        _textPlayerName->SetText(row.name());
        _textPlayerId->SetText(std::to_string(row.playerid()));
        // The cast to double keeps whole numbers exact up to 9007199254740992.
        _textXp->SetText(texts->Number(static_cast<double>(row.xp()), 0));
    }
    void SetColor(Color color) const { _background->SetColor(color); }
    // Without this a reused row could keep the highlight from its last use.
    void Dispose() const { SetColor(Color::Clear()); }

private:
    Ref<Image> _background;
    Ref<Label> _textRank;
    Ref<Label> _textPlayerName;
    Ref<Label> _textPlayerId;
    Ref<Label> _textXp;
};

}  // namespace VEK::Pelora
