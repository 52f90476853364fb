// The texts and link targets of the two about dialogs, in one place.
// UTF-8 here; the dialogs show them as they are.
#pragma once

namespace about {

// Link targets; each is also the caption of its link. A build sets them
// (the CMake cache variables LITERAK_AUTHOR_MAIL, LITERAK_AUTHOR_WEB and
// LITERAK_THANKS_MAIL); one left empty shows as not given, with no link.
inline constexpr char AuthorMailAddress[] = LITERAK_AUTHOR_MAIL;
inline constexpr char AuthorWebAddress[] = LITERAK_AUTHOR_WEB;
inline constexpr char ThanksMailAddress[] = LITERAK_THANKS_MAIL;
inline constexpr char NotGiven[] = "(nie podano)";

inline constexpr char AuthorLine[] = "Autorzy: zespół programu Literak";
inline constexpr char ThanksLine[] = "Dziękujemy twórcom słowników sjp.pl,";
inline constexpr char RightsReservation[] = "© 2026 zespół programu Literak";
inline constexpr char LegalNotice[] =
    "Program i słowniki udostępniamy\n"
    "na licencji Apache 2.0 (plik LICENSE).\n"
    "Używanie i rozpowszechnianie\n"
    "niezgodne z jej warunkami\n"
    "jest zabronione i podlega\n"
    "odpowiedzialności prawnej.";

}  // namespace about
