// The texts and link targets of the two about dialogs, in one place.
// UTF-8 here; the dialogs show them as they are.
#pragma once

namespace about {

// Link targets; each is also the caption of its link.
inline constexpr char AuthorMailAddress[] = "literak@example.org";
inline constexpr char AuthorWebAddress[] = "https://example.org/literak/";
inline constexpr char ThanksMailAddress[] = "slowniki@example.org";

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
