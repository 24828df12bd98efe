#pragma once

#include "pack/AssetKinds.h"

// The game looks texts, sounds and presentation assets up in tables. These make the tables, so nobody keeps them by
// hand.
namespace Pack {

/// `texts:` files, and the languages baked from them.
void AddTextKinds(AssetKinds& kinds);
/// `sounds:` files, and the sound mapping baked from them.
void AddSoundKinds(AssetKinds& kinds);
/// The mapping from ids to presentation assets.
void AddPresentationKinds(AssetKinds& kinds);
/// Tells the author who writes a table's row by its name, where a field takes the row's id, which id that name has.
void AddTableKinds(AssetKinds& kinds);
/// Terrain areas, and navigation meshes that heed them. It runs game code, so `AllAssetKinds` leaves it out.
void AddTerrainKinds(AssetKinds& kinds);
/// Checks of what the scenes place against the tables and the baked ground: ids that collide, rows of another scene,
/// gather groups that the scene does not fill, and places that the player cannot walk to. It reads game code too.
void AddPlaceChecks(AssetKinds& kinds);
/// Checks of the quests against the conversations and chapters that play and show them.
void AddQuestChecks(AssetKinds& kinds);
/// Checks of what packs and then shows the game wrongly: quests outside their chapter, shops and conversations of
/// another character, trade actions that open no shop, gathered resources without the model of a filled spot, objects
/// scaled to nothing.
void AddShownChecks(AssetKinds& kinds);
/// Checks of the texts that the player reads: placeholders beyond what the game fills, lines and choices longer than
/// the conversation view shows, and shop names wider than the shop's sign.
void AddTextChecks(AssetKinds& kinds);
/// Warns of what packs but is likely not meant: a chapter's ending that plays while a quest of it is open, a reward
/// that does a later quest's task before it starts, a quest's XP across several levels. It reads the server's rules, so
/// `AllAssetKinds` leaves it out.
void AddQuestWarnings(AssetKinds& kinds);
/// Warns of what the farm, the gather spots and the shops give that is likely not meant: XP across several levels at
/// once, a harvest worth many times its seed, a shop that sells what a quest sends the player to find. It reads the
/// server's rules, so `AllAssetKinds` leaves it out.
void AddEconomyWarnings(AssetKinds& kinds);
/// Warns of a one-shot sound as long as a tune.
void AddSoundWarnings(AssetKinds& kinds);
/// Checks of how conversations play: start spots for their actors, characters that sub-conversations bring in, talks
/// that start over for ever, choices with no answer to show, alike answers or a give choice's yes and no swapped, and
/// quest offers without an opening line; and warns of a task's conversation that can end before completing the task.
/// It reads the server's rules, so `AllAssetKinds` leaves it out.
void AddConversationFlowChecks(AssetKinds& kinds);
/// Checks of what the journal and the reward card show: tasks and rewards of none, a chapter that lists a quest twice
/// or puts it in two stages; and warns of two quests of one title, and of a quest's presentation with another's id.
void AddJournalChecks(AssetKinds& kinds);
/// Resources without an icon, or with one of a size far from the one at which the game shows them.
void AddIconChecks(AssetKinds& kinds);

}  // namespace Pack
