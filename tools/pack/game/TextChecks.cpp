/*
 * Checks the texts that the player reads, in each translation: that placeholders stay within the
 * arguments the game passes, and that lines, choices and names fit the labels that show them. Run
 * first indexes the texts and loads the view templates, then walks the packed assets and reports
 * at the origin of the translation at fault. Room is measured on the labels of the templates
 * themselves, so a change of layout changes the limits. Two sets of names already judged make each
 * text count once for placeholders and once for conversation fit, so the order of the checks
 * decides which use of a text is judged.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "dialogue/conversations/ConversationButton.h"
#include "dialogue/conversations/ConversationUi.h"
#include "engine/core/Origins.h"
#include "engine/core/TypeRegistry.h"
#include "engine/system/CompositeFormat.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/UiRect.h"
#include "farming/merchants/MerchantItemTradeDialog.h"
#include "farming/merchants/MerchantShopView.h"
#include "pack/game/AnswerConditions.h"
#include "pack/game/CheckedContent.h"
#include "pack/game/GameAssetKinds.h"
#include "server/game/Design.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora;
using namespace VEK::Pelora::Balancing;

/// A kind of text, by the field that names it in an asset of a class or in a component (any, where null), and the
/// arguments that the game passes when it shows it. A placeholder beyond them is shown as written.
struct TextKind {
    // Compared with the asset's type and with the key of the map that holds the field, so one
    // table serves both assets and components inside templates.
    const char* owner;
    const char* field;
    // Placeholders count from 0, so 2 allows {0} and {1}, and 0 allows none.
    int arguments;
    const char* shownAs;
};

// The owner matters as much as the field: _titleLocaKeyRef takes two arguments in a quest task but
// none in a quest or a chapter. The first row that matches is used.
constexpr TextKind kTextKinds[] = {
    {"QuestTaskBalancingAsset", "_titleLocaKeyRef", 2, "a quest task's title, with its two parameter texts"},
    {"QuestTaskBalancingAsset", "_descriptionLocaKeyRef", 0, "a quest task's description in the journal"},
    {"QuestTaskBalancingAsset", "_helpLocaKeyRef", 0, "a quest task's help in the journal"},
    {"QuestTaskBalancingAsset", "_firstParamLocaKeyRef", 0, "a parameter of a quest task's title"},
    {"QuestTaskBalancingAsset", "_secondParamLocaKeyRef", 0, "a parameter of a quest task's title"},
    {"QuestTaskBalancingAsset", "OpeningLineLocaKeyRef", 0, "the opening line of a quest's conversation"},
    {"QuestTaskBalancingAsset", "FemaleOpeningLineLocaKeyRef", 0, "the opening line of a quest's conversation"},
    {"QuestBalancingAsset", "_titleLocaKeyRef", 0, "a quest's title"},
    {"QuestBalancingAsset", "_historyEntryLocaKeyRef", 0, "a quest's line in the chapter's history"},
    {"ChapterBalancingAsset", "_titleLocaKeyRef", 0, "a chapter's title"},
    {"ChapterBalancingAsset", "_initialDescription", 0, "a chapter's description"},
    {"ChapterBalancingAsset", "_chapterDescriptionLocaKeyRef", 0, "a chapter's description"},
    {"ChapterBalancingAsset", "_descriptionWhenFinished", 0, "a chapter's description"},
    {"ConversationTree", "_key", 0, "a line or choice of a conversation"},
    {"ConversationTree", "_keyFemale", 0, "a line or choice of a conversation"},
    {"ConversationTree", "SayNode", 0, "a line of a conversation"},
    {"ConversationTree", "_statement", 0, "a line of a conversation"},
    {"ConversationTree", "Key", 0, "a choice of a conversation"},
    {"ConversationTree", "InYesKey", 0, "a choice of a conversation"},
    {"ConversationTree", "InNoKey", 0, "a choice of a conversation"},
    {"ResourceBalancingAsset", "_nameLocaKeyRef", 0, "a resource's name"},
    {"ResourceBalancingAsset", "_namePluralLocaKeyRef", 0, "a resource's name"},
    {"ResourceBalancingAsset", "_descriptionLocaKeyRef", 0, "a resource's description"},
    {"ResourceBalancingAsset", "_descriptionQuoteLocaKeyRef", 0, "a resource's quote"},
    {"ResourceBalancingAsset", "_inventoryFullLocaKeyRef", 2,
     "a resource's message of a full inventory, with the amount and the resource's name"},
    {"BuildingBalancingAsset", "_nameLocaKeyRef", 0, "a building's name"},
    {"BuildingBalancingAsset", "_descLocaKeyRef", 0, "a building's description"},
    {"BuildingFeatureBalancingAsset", "_nameLocaKeyRef", 0, "a building feature's name"},
    {"BuildingFeatureBalancingAsset", "_descLocaKeyRef", 1, "a building feature's description, with its level's value"},
    {nullptr, "_proportionalKey", 2, "a progress, with the amount done and the amount asked"},
    {"LevelUpCard", "_multiplyKey", 1, "an amount on a level-up card, with the amount"},
    {"LocalizedText", "_localizationKeys", 0, "a text of a LocalizedText component"},
};

/// A field of a component by its name; null when it has none of that name and type.
template <class T>
const T* FieldOf(Object& value, const std::string& name) {
    // The exact type test is what makes the cast below valid: a field of that name but another
    // type gives null instead of misread bytes. The pointer leads into the object itself, so it
    // must not be used after the object is gone.
    const FieldInfo* field = TypeRegistry::Get().Of(value).FindField(name);
    if (!field || *field->ops->type != typeid(T)) return nullptr;
    return reinterpret_cast<const T*>(static_cast<const char*>(TypeInfo::AddressOf(value)) + field->offset);
}

/// A reference field of a component by its name; null when it has none of that name and type.
template <class T>
Ref<T> RefField(Object& value, const std::string& name) {
    // Here the declared type must be Ref<T> itself; a field declared as a reference to a base or
    // derived class of T gives null too. The reference is returned by value, unlike the pointer of
    // FieldOf.
    const FieldInfo* field = TypeRegistry::Get().Of(value).FindField(name);
    if (!field || *field->ops->type != typeid(Ref<T>)) return nullptr;
    return *reinterpret_cast<const Ref<T>*>(static_cast<const char*>(TypeInfo::AddressOf(value)) + field->offset);
}

/// Checks of the texts that the player reads: placeholders that the game fills, and lines and choices that fit where
/// the conversation view shows them.
class TextCheck : CheckedContent {
public:
    using CheckedContent::CheckedContent;

    // The order matters. The texts come first, since all checks look names up in them, and the
    // labels and the design must be there before conversations are walked. Opening lines go before
    // the walk because they are judged inside their format, with the quest's title; were the walk
    // to reach such a text first, it would be judged bare and then skipped here.
    void Run() {
        // _texts keeps pointers into these lists, so they stay in a member that nothing changes
        // once the map is filled. Where two lists give the same key, the later one wins.
        _textLists = _context.Lists("texts");
        for (const Data& texts : _textLists) {
            for (std::size_t i = 0; i < texts.Keys().size(); ++i)
                _texts["texts#" + texts.Keys()[i]] = &texts.Children()[i];
        }
        for (const PackedAsset& asset : _context.Assets()) {
            // The first rules that have balancing give the design, and later ones are passed over.
            // Without any, _design stays empty and the count of choices gets a null design.
            if (asset.type != "ServerRules" || _design) continue;
            _rules = _context.LoadAsset(Data(asset.name)).As<VEK::Pelora::LocalServer::ServerRules>();
            if (_rules && _rules->balancing) _design.emplace(*_rules);
        }
        FindConversationBoxes();
        CheckOpeningLines();
        CheckShopSigns();
        CheckRibbonNames();
        for (const PackedAsset& asset : _context.Assets()) {
            CheckTextArguments(asset, asset.data);
            if (asset.type == "ConversationTree") CheckConversationTexts(asset.data, false);
        }
        SayFaults();
    }

private:
    /// Each text that the asset names in a field of a declared kind has no more placeholders than the game fills.
    void CheckTextArguments(const PackedAsset& asset, const Data& data, const std::string& owner = "") {
        // Going down through a map makes each key the owner of what lies below it, while a list
        // hands its own owner on. So {LevelUpCard: {_multiplyKey: x}} is matched with the owner
        // LevelUpCard inside an asset of another type, also when lists lie between.
        if (data.IsMap()) {
            for (std::size_t i = 0; i < data.Keys().size(); ++i) {
                const Data& value = data.Children()[i];
                const auto kind = std::ranges::find_if(kTextKinds, [&](const TextKind& each) {
                    return (!each.owner || asset.type == each.owner || owner == each.owner) &&
                           data.Keys()[i] == each.field;
                });
                if (kind == std::end(kTextKinds)) continue;
                // A field may name one text or a list of them, as _localizationKeys may; both
                // become a list here, and items that are not scalars are passed over.
                const std::vector<Data> texts = value.IsList()
                                                    ? std::vector<Data>(value.Items().begin(), value.Items().end())
                                                    : std::vector<Data>{value};
                for (const Data& text : texts) {
                    if (text.IsScalar()) CheckText(NameOf(text.Scalar()), *kind, text, ParameterTexts(*kind, data));
                }
            }
            // Every value is searched again, also those that matched no kind, since a declared
            // field may lie at any depth.
            for (std::size_t i = 0; i < data.Keys().size(); ++i)
                CheckTextArguments(asset, data.Children()[i], data.Keys()[i]);
        } else {
            for (const Data& child : data.Children()) CheckTextArguments(asset, child, owner);
        }
    }

    /// A task's title is given its first parameter text, if it names one, and then its second; up to two, absent ones
    /// empty. -1 for a kind of text that has no parameter texts.
    static int ParameterTexts(const TextKind& kind, const Data& data) {
        // The fields are C strings, so one side is made a string_view to compare the characters
        // and not the addresses.
        if (!kind.owner || kind.owner != std::string_view("QuestTaskBalancingAsset") ||
            kind.field != std::string_view("_titleLocaKeyRef"))
            return -1;
        int named = 0;
        // Counting stops at the first gap: a task that names both gives 2, one that names only the
        // first gives 1, and one that names only the second gives 0.
        for (const char* field : {"_firstParamLocaKeyRef", "_secondParamLocaKeyRef"}) {
            const Data* text = data.Find(field);
            if (!text || !text->IsScalar() || text->Scalar().empty()) break;
            ++named;
        }
        return named;
    }

    void CheckText(const std::string& name, const TextKind& kind, const Data& namedAt, int parameterTexts) {
        const auto text = _texts.find(name);
        // A name is marked only once its text is found, and the first field that names it settles
        // which kind it is judged as. Names without a text are passed over silently.
        if (text == _texts.end() || !text->second->IsMap() || !_saidTexts.insert(name).second) return;
        for (const Data& translation : text->second->Children()) {
            if (!translation.IsScalar()) continue;
            const std::vector<int> indices = WellFormedPlaceholderIndices(translation.Scalar());
            // Placeholders beyond what the game passes are looked for first; only when there are
            // none does the count of named parameter texts matter.
            const auto beyond = std::ranges::find_if(indices, [&](int index) { return index >= kind.arguments; });
            if (beyond == indices.end()) {
                // A title "{0} of {1}" whose task names one parameter text passes the first test,
                // since both are below 2, but {1} is not below 1 and is reported. With -1 every
                // index would match, so kinds without parameter texts are let go by the test
                // below.
                const auto unnamed = std::ranges::find_if(indices, [&](int index) { return index >= parameterTexts; });
                if (parameterTexts < 0 || unnamed == indices.end()) continue;
                // The count can only be 0 or 1 here: with 2 named, an unnamed index would be 2 or
                // more and already beyond the arguments.
                const char* which = parameterTexts == 0 ? "first" : "second";
                Fail(translation.origin,
                     fmt::format("the text '{}' has the placeholder {{{}}}, but its quest task{} names no {} "
                                 "parameter text, so the journal shows nothing in its place; name one under _{}"
                                 "ParamLocaKeyRef, or write what it stands for in the text",
                                 name.substr(name.find('#') + 1), *unnamed, Written(namedAt.origin), which, which));
                return;
            }
            // Doubled braces print as single ones, so two arguments read "with 2 arguments, {0} to
            // {1}".
            const std::string shown = kind.arguments == 0   ? "with no arguments"
                                      : kind.arguments == 1 ? "with one argument, {0}"
                                                            : fmt::format("with {} arguments, {{0}} to {{{}}}",
                                                                          kind.arguments, kind.arguments - 1);
            Fail(translation.origin,
                 fmt::format("the text '{}' has the placeholder {{{}}}, but the game shows it as {}{} {}, so the "
                             "player sees \"{{{}}}\" as written; write what it stands for in the text",
                             name.substr(name.find('#') + 1), *beyond, kind.shownAs, Written(namedAt.origin), shown,
                             *beyond));
            // One fault is enough for a text; its other translations are looked at once this one
            // is mended.
            return;
        }
    }

    /// The labels in which the conversation view shows a line and a choice, as its template lays them out.
    void FindConversationBoxes() {
        for (const PackedAsset& asset : _context.Assets()) {
            // The data is searched for the view's name before anything is loaded, so templates
            // without it cost no scene trees.
            if (asset.kind != AssetKind::Template || !Mentions(asset.data, "ConversationUi")) continue;
            // The trees are kept in a member because the labels found in them are used long after
            // this method ends. The reference is good only until the next emplace_back, which may
            // move the vector's elements.
            auto& trees = _viewTrees.emplace_back(_context.LoadTrees(Data(asset.name)));
            for (const Owned<SceneObject>& root : trees) {
                const auto view = root->GetComponentInChildren<ConversationUi>(Search::IncludeInactive);
                if (!view) continue;
                // Either label may come out null; the checks that need it then do nothing. The
                // first view found ends the search, even when a label is missing.
                _lineLabel = RefField<Label>(*view, "_text");
                const auto button = RefField<ConversationButton>(*view, "_buttonTemplate");
                if (button) _choiceLabel = RefField<Label>(*button, "_text");
                MeasureConversationBox(*view, button);
                return;
            }
        }
    }

    /// The first translation of each name that an asset of `assetType` gives in `_nameLocaKeyRef`, where `label` cannot
    /// show it: `tooLong(asset, id, where the name is named, translation)`.
    template <class TooLong>
    void CheckNamesFit(const Ref<Label>& label, std::string_view assetType, TooLong tooLong) {
        // The label must not be null, so callers test it first. The names marked by the
        // conversation checks play no part here: a name is measured for this label even if it was
        // measured for another.
        for (const PackedAsset& asset : _context.Assets()) {
            const Data* key = asset.type == assetType ? asset.data.Find("_nameLocaKeyRef") : nullptr;
            // A missing key, a key that is no scalar and a name with no text all end up as end(),
            // so one test below covers them.
            const auto text = key && key->IsScalar() ? _texts.find(NameOf(key->Scalar())) : _texts.end();
            if (text == _texts.end() || !text->second->IsMap()) continue;
            for (const Data& translation : text->second->Children()) {
                if (!translation.IsScalar() || label->Shows(translation.Scalar())) continue;
                tooLong(asset, text->first.substr(text->first.find('#') + 1), key->origin, translation);
                break;
            }
        }
    }

    /// A resource's name heads the trade dialog of a shop, on one line of its ribbon.
    void CheckRibbonNames() {
        const Ref<Label> title = LabelOf<MerchantItemTradeDialog>("MerchantItemTradeDialog", "_titleText");
        // Content without this dialog has no ribbon to measure, so there is nothing to check.
        if (!title) return;
        const Vector2 room = title->GetRect()->Size();
        CheckNamesFit(title, "ResourceBalancingAsset",
                      [&](const PackedAsset&, const std::string& id, const Origin& named, const Data& translation) {
                          Fail(translation.origin,
                               fmt::format("the text '{}' is a resource's name{}, which heads a shop's trade dialog on "
                                           "its ribbon, but it is longer than the ribbon can show, {:.0f} by {:.0f} at "
                                           "a size of {:g}, and its end would be cut off; shorten it",
                                           id, Written(named), room.x, room.y, title->SmallestSize()));
                      });
    }

    /// The box grows up from its place above the bottom of the screen by the line and the choices under it. The
    /// faces of those who speak stand in the upper half of the screen, so the box may grow to the middle of it.
    void MeasureConversationBox(ConversationUi& view, const Ref<ConversationButton>& button) {
        const auto holder = RefField<UiRect>(view, "_holder");
        const auto content = RefField<UiRect>(view, "_content");
        const auto choices = RefField<ColumnLayout>(view, "_buttonLayoutGroup");
        const auto spacing = FieldOf<float>(view, "_contentSpacing");
        const auto screen = view.GetSceneObject()->GetComponentInParent<CanvasScaler>();
        // If any part is missing, _lineRoom keeps its 0, which CheckFits takes to mean that the
        // height of lines cannot be judged.
        if (!screen || !holder || !content || !choices || !spacing || !button || !button->GetComponent<UiRect>())
            return;
        // With a reference height of 1080, a holder 40 above the bottom and content offsets of 20
        // and -30, the room is 540 - 40 - 20 - 30 = 450. The offsets count by size, since the
        // upper and lower insets may differ in sign.
        _lineRoom = screen->ReferenceResolution().y / 2 - holder->AnchoredPosition().y -
                    std::abs(content->OffsetMin().y) - std::abs(content->OffsetMax().y);
        // This part is added once when there are choices at all, while _choiceRow is added for
        // each of them.
        _choicesSpacing = *spacing + choices->Padding().top + choices->Padding().bottom;
        _choiceRow = button->GetComponent<UiRect>()->SizeDelta().y + choices->Spacing();
    }

    /// The choices that a node offers under the line before it: a choice node's, as many as can show at one time, or a
    /// quest node's yes and no.
    int ChoicesOf(const Data& node) const {
        // The node's own keys are not looked at, only the maps under them, so {SomeNode:
        // {_choices: [a, b]}} counts 2. Anything that is not a map counts 0.
        if (!node.IsMap()) return 0;
        int count = 0;
        for (const Data& fields : node.Children()) {
            if (!fields.IsMap()) continue;
            if (const Data* items = fields.Find("availableChoices"); items && items->IsList()) {
                // Each item gets an entry, null where it has no condition, so that choices which
                // always show are counted along with those that exclude one another.
                std::vector<const Data*> conditions;
                for (const Data& item : items->Items())
                    conditions.push_back(item.IsMap() ? item.Find("condition") : nullptr);
                count += MostShownTogether(conditions, _design ? &*_design : nullptr);
            }
            // These items carry no conditions that are looked at, so all of them count.
            if (const Data* items = fields.Find("_choices"); items && items->IsList())
                count += int(items->Items().size());
            count += (fields.Find("InYesKey") ? 1 : 0) + (fields.Find("InNoKey") ? 1 : 0);
        }
        return count;
    }

    // Looks for the key at any depth, and only among keys: a scalar that happens to hold the same
    // word does not count.
    static bool Mentions(const Data& data, const std::string& key) {
        if (data.IsMap() && data.Find(key)) return true;
        return std::ranges::any_of(data.Children(), [&](const Data& child) { return Mentions(child, key); });
    }

    /// A line wraps, and its box grows to hold it; a choice stays one button high and shrinks its text only so far.
    void CheckConversationTexts(const Data& data, bool isChoice) {
        // The flag isChoice is handed down, so a scalar deep under availableChoices is still
        // judged as a choice. A scalar that arrives here by itself does nothing, because the
        // caller has already checked it.
        if (data.IsMap()) {
            for (std::size_t i = 0; i < data.Keys().size(); ++i) {
                const std::string& key = data.Keys()[i];
                const Data& value = data.Children()[i];
                // This must come before the walk goes into the node. It marks the text of InYesKey
                // as judged in its full format, and the plain check of that key then passes it
                // over.
                if (key == "QuestGiveToNode" && value.IsMap()) CheckGiveChoice(value);
                const bool choice =
                    isChoice || key == "availableChoices" || key == "_choices" || key == "InYesKey" || key == "InNoKey";
                const bool line = key == "_key" || key == "_keyFemale" || key == "SayNode" || key == "_statement";
                if ((line || choice) && value.IsScalar()) CheckFits(NameOf(value.Scalar()), choice, value);
                // What lies under outputs or _state is not part of the choice itself, so the flag
                // is dropped there; otherwise a line below a choice would be measured against the
                // button.
                if (key != "outputs")
                    CheckConversationTexts(value, choice && key != "_state");
                else
                    CheckConversationTexts(value, false);
            }
        } else if (data.IsList()) {
            const auto items = data.Items();
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (isChoice && items[i].IsScalar()) {
                    CheckFits(NameOf(items[i].Scalar()), true, items[i]);
                } else {
                    // The count belongs to the item being walked, and lists inside it set their
                    // own, so the old value is put back afterwards. For a line followed by a node
                    // with three _choices the line is judged with 3; the last item of a list is
                    // judged with 0.
                    const int saved = _choicesAfter;
                    _choicesAfter = i + 1 < items.size() ? ChoicesOf(items[i + 1]) : 0;
                    CheckConversationTexts(items[i], isChoice);
                    _choicesAfter = saved;
                }
            }
        }
    }

    /// A text of a language, by the text's name; null where it has none.
    const Data* Translation(const std::string& name, const std::string& language) const {
        const auto text = _texts.find(name);
        const Data* translation =
            text != _texts.end() && text->second->IsMap() ? text->second->Find(language) : nullptr;
        return translation && translation->IsScalar() ? translation : nullptr;
    }

    /// The text that the quest service names in a field, such as the format of a quest's opening line.
    std::string QuestServiceText(const std::string& field) const {
        // The first QuestService that names a text in the field decides. The empty result means
        // that there is no format, and callers stop on it.
        for (const PackedAsset& asset : _context.Assets()) {
            const Data* text = asset.type == "QuestService" ? asset.data.Find(field) : nullptr;
            if (text && text->IsScalar()) return NameOf(text->Scalar());
        }
        return {};
    }

    /// A quest's opening line is offered as a choice with the quest's title before it.
    void CheckOpeningLines() {
        const std::string format = QuestServiceText("_questCombinerLocaKeyRef");
        // Without the label there is nothing to measure against, and without the format the shown
        // text cannot be built.
        if (!_choiceLabel || format.empty()) return;
        for (const Ref<QuestBalancingAsset>& quest : _quests) {
            const std::string title = NameOf(quest->TitleLocaKeyRef());
            for (const Ref<QuestTaskBalancingAsset>& task : quest->Tasks()) {
                if (!task) continue;
                for (const auto& offer : task->Conversations()) {
                    // Both forms of the line are checked, each with the same title before it; an
                    // empty one is not named and is left out.
                    for (const std::string* line : {&offer.OpeningLineLocaKeyRef, &offer.FemaleOpeningLineLocaKeyRef})
                        if (!line->empty()) CheckShownChoice(NameOf(*line), OriginOf(offer), format, {title});
                }
            }
        }
    }

    /// A choice that the game shows in a format, with the texts `before` it and the amount and texts `after` it.
    void CheckShownChoice(const std::string& name, const Origin& namedAt, const std::string& format,
                          const std::vector<std::string>& before, const std::string& amount = {},
                          const std::vector<std::string>& after = {}) {
        // Needs _choiceLabel, which both callers test before they call.
        const auto text = _texts.find(name);
        // The name is marked here, so CheckFits will not judge the same text again without its
        // format. A text offered in several places is judged with the title, or the amount and
        // resource, of the first.
        if (text == _texts.end() || !text->second->IsMap() || !_fittedTexts.insert(name).second) return;
        for (std::size_t i = 0; i < text->second->Keys().size(); ++i) {
            const std::string& language = text->second->Keys()[i];
            const Data& translation = text->second->Children()[i];
            // Format, title and line are all taken in the same language, since that is how they
            // appear together; a language that the format lacks is skipped.
            const Data* shape = Translation(format, language);
            if (!translation.IsScalar() || !shape) continue;
            // The order of these arguments gives the format its numbers: with all translations
            // present, an opening line has the title as {0} and itself as {1}, while a give choice
            // has itself as {0}, the amount as {1} and the resource's name as {2}.
            FormatArguments arguments;
            for (const std::string& each : before) {
                if (const Data* said = Translation(each, language)) arguments.emplace_back(said->Scalar());
            }
            arguments.emplace_back(translation.Scalar());
            if (!amount.empty()) arguments.emplace_back(amount);
            for (const std::string& each : after) {
                if (const Data* said = Translation(each, language)) arguments.emplace_back(said->Scalar());
            }
            std::string shown;
            try {
                shown = FormatComposite(shape->Scalar(), arguments);
            } catch (const FormatError&) {
                continue;
            }
            if (_choiceLabel->Shows(shown)) continue;
            const Vector2 room = _choiceLabel->GetRect()->Size();
            // The amount tells the two callers apart, as only the give choice passes one. Line
            // breaks are written out as \n to keep the message on one line.
            Fail(
                translation.origin,
                fmt::format(
                    "the text '{}' is {}{}, but shown as \"{}\" it is longer than the choice's button can "
                    "show, {:.0f} by {:.0f} at a size of {:g}, and its end would be cut off; shorten it",
                    name.substr(name.find('#') + 1),
                    amount.empty() ? "the opening line of a quest's conversation" : "the give choice of a conversation",
                    Written(namedAt), ReplaceAll(shown, "\n", "\\n"), room.x, room.y, _choiceLabel->SmallestSize()));
            return;
        }
    }

    /// The give choice is shown with the amount and the name of what the task asks, in the quest service's format.
    void CheckGiveChoice(const Data& node) {
        // Follows a chain of names and ids: the node names a task asset, its _id finds the row of
        // the quest task table, and that row gives the resource and the amount. If any link is
        // missing the method returns without marking the text, and the plain check of the choice
        // still judges it.
        const Data* yes = node.Find("InYesKey");
        const Data* taskName = node.Find("InQuestTask");
        const std::string format = QuestServiceText("_questGiveToCombineLocaKeyRef");
        if (!_choiceLabel || !yes || !yes->IsScalar() || !taskName || !taskName->IsScalar() || !_tables ||
            format.empty())
            return;
        // The name is tested with Exists before the asset is asked for, so a task that is not
        // there ends the check quietly at the null row.
        const PackedAsset* task = Exists(NameOf(taskName->Scalar())) ? Packed(NameOf(taskName->Scalar())) : nullptr;
        const Data* taskId = task ? task->data.Find("_id") : nullptr;
        const Ref<questTaskType> row =
            taskId ? _tables->GetBalancingDataWithId<questTaskType>(int(taskId->AsNumber())) : nullptr;
        if (!row) return;
        const auto& give = row->taskGiveResourceToNpc;
        for (const PackedAsset& asset : _context.Assets()) {
            // A row that asks for 5 of the resource with id 12 leads to the resource asset whose
            // _id is 12, and passes "5" and that asset's name. The first one with a usable name
            // ends the search.
            const Data* id = asset.type == "ResourceBalancingAsset" ? asset.data.Find("_id") : nullptr;
            const Data* resourceName =
                id && int(id->AsNumber()) == give.resourceId ? asset.data.Find("_nameLocaKeyRef") : nullptr;
            if (resourceName && resourceName->IsScalar())
                return CheckShownChoice(NameOf(yes->Scalar()), yes->origin, format, {}, std::to_string(give.amount),
                                        {NameOf(resourceName->Scalar())});
        }
    }

    void CheckFits(const std::string& name, bool isChoice, const Data& namedAt) {
        const Ref<Label>& label = isChoice ? _choiceLabel : _lineLabel;
        const auto text = _texts.find(name);
        // Both labels share one set of names, so a text used as a line and as a choice is judged
        // only as whichever the walk meets first. Without a label the name is not marked.
        if (!label || text == _texts.end() || !text->second->IsMap() || !_fittedTexts.insert(name).second) return;
        const std::string id = name.substr(name.find('#') + 1);
        const Vector2 room = label->GetRect()->Size();
        for (const Data& translation : text->second->Children()) {
            if (!translation.IsScalar()) continue;
            // Lines and choices are asked differently, because a line may grow in height. A line
            // that fails here is reported for a word too wide, and its height is judged separately
            // below.
            if (label->Shows(translation.Scalar(), !isChoice)) {
                // A choice that shows is done, and so is a line when the box could not be
                // measured.
                if (isChoice || _lineRoom <= 0) continue;
                const int choices = _choicesAfter;
                // A line laid out 200 high, with a spacing of 30 and rows of 70, takes 200 + 30 +
                // 210 = 440 with three choices and fits a room of 450; a fourth makes it 510 and
                // is reported. Without choices the spacing is not added either.
                const float high = label->PreferredSize(translation.Scalar(), room.x).y +
                                   (choices > 0 ? _choicesSpacing + _choiceRow * float(choices) : 0);
                if (high <= _lineRoom) continue;
                Fail(translation.origin,
                     fmt::format("the text '{}' is a line of a conversation{}, but it lays out {:.0f} high at a size "
                                 "of {:g}{}, and only {:.0f} fits below the middle of the screen, above which its box "
                                 "covers the faces of those who speak; shorten it",
                                 id, Written(namedAt.origin), high, label->FontSize(),
                                 choices > 0 ? fmt::format(" with the {} choices shown under it", choices) : "",
                                 _lineRoom));
                return;
            }
            if (isChoice) {
                Fail(translation.origin,
                     fmt::format("the text '{}' is a choice of a conversation{}, but it is longer than the choice's "
                                 "button can show, {:.0f} by {:.0f} at a size of {:g}, and its end would be cut off; "
                                 "shorten it",
                                 id, Written(namedAt.origin), room.x, room.y, label->SmallestSize()));
            } else {
                Fail(translation.origin,
                     fmt::format("the text '{}' is a line of a conversation{}, but it has a word wider than the "
                                 "line's box can show, {:.0f} at a size of {:g}; break the word with a space",
                                 id, Written(namedAt.origin), room.x, label->SmallestSize()));
            }
            return;
        }
    }

    /// The shop's name is drawn on the sign under its roof, in the label that the shop's template lays out.
    /// The label of a view's field, as the first template that holds the view lays it out.
    template <class View>
    Ref<Label> LabelOf(const char* viewName, const char* field) {
        for (const PackedAsset& asset : _context.Assets()) {
            if (asset.kind != AssetKind::Template || !Mentions(asset.data, viewName)) continue;
            // The trees go into _viewTrees before they are searched, so the label that is returned
            // still has its scene objects. A view without the field does not end the search; the
            // next root or template is tried.
            for (const Owned<SceneObject>& root : _viewTrees.emplace_back(_context.LoadTrees(Data(asset.name)))) {
                const auto view = root->GetComponentInChildren<View>(Search::IncludeInactive);
                if (const Ref<Label> label = view ? RefField<Label>(*view, field) : nullptr) return label;
            }
        }
        return nullptr;
    }

    void CheckShopSigns() {
        const Ref<Label> sign = LabelOf<MerchantShopView>("MerchantShopView", "_titleText");
        if (!sign) return;
        const Vector2 room = sign->GetRect()->Size();
        // The sign's label sets the limit for all shops, since the names are measured against the
        // one template found first.
        CheckNamesFit(
            sign, "MerchantBalancingAsset",
            [&](const PackedAsset& shop, const std::string& id, const Origin& named, const Data& translation) {
                Fail(translation.origin,
                     fmt::format("the text '{}' is the name of the shop {}{}, but it is wider than the "
                                 "shop's sign shows, {:.0f} by {:.0f} at a size of {:g}, so it spills over "
                                 "the roof; shorten it",
                                 id, shop.name, Written(named), room.x, room.y, sign->SmallestSize()));
            });
    }

    std::vector<Data> _textLists;
    // Keyed by the full name, such as "texts#greeting", and pointing at the map of its
    // translations inside _textLists.
    std::map<std::string, const Data*> _texts;
    // Names already judged for placeholders. Kept apart from _fittedTexts, so that a text can be
    // judged for both.
    std::set<std::string> _saidTexts;
    std::set<std::string> _fittedTexts;
    // Keeps the loaded templates for as long as the labels below are in use.
    std::vector<std::vector<Owned<SceneObject>>> _viewTrees;
    Ref<Label> _lineLabel;
    Ref<Label> _choiceLabel;
    // The height that a line and its choices may take together; 0 until the box is measured.
    float _lineRoom = 0;
    float _choicesSpacing = 0;
    float _choiceRow = 0;
    // The choices under the item being walked; set by CheckConversationTexts and read by
    // CheckFits.
    int _choicesAfter = 0;
    // Declared before _design, which is built from it, so that it is destroyed after it.
    Ref<VEK::Pelora::LocalServer::ServerRules> _rules;
    std::optional<VEK::Pelora::LocalServer::Design> _design;
};

}  // namespace

void AddTextChecks(AssetKinds& kinds) {
    // Each run makes its own TextCheck, so the marked names, labels and pointers never carry over
    // from one context to another.
    kinds.checks.push_back([](BakeContext& context) { TextCheck(context).Run(); });
}

}  // namespace Pack
