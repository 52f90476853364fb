// Arbitrary Unicode text through the window's edge conversion, ToCp1250:
// the text is composed (NFC) first, so a letter typed as base letter and
// combining accent arrives as its one Windows-1250 byte. The reference
// composes with ICU instead of Qt and maps each character with the codec's
// own single-character lookup: one byte per composed character, the code
// page's byte or 0, never a '?' that was not typed.
//
// The text is built from UTF-16 units drawn mostly from the characters that
// matter here (Polish letters, their decomposed forms, combining marks of
// long standing, unpaired surrogates), so that the two libraries, whose
// Unicode versions differ, are compared on characters both know.
#include <fuzzer/FuzzedDataProvider.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cp1250.h"
#include "fuzz_check.h"
#include "text.h"

namespace {

std::string ReferenceToCp1250(const std::u16string& units) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) literak::fuzz::CheckFailed(__FILE__, __LINE__, "ICU NFC");
  const icu::UnicodeString source(units.data(), static_cast<int32_t>(units.size()));
  const icu::UnicodeString composed = nfc->normalize(source, status);
  if (U_FAILURE(status)) literak::fuzz::CheckFailed(__FILE__, __LINE__, "ICU normalize");
  std::string out;
  for (int32_t i = 0; i < composed.length(); i = composed.moveIndex32(i, 1))
    out += static_cast<char>(
        cp1250::FromUnicode(static_cast<char32_t>(composed.char32At(i))).value_or(0));
  return out;
}

// Units worth combining: the Polish letters in both forms, other letters of
// the code page, combining marks and their spacing look-alikes, a character
// outside the code page, a replacement character, surrogates.
constexpr char16_t kUnits[] = {
    u'a',   u'A',   u'c',   u'e',   u'E',   u'l',   u'n',   u'o',   u'O',   u's',   u'S',
    u'z',   u'Z',   u'?',   u' ',   u'0',   u'ą',   u'Ą',   u'ć',   u'ę',   u'ł',   u'Ł',
    u'ń',   u'ó',   u'ś',   u'ź',   u'ż',   u'Ż',   u'ř',   u'ő',   u'ß',   u'€',   0x0300,
    0x0301, 0x0307, 0x0308, 0x030C, 0x0323, 0x0327, 0x0328, 0x02DB, 0x02D9, 0x00B4, 0x0081,
    0x00A0, 0x2126, 0x212B, 0xFB01, 0x4E2D, 0xFFFD, 0xD83D, 0xDE00, 0xDC00,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  std::u16string units;
  while (in.remaining_bytes() > 0 && units.size() < 200) {
    const auto pick = in.ConsumeIntegral<std::uint8_t>();
    if (pick < 224) {
      units += kUnits[pick % std::size(kUnits)];
    } else {
      // Now and then any unit at all, from the Basic Latin to the surrogates.
      units += static_cast<char16_t>(in.ConsumeIntegralInRange<std::uint16_t>(0x0000, 0x33FF));
    }
  }
  const QString text = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
  const std::string bytes = platform::ToCp1250(text);
  FUZZ_CHECK(bytes == ReferenceToCp1250(units));
  // Back to Qt and again: the code page's characters are composed already.
  FUZZ_CHECK(platform::ToCp1250(platform::FromCp1250(bytes)) == bytes);
  return 0;
}
