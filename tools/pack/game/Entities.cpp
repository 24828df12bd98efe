/*
 * Finds the HTML entity that begins at a given '&' in a text, or tells that the '&' stands for
 * itself. `EntityAt` cuts out what lies between the '&' and the next ';', and `IsEntityName`
 * decides whether that is a decimal number, a hexadecimal number or a name of the sorted table.
 * Nothing is copied or kept: the result is a view into the caller's text.
 */
#include "pack/game/Entities.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Pack {
namespace {

/// The named entities that a browser reads, in byte order.
constexpr std::array<std::string_view, 253> kNames = {
    "AElig",    "Aacute", "Acirc",   "Agrave",  "Alpha",   "Aring",  "Atilde",  "Auml",    "Beta",   "Ccedil",
    "Chi",      "Dagger", "Delta",   "ETH",     "Eacute",  "Ecirc",  "Egrave",  "Epsilon", "Eta",    "Euml",
    "Gamma",    "Iacute", "Icirc",   "Igrave",  "Iota",    "Iuml",   "Kappa",   "Lambda",  "Mu",     "Ntilde",
    "Nu",       "OElig",  "Oacute",  "Ocirc",   "Ograve",  "Omega",  "Omicron", "Oslash",  "Otilde", "Ouml",
    "Phi",      "Pi",     "Prime",   "Psi",     "Rho",     "Scaron", "Sigma",   "THORN",   "Tau",    "Theta",
    "Uacute",   "Ucirc",  "Ugrave",  "Upsilon", "Uuml",    "Xi",     "Yacute",  "Yuml",    "Zeta",   "aacute",
    "acirc",    "acute",  "aelig",   "agrave",  "alefsym", "alpha",  "amp",     "and",     "ang",    "apos",
    "aring",    "asymp",  "atilde",  "auml",    "bdquo",   "beta",   "brvbar",  "bull",    "cap",    "ccedil",
    "cedil",    "cent",   "chi",     "circ",    "clubs",   "cong",   "copy",    "crarr",   "cup",    "curren",
    "dArr",     "dagger", "darr",    "deg",     "delta",   "diams",  "divide",  "eacute",  "ecirc",  "egrave",
    "empty",    "emsp",   "ensp",    "epsilon", "equiv",   "eta",    "eth",     "euml",    "euro",   "exist",
    "fnof",     "forall", "frac12",  "frac14",  "frac34",  "frasl",  "gamma",   "ge",      "gt",     "hArr",
    "harr",     "hearts", "hellip",  "iacute",  "icirc",   "iexcl",  "igrave",  "image",   "infin",  "int",
    "iota",     "iquest", "isin",    "iuml",    "kappa",   "lArr",   "lambda",  "lang",    "laquo",  "larr",
    "lceil",    "ldquo",  "le",      "lfloor",  "lowast",  "loz",    "lrm",     "lsaquo",  "lsquo",  "lt",
    "macr",     "mdash",  "micro",   "middot",  "minus",   "mu",     "nabla",   "nbsp",    "ndash",  "ne",
    "ni",       "not",    "notin",   "nsub",    "ntilde",  "nu",     "oacute",  "ocirc",   "oelig",  "ograve",
    "oline",    "omega",  "omicron", "oplus",   "or",      "ordf",   "ordm",    "oslash",  "otilde", "otimes",
    "ouml",     "para",   "part",    "permil",  "perp",    "phi",    "pi",      "piv",     "plusmn", "pound",
    "prime",    "prod",   "prop",    "psi",     "quot",    "rArr",   "radic",   "rang",    "raquo",  "rarr",
    "rceil",    "rdquo",  "real",    "reg",     "rfloor",  "rho",    "rlm",     "rsaquo",  "rsquo",  "sbquo",
    "scaron",   "sdot",   "sect",    "shy",     "sigma",   "sigmaf", "sim",     "spades",  "sub",    "sube",
    "sum",      "sup",    "sup1",    "sup2",    "sup3",    "supe",   "szlig",   "tau",     "there4", "theta",
    "thetasym", "thinsp", "thorn",   "tilde",   "times",   "trade",  "uArr",    "uacute",  "uarr",   "ucirc",
    "ugrave",   "uml",    "upsih",   "upsilon", "uuml",    "weierp", "xi",      "yacute",  "yen",    "yuml",
    "zeta",     "zwj",    "zwnj",
};

// No letters at all count as a failure, so "&#;" and "&#x;" are no entities. The cast matters for
// bytes above 127: where char is signed they would reach the character test as negative numbers,
// which it does not accept.
bool AllOf(std::string_view letters, int (*is)(int)) {
    return !letters.empty() &&
           std::ranges::all_of(letters, [is](char c) { return is(static_cast<unsigned char>(c)) != 0; });
}

// The hexadecimal form is tested first, because "#x27" also starts with '#' and its 'x' would fail
// as a digit. Names keep their case, so "Dagger" and "dagger" are two entries, and the binary
// search needs the table to stay in byte order, capitals before small letters.
bool IsEntityName(std::string_view name) {
    if (name.starts_with("#x") || name.starts_with("#X")) return AllOf(name.substr(2), std::isxdigit);
    if (name.starts_with('#')) return AllOf(name.substr(1), std::isdigit);
    return std::ranges::binary_search(kNames, name);
}

}  // namespace

// The character at `at` is taken to be the '&' and is not checked. The view returned holds both
// the '&' and the ';', and lives as long as the text.
std::string_view EntityAt(std::string_view text, size_t at) {
    const size_t end = text.find(';', at);
    // At most nine characters may stand between '&' and ';', enough for "thetasym" with its eight.
    // In "Fish&chips;" the '&' is at 4 and the ';' at 10, so the length passes, and "chips" then
    // fails as a name.
    if (end == std::string_view::npos || end - at > 10) return {};
    return IsEntityName(text.substr(at + 1, end - at - 1)) ? text.substr(at, end - at + 1) : std::string_view{};
}

}  // namespace Pack
