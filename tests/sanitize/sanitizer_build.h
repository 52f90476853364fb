// Whether this test program is built with AddressSanitizer. An address-space
// limit stops AddressSanitizer itself, whose shadow memory reserves
// terabytes: the tests that set one run only in the plain build.
#pragma once

namespace literak::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace literak::testing
