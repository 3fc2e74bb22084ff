#include "drawing/text/MissingCharacters.h"

#include "drawing/text/LabelText.h"

void MissingCharacters::Add(char32_t code) {
  if (seen_.insert(code).second && first_.size() < kNamed) first_ += code;
}

std::string MissingCharacters::Warning(std::string_view prefix) const {
  std::string s(prefix);
  s += ": ";
  for (std::size_t i = 0; i < first_.size(); ++i) s += (i ? ", " : "") + NamedCharacter(first_[i]);
  if (seen_.size() > first_.size()) s += " and " + std::to_string(seen_.size() - first_.size()) + " more";
  return s;
}
