#pragma once

#include <string>
#include <vector>

namespace Harlune {

// A name, its value, the next name, and so on.
using StringPairs = std::vector<std::string>;

// An odd last element is left out.
template <class Visitor>
void ForEachPair(const StringPairs& pairs, Visitor visit) {
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) visit(pairs[i], pairs[i + 1]);
}

}  // namespace Harlune
