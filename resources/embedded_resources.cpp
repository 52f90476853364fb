#include "embedded_resources.h"

#include <array>

// Defined in embedded_resources.S.
extern "C" {
extern const char literak_standard_begin[];
extern const char literak_standard_end[];
extern const char literak_extended_begin[];
extern const char literak_extended_end[];
}

namespace literak {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

std::string_view Bytes(const char* begin, const char* end) {
  return {begin, static_cast<std::size_t>(end - begin)};
}

class EmbeddedResourceSource final : public ResourceSource {
 public:
  std::optional<std::string_view> Find(std::string_view name) const override {
    struct Resource {
      std::string_view name;
      std::string_view bytes;
    };
    const std::array<Resource, 2> resources = {{
        {ResourceName(DictionaryKind::Standard),
         Bytes(literak_standard_begin, literak_standard_end)},
        {ResourceName(DictionaryKind::Extended),
         Bytes(literak_extended_begin, literak_extended_end)},
    }};
    for (const Resource& resource : resources)
      if (EqualIgnoringCase(name, resource.name)) return resource.bytes;
    return std::nullopt;
  }
};

}  // namespace

const ResourceSource& EmbeddedResources() {
  static const EmbeddedResourceSource source;
  return source;
}

}  // namespace literak
