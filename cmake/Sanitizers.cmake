# LITERAK_SANITIZE=ON builds every target of the tree with AddressSanitizer
# (leak checking included) and UndefinedBehaviorSanitizer, and makes the
# first report end the process, so a test that trips one fails. It is meant
# for a build folder of its own: the programs run several times slower.
#
# Qt and the other system libraries stay uninstrumented; only our code is
# checked, and leaks that the libraries keep for the life of the process are
# suppressed by tests/sanitize/lsan.supp, which scripts/test passes in
# LSAN_OPTIONS.
option(LITERAK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(LITERAK_SANITIZE)
  set(literak_sanitizer_flags
    -fsanitize=address,undefined
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_compile_options(${literak_sanitizer_flags})
  add_link_options(${literak_sanitizer_flags})
  # std::string_view and std::vector check their indexes too, so a read one
  # past a view that ends inside a larger buffer is caught as well.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
