#pragma once

#include <string_view>

// Lists a record's fields once, in order, for JSON and for anything else that walks them:
//   struct Price { int Type = 0; int Value = 0; RECORD_FIELDS(Type, Value) };
//   price.VisitFields([](std::string_view name, auto& field) { ... });
#define RECORD_FIELDS(...)                                  \
  template <class Visitor>                                  \
  void VisitFields(Visitor&& visit) {                       \
    ::engine::VisitNamed(#__VA_ARGS__, visit, __VA_ARGS__); \
  }                                                         \
  template <class Visitor>                                  \
  void VisitFields(Visitor&& visit) const {                 \
    ::engine::VisitNamed(#__VA_ARGS__, visit, __VA_ARGS__); \
  }

namespace engine {

// Takes the first name off a list such as "a, b, c".
std::string_view TakeFieldName(std::string_view& names);

template <class Visitor, class... Fields>
void VisitNamed(std::string_view names, Visitor& visit, Fields&... fields) {
  (visit(TakeFieldName(names), fields), ...);
}

template <class T>
concept Record = requires(T& record) {
  record.VisitFields([](std::string_view, auto&) {});
};

}  // namespace engine
