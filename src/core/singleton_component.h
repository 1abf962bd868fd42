#pragma once

#include <typeinfo>

#include "core/prelude.h"
#include "engine/scene/scene_tree.h"

namespace Harlune {

// A lasting object that is named after the class.
Object& NewSingletonObject(const std::type_info& type);

// The base of the app-wide managers: one live instance, which survives scene loads.
template <class T>
class SingletonComponent : public Component {
 public:
  // Made on first use when no scene has brought one.
  static T& Instance() {
    if (m_instance) return static_cast<T&>(*m_instance);
    const std::vector<T*> found = FindAll<T>();
    if (found.empty()) return NewSingletonObject(typeid(T)).template Add<T>();
    m_instance = found.front();
    for (std::size_t i = 1; i < found.size(); ++i) found[i]->GetObject().Destroy();
    return *found.front();
  }

 protected:
  // A second copy destroys its object here, so an override goes on only while IsAlive().
  void OnCreate() override {
    if (m_instance && m_instance.Get() != this) return GetObject().Destroy();
    m_instance = this;
    GetObject().KeepAcrossScenes();
    InitSingleton();
  }
  virtual void InitSingleton() {}

 private:
  static inline Handle<Component> m_instance;
};

}  // namespace Harlune
