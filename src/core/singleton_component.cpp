/*
 * Creates the lasting object for a singleton and names it after the class, without its namespaces.
 */
#include "core/singleton_component.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Harlune {

Object& NewSingletonObject(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence std::free; it is null on failure, and the
  // raw name is then used.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string name = readable ? readable.get() : type.name();
  // "Harlune::StorageManager" becomes "StorageManager". With no colon, npos + 1 wraps to 0 and the
  // whole name is kept.
  return SceneTree::Get().Lasting().AddChild(name.substr(name.rfind(':') + 1));
}

}  // namespace Harlune
