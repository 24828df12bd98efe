/*
 * Builds a complete HTML help page from a fixed template and one of two sets of texts. The
 * language picks the set, and formatting puts its texts into numbered places in the template. The
 * result is an `HttpAnswer` that owns its text, ready to be returned from a request handler.
 */
#include "server/transport/SupportPage.h"

#include <fmt/format.h>

namespace VEK::Pelora::LocalServer {
namespace {

// The sets below are filled by position, and as all members have the same type, two swapped texts
// would still compile. A text left out at the end would silently be empty. The views point at
// string literals, which last as long as the program.
struct Words {
    std::string_view language, title, intro, playing, walk, use, keys, stuck, kept, alone;
};

// Also the set for every language that has none of its own. The texts go into the page unescaped,
// so a `<` or `&` in them would be read as HTML.
constexpr Words kEnglish{
    "en",
    "Help and support",
    "You are playing Pelora's sample world against the local server on this machine, so nobody else reads what you "
    "send. Here is what helps most.",
    "Playing",
    "Click the ground to walk there, or hold the button to keep going.",
    "Click a person or a thing to walk up to it and see what can be done: talk, harvest, gather, build or trade.",
    "Enter presses a dialog's main button and Escape its close button. The journal lists your quests.",
    "If a quest seems stuck, talk to the character who gave it: the journal says who that is.",
    "Your farm is kept in the game's data folder (~/.local/share/pelora, or the folder given with --data-dir); the "
    "accounts lie in its server folder. Keep the folder, and you keep your farm.",
    "This server is for playing alone: it answers only this machine.",
};

// Must keep the order of `kEnglish`. The umlauts depend on the page being declared as UTF-8, which
// both its head and its content type do.
constexpr Words kGerman{
    "de",
    "Hilfe und Kontakt",
    "Du spielst die Beispielwelt von Pelora mit dem lokalen Server auf diesem Rechner; was du sendest, liest niemand "
    "sonst. Das hilft am meisten:",
    "Spielen",
    "Klicke auf den Boden, um dorthin zu gehen, oder halte die Taste gedrückt, um weiterzugehen.",
    "Klicke Leute und Dinge an, um zu ihnen zu gehen und zu sehen, was du tun kannst: reden, ernten, sammeln, bauen "
    "oder handeln.",
    "Die Eingabetaste drückt den Hauptknopf eines Fensters, Escape schließt es. Im Tagebuch stehen deine Aufgaben.",
    "Kommst du bei einer Aufgabe nicht weiter, sprich mit der Person, die sie dir gegeben hat: Das Tagebuch sagt, wer "
    "das ist.",
    "Dein Hof liegt im Datenordner des Spiels (~/.local/share/pelora oder der Ordner, den --data-dir nennt); die "
    "Konten liegen in dessen Ordner server. Behalte den Ordner, und du behältst deinen Hof.",
    "Dieser Server ist zum Alleinspielen da: Er antwortet nur diesem Rechner.",
};

}  // namespace

HttpAnswer SupportPage(std::string_view language) {
    // The match is exact: "de" gives German, while "de-DE" or "DE" gives English.
    const Words& words = language == "de" ? kGerman : kEnglish;
    // Places are numbered because the title, {1}, is used twice, as page title and as heading.
    // Double braces in the style rules come out as single ones. The arguments must follow the
    // numbers, from the language at 0 to the closing remark at 9. The content type has to be
    // given, since an answer is JSON by default.
    return {.body = fmt::format(
                R"(<!DOCTYPE html>
<html lang="{0}"><head><meta charset="utf-8"><title>Pelora: {1}</title>
<style>body {{ font: 18px/1.5 sans-serif; max-width: 40em; margin: 2em auto; padding: 0 1em; color: #3b2f23;
background: #f6efe0; }} h1, h2 {{ color: #5a7d2a; }}</style></head>
<body><h1>{1}</h1><p>{2}</p><h2>{3}</h2><ul><li>{4}</li><li>{5}</li><li>{6}</li><li>{7}</li></ul><p>{8}</p>
<p>{9}</p></body></html>
)",
                words.language, words.title, words.intro, words.playing, words.walk, words.use, words.keys, words.stuck,
                words.kept, words.alone),
            .contentType = "text/html; charset=utf-8"};
}

}  // namespace VEK::Pelora::LocalServer
