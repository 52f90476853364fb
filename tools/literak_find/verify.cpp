/*
 * Tests each built-in data part, prints its verdict as it goes and collects the damaged names,
 * which can then be joined into one message.
 */
#include "verify.h"

#include "standard_output.h"

namespace literak::find {

std::vector<std::string> VerifyParts(const std::vector<DataPart>& parts) {
  std::vector<std::string> damaged;
  for (const DataPart& part : parts) {
    const bool sound = IsSound(part);
    if (!sound) damaged.emplace_back(part.name);
    WriteOut(std::string(part.name) + (sound ? ": w porządku\n" : ": uszkodzona\n"));
  }
  // Without this flush, a failed write of text still buffered could go unnoticed here.
  FlushOut();
  return damaged;
}

std::string DamagedDataMessage(const std::vector<std::string>& damaged) {
  std::string names;
  for (const std::string& name : damaged) names += (names.empty() ? "" : ", ") + name;
  return "Dane programu są uszkodzone. Zainstaluj program ponownie. Uszkodzone części: " + names;
}

}  // namespace literak::find
